/*
 * Keeps the latest match result, marks it valid and counts the hand-overs.
 */
#include "profile/match_result_stub.h"

SMatchResult g_MatchResult;

void Profile_SetMatchResult(const SMatchResult& result)
{
    // Taken before the assignment below, which overwrites handOvers with the caller's value.
    const int32_t count = g_MatchResult.handOvers + 1;
    g_MatchResult = result;
    g_MatchResult.valid = 1;
    g_MatchResult.handOvers = count;
}
