/*
 * Polled by the match run after a frame's updates until it gives a number of 0 or more, which the
 * run then keeps as the winner.
 */
#include "shell/startup/match_run_winner.h"

#include <cstdint>
#include <vector>

#include "match/coop_boss_turn_calls.h"
#include "match/state/coop_boss_queries.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"

int Game_GetMatchRunWinner()
{
    if (g_MatchPhase != 1100)
        return -1;
    if (g_GameMode == GameModeCoopBoss) {
        const int32_t outcome = Match_GetCoopBattleOutcome();
        const std::vector<int32_t> bosses = Match_ListCoopBossPlayers();
        if (outcome == 1)
            return bosses.empty() ? 4 : bosses[0];
        return outcome == 0 ? 0 : -1;
    }
    // With a goal of 5 and levels 3, 5, 5, 2 this gives 1.
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i)
        if (g_Players[i].level >= g_GoalLevel)
            return int(i);
    return -1;
}
