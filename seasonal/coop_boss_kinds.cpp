/*
 * Gives each boss type its action codes in four tiers and decides which special actions it adds at
 * battle start, at a new round or on a status check. Season_MakeCoopBossOfType picks the class,
 * and its overrides hand codes to the shared QueueAction, QueueRecurringAction and AddAction. The
 * level given at construction selects between codes in several of them.
 */
#include "seasonal/coop_boss_kinds.h"

#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "match/state/status_effect_list.h"
#include "rules/status_effects.h"

namespace {

// Must hold before g_Players is indexed with a boss's playerIndex; -1 and indexes past the end
// fail.
bool BossRecordValid(int32_t player)
{
    return player >= 0 && size_t(player) < g_Players.size();
}

} // namespace

void CCoopBoss_Chicken::BuildActionTable()
{
    actionTable[0] = {14};
    actionTable[1] = {16, 17, 18, 19, 20, 21, 22};
    actionTable[2] = {24, 25, 26, 27};
    actionTable[3] = {15, 28, 29, 30};
}

void CCoopBoss_Chicken::OnBattleStart()
{
    QueueAction(RoostCode(), 5, -1);
    AddAction(RoostCode(), -1);
}

void CCoopBoss_Chicken::OnNewRound(int32_t round)
{
    // Rounds below 1 add nothing here; the first roost entries come from OnBattleStart.
    if (round >= 1)
        QueueRecurringAction(RoostCode(), round, 5);
}

void CCoopBoss_GyroBall::BuildActionTable()
{
    actionTable[0] = {33};
    actionTable[1] = {35, 36, 39, 40, 41, 43};
    actionTable[2] = {42, 34, 44, 45, 46, 37};
    actionTable[3] = {12, 48, 49, 50};
}

void CCoopBoss_GyroBall::OnBattleStart()
{
    // Level 3 adds 51 ahead of 38; other levels get 38 alone.
    if (level == 3)
        AddAction(51, -1);
    AddAction(38, -1);
}

void CCoopBoss_GyroBall::OnNewRound(int32_t round)
{
    // Either status, 2528 or 2544, holds 38 back, so it is added again only once both are gone.
    if (round >= 1 && BossRecordValid(playerIndex) && !Rule_HasStatusEffect(playerIndex, 2528) &&
        !Rule_HasStatusEffect(playerIndex, 2544))
        AddAction(38, -1);
}

void CCoopBoss_Bombo::BuildActionTable()
{
    actionTable[0] = {52};
    actionTable[1] = {53, 54, 55, 56, 57, 58};
    actionTable[2] = {59, 60, 61, 62, 63, 64};
    actionTable[3] = {65, 66, 67, 68, 69};
}

void CCoopBoss_Bombo::OnBattleStart()
{
    AddAction(70, -1);
}

void CCoopBoss_ZIB::BuildActionTable()
{
    actionTable[0] = {71};
    actionTable[1] = {72, 73, 74, 75, 76, 77};
    actionTable[2] = {78, 79, 80, 81, 82, 85};
    actionTable[3] = {84, 83, 86, 87, 88};
}

void CCoopBoss_ZIB::OnBattleStart()
{
    AddAction(89, -1);
}

void CCoopBoss_ZIB::CheckSpecialAction()
{
    // The two checks are independent, so one call can add both actions. At level 3 with ten stacks
    // and three teammates it adds 91, then 92 because 3 < 4.
    if (Rule_GetMaxStatusStacks(playerIndex, 2600) >= 10)
        AddAction(level == 3 ? 91 : 90, -1);
    if (BossRecordValid(playerIndex) && Match_CountTeammates(g_Players[size_t(playerIndex)]) < level + 1)
        AddAction(92, -1);
}

std::unique_ptr<CCoopBoss> Season_MakeCoopBossOfType(int32_t bossType, int32_t level)
{
    switch (bossType) {
    case 1: return std::make_unique<CCoopBoss_GyroBall>(level);
    case 2: return std::make_unique<CCoopBoss_Bombo>(level);
    case 3: return std::make_unique<CCoopBoss_ZIB>(level);
    default: return std::make_unique<CCoopBoss_Chicken>(level);
    }
}
