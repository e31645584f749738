#include "rules/cpu_battle_challenge.h"

#include "board/field_info.h"
#include "match/state/field_npc.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/norma_goals.h"
#include "rules/cpu_battle_model.h"

namespace {

// The term of an encounter panel while the field's boss is out (stopping there meets the boss):
// +20 against a boss of 0 to 2 hit points, else 15 less for each of its hit points.
int BossTerm()
{
    if (!g_MatchState.tallies.bossAppeared[0])
        return 0;
    if (g_SpecialNpcIndex < 0 || size_t(g_SpecialNpcIndex) >= g_FieldNpcs.size())
        return 0;
    const int32_t j = g_FieldNpcs[size_t(g_SpecialNpcIndex)].hp;
    return j >= 0 && j < 3 ? 20 : -15 * j;
}

} // namespace

int Rule_CpuRateBattleChallenge(int challenger, int target)
{
    const CInGamePlayer& c = g_Players[size_t(challenger)];
    // Unit 20011 rates the battle as the side that attacks first.
    int p = int(Rule_CpuRateBattle(challenger, target, c.unitId != 20011));
    const int panel = c.panel;
    const int k =
        panel >= 0 && size_t(panel) < g_Board.panels.size() ? g_Board.panels[size_t(panel)].GetCurrentKind() : 0;
    switch (k) {
    case 6:
    case 10:
        p -= 15;
        [[fallthrough]];
    case 2:
    case 4:
    case 5:
    case 8:
    case 9:
        if (Match_IsNormaReached(c.normaType, challenger, true) && c.panel != c.homePanel)
            p += 40;
        else
            p += 5 * (c.maxHp - c.hp) + 10;
        break;
    case 21:
    case 22:
    case 23:
    case 24:
        p += 10;
        break;
    case 3:
    case 20:
        p += BossTerm();
        break;
    default:
        break;
    }
    return p;
}
