// What the match's HUD input keeps for the HUD, until the turn flow's HUD input is built
// (docs/stubs.md): which hyper card the player info window shows for each player (one byte per
// player index, 1 the unit's first hyper card, 0 its second; a right click over the player's
// window flips it) and the block of a spectator's seat request.
#pragma once

#include <cstdint>

extern uint8_t g_HudHyperSwitch[4];
extern uint8_t g_SeatRequestLock;
