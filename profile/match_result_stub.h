// Stand-in for what the results scene takes from a finished match, until the results scene is
// built (docs/stubs.md): the winner sequence hands over the placings and the winner here, and the
// stand-in only keeps them.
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

extern SMatchResult g_MatchResult;

void Profile_SetMatchResult(const SMatchResult& result);
