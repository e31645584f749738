// The two moves that run beside the phase handler: the move-again roll of player event kind 12 and
// the warp move of kind 13. The turn flow starts and runs them (match/routes.h, match/hud_input.h).
#pragma once

#include <cstdint>

// The move-again roll of player event kind 12.
struct SMoveAgainRoll {
    uint8_t active = 0;
    int32_t state = 0;
    int32_t counter = 0;
    int32_t player = -1;
    int32_t panel = -1;
    int32_t diceCount = 1;
};
extern SMoveAgainRoll g_MoveAgainRoll;

struct SWarpMove {
    uint8_t active = 0;
    int32_t state = 0;   // 100, 200, 300
    int32_t counter = 0;
    int32_t player = -1;
    int32_t panel = -1;  // the warp panel the unit stands on
    int32_t diceCount = 1;
};
extern SWarpMove g_WarpMove;
