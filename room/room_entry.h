// Entering the online room's pages: the host's first entry, a member's after its join (perhaps into
// a running match), and either side's return after a match.
#pragma once

// (Re)enters the room page. On a return (`reentry`) the members are refreshed and a member tells
// the host it is not ready; a member's first entry tells the host where it stands (the deck phase
// while a match is under way, else not ready) and its filter windows lose their confirm buttons.
// The lobby's member-count hook becomes the room's, or the match's for a member that joined a
// running match; the field choice list is rebuilt; the help line says who is awaited, and a
// returning host sends its settings again.
void Net_EnterRoom(bool host, bool reentry, bool joinedInMatch);
// The return's work: the chat laid out for the room, the local record's figures read again, every
// record heard now, the remote humans idle from now and without a unit until they choose one, the
// host's seat ready and a member's own not; every player's unit graphics released and the seats'
// figures refreshed.
void Net_RefreshRoomMembers(bool host);
