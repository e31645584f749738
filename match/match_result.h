// What a finished match hands the results scene: the winner, the placings and ranking scores by
// player index, and whether the local side won. The winner sequence fills it.
#pragma once

#include <cstdint>

struct SMatchResult {
    uint8_t valid = 0;
    int32_t winner = -1;
    int32_t placings[4] = {-1, -1, -1, -1}; // by player index: 0 = first
    int32_t scores[4] = {0, 0, 0, 0};       // the ranking scores
    uint8_t localSideWon = 0;
    int32_t handOvers = 0;                  // how often a result was handed over
};
