/*
 * Holds the one kept match result, replaced whole by each hand-over and then corrected where a
 * player index is out of range.
 */
#include "profile/results/results_match.h"

#include "engine/debug_log.h"

SMatchResult g_MatchResult;

void Results_SetMatchResult(const SMatchResult& result)
{
    // Taken before the assignment below, which overwrites handOvers with the incoming value.
    const int32_t count = g_MatchResult.handOvers + 1;
    g_MatchResult = result;
    g_MatchResult.valid = 1;
    g_MatchResult.handOvers = count;
    if (result.winner < -1 || result.winner > 3) {
        Eng_DebugLog("  Results: the match's winner %d is no player; kept as none\n", int(result.winner));
        g_MatchResult.winner = -1;
    }
    for (int32_t& p : g_MatchResult.placings)
        if (p < -1 || p > 3) {
            Eng_DebugLog("  Results: a placing %d is out of range; kept as none\n", int(p));
            p = -1;
        }
}
