/*
 * Passes the turn flow's calls about bosses to an installed table of function pointers, each
 * tested before use. Calls without a result do nothing while their pointer is null; those with one
 * fall back to a fixed value. Installing again replaces every entry, also with null.
 */
#include "match/coop_boss_turn_calls.h"

namespace {

SCoopBossTurnCalls g_CoopBossTurnCalls;

} // namespace

void Match_SetCoopBossTurnCalls(const SCoopBossTurnCalls& calls)
{
    g_CoopBossTurnCalls = calls;
}

void Match_StartCoopBossRound(int32_t chapter)
{
    if (g_CoopBossTurnCalls.startRound)
        g_CoopBossTurnCalls.startRound(chapter);
}

void Match_ClearCoopBossRoundFlag()
{
    if (g_CoopBossTurnCalls.clearRoundFlag)
        g_CoopBossTurnCalls.clearRoundFlag();
}

void Match_ResetCoopTurnPlan()
{
    if (g_CoopBossTurnCalls.resetTurnPlan)
        g_CoopBossTurnCalls.resetTurnPlan();
}

void Match_CreateCoopBosses(bool resume)
{
    if (g_CoopBossTurnCalls.createBosses)
        g_CoopBossTurnCalls.createBosses(resume);
}

void Match_StartCoopBossTurnActions(int32_t bossIndex)
{
    if (g_CoopBossTurnCalls.startTurnActions)
        g_CoopBossTurnCalls.startTurnActions(bossIndex);
}

void Match_ClearCoopPendingTargets()
{
    if (g_CoopBossTurnCalls.clearPendingTargets)
        g_CoopBossTurnCalls.clearPendingTargets();
}

void Match_FlushCoopBossActions(int32_t bossIndex)
{
    if (g_CoopBossTurnCalls.flushActions)
        g_CoopBossTurnCalls.flushActions(bossIndex);
}

void Match_DefeatCoopBoss(int32_t bossIndex)
{
    // The index goes on unchanged, so 0 or a negative one reaches the bosses as a request to
    // defeat them all.
    if (g_CoopBossTurnCalls.defeatBoss)
        g_CoopBossTurnCalls.defeatBoss(bossIndex);
}

int32_t Match_GetCoopBattleOutcome()
{
    // The fallback must differ from 0 and 1, which would tell the turn flow that the battle is
    // over.
    return g_CoopBossTurnCalls.battleOutcome ? g_CoopBossTurnCalls.battleOutcome() : -1;
}

int32_t Match_GetCoopBossScore()
{
    return g_CoopBossTurnCalls.score ? g_CoopBossTurnCalls.score() : 0;
}

void Match_ReportCoopResultAchievements()
{
    if (g_CoopBossTurnCalls.reportResultAchievements)
        g_CoopBossTurnCalls.reportResultAchievements();
}

std::vector<int32_t> Match_GetCoopBossListValues()
{
    std::vector<int32_t> values;
    // The installed function fills the local vector through a reference; without one it is
    // returned empty.
    if (g_CoopBossTurnCalls.listValues)
        g_CoopBossTurnCalls.listValues(values);
    return values;
}
