/*
 * Polls the standing records for a decided match and keeps nothing of its own; each decided call
 * with startSequence set writes phase 1100 and state 100 again, which puts a sequence under way
 * back to its start.
 */
#include "match/winner_check_stub.h"

#include "seasonal/coop_boss_controller_stub.h"
#include "shell/match_state.h"

bool Match_CheckForWinner(bool startSequence)
{
    bool decided = false;
    if (g_GameMode == GameModeCoopBoss) {
        decided = Season_GetCoopBattleOutcome() != -1;
    } else if (g_GameMode != GameModeSnowCastle) {
        for (size_t i = 0; i < g_Players.size() && i < 4; ++i)
            if (g_Players[i].level >= g_GoalLevel)
                decided = true;
    }
    if (decided && startSequence) {
        g_MatchPhase = 1100;
        g_MatchState.resultSequence.active = 1;
        g_MatchState.resultSequence.state = 100;
    }
    return decided;
}
