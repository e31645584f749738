// The member table's order between matches: the host back in record 0, and the connected players
// moved up into the first player records and the spectators into the first spectator records.
#pragma once

// Only while the host's record is one of a player: records 0 and the host's swap; the two
// players take their records' names; the host's seat becomes the local person (on the host) or
// a remote one, the other seat a remote person while its record is connected, else a computer.
void Net_MoveHostToSlot0();
// Only with 8 records and 4 players: connected players (state 1) fill records 0..3 from the
// front, their players and records swapping together; spectators (state 2) fill 4..7; the local
// player's index follows its record (50 + n for spectator record n).
void Net_CompactMembers();
