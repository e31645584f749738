// The room's host change: a member that lost the room's host (silent for 40 s, or gone from the
// Steam lobby) moves the room to the first human seat left, who sits in seat 0 and record 0 from
// then on. The Steam lobby's ownership, which moves by itself when its owner leaves, tells a
// silent host that is really gone from one that only stopped talking.
#pragma once

// A member's reaction to a host silent for 40 s (the room pages and the deck page): the chat
// line and sound 11; the room moves when the lobby's owner is no longer the host, else the
// session ends with reason 3.
void Net_HandleHostLost();
// Moves the room to the first human seat left (no spectators): its member becomes record 0 and
// seat 0, this machine the host (page 501) when that member is its own, else a member (page 601)
// of the new host; computer seats become empty, the table is compacted and every seat from 1 is
// not ready. With no human seat left the session ends with reason 1.
void Net_MigrateRoomHost();
