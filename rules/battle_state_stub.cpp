/*
 * Both answers come from the match state's battle block; a participant's side counts only while
 * active is nonzero.
 */
#include "rules/battle_state_stub.h"

#include "shell/match_state.h"

bool Rule_IsBattleActive()
{
    return g_MatchState.battle.active != 0;
}

int Rule_GetBattleSideOf(int player)
{
    if (!Rule_IsBattleActive())
        return -1;
    for (int side = 0; side < 2; ++side)
        if (g_MatchState.battle.participants[side] == player)
            return side;
    return -1;
}
