// The room's member bookkeeping when an online match is left before its end: the member table
// back in the room's order (the host in record 0, the players and spectators each to the front)
// and the seats' figures made again from it.
#pragma once

void Room_UpdateMembers();
