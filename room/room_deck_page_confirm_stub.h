// Stand-ins for the confirmation and the choice countdown of the deck page until the match start
// lands (docs/stubs.md): the deck page calls them by these names.
#pragma once

// The local player's confirmation: counted; nothing else happens.
void Room_ConfirmDeck();
// The countdown step: no countdown runs, so it never confirms.
bool Room_UpdateCountdown();
extern int g_RoomConfirmDeckCalls;
