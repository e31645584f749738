// Members who take another's place during a match: a member seated in a player's seat, and the
// first human left who becomes the host when a client has lost the host (the Steam lobby's
// ownership, which moves by itself when the owner leaves, tells whether the host is really gone).
#pragma once

// The first seat 0..3 whose player is a human (controller kind 1 or 2); else, with spectators, the
// first spectator record (4 up) that joins the match and gets its messages, as record + 50; else
// -1.
int Net_FindFirstHuman(bool withSpectators);
// Player record `player` (0..3) goes to the member of `slot`: a remote human with the member's
// name; the member's record moves into the seat's record (the seat's old record is freed); when
// the slot is this machine's own member, this machine plays the seat. Nothing for a slot that
// names no connected member or a player outside 0..3.
void Net_SeatMemberAsPlayer(int slot, int player);
// The turn start's hand-over of a seat taken over (the slot id the seat's take-over member holds).
void Net_ApplySeatTakeover(int slot, int player);
// A client that lost the host: the first human left becomes the host (a spectator takes the old
// host's seat; otherwise the old host's seat goes to a computer). This machine runs the match,
// and its computers, when it is the new host. With no human left the match is left.
void Net_MigrateMatchHost();
