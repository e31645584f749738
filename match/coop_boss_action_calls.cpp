/*
 * Forwards each call from the match to a function pointer in one shared table and gives a neutral
 * answer when that pointer is null. Match_SetCoopBossActionCalls has to run before the other calls
 * can reach the bosses. Every pointer is tested on its own, so a partly filled table works: with
 * only bossName set, the name comes through and the actions still do nothing.
 */
#include "match/coop_boss_action_calls.h"

namespace {

SCoopBossActionCalls g_CoopBossActionCalls;

} // namespace

void Match_SetCoopBossActionCalls(const SCoopBossActionCalls& calls)
{
    // Copies the whole table, so the caller's struct need not outlive the call; a pointer left
    // null here also switches off one installed before.
    g_CoopBossActionCalls = calls;
}

std::string Match_GetCoopBossName()
{
    return g_CoopBossActionCalls.bossName ? g_CoopBossActionCalls.bossName() : std::string();
}

int32_t Match_GetCoopBossActionCard(int32_t action)
{
    return g_CoopBossActionCalls.actionCard ? g_CoopBossActionCalls.actionCard(action) : 0;
}

std::string Match_GetCoopBossActionName(int32_t action)
{
    return g_CoopBossActionCalls.actionName ? g_CoopBossActionCalls.actionName(action) : std::string();
}

bool Match_CanCoopBossAct(int32_t bossIndex, int32_t action, bool consume)
{
    // Without canAct the answer is no, and no blocking status is used up.
    return g_CoopBossActionCalls.canAct && g_CoopBossActionCalls.canAct(bossIndex, action, consume);
}

void Match_FocusCoopBoss(int32_t bossIndex)
{
    if (g_CoopBossActionCalls.focusBoss)
        g_CoopBossActionCalls.focusBoss(bossIndex);
}

void Match_MarkCoopBossActionArea(int32_t bossIndex, int32_t action)
{
    if (g_CoopBossActionCalls.markActionArea)
        g_CoopBossActionCalls.markActionArea(bossIndex, action);
}

void Match_ClearCoopBossActionArea(int32_t bossIndex, int32_t action)
{
    if (g_CoopBossActionCalls.clearActionArea)
        g_CoopBossActionCalls.clearActionArea(bossIndex, action);
}

void Match_ExecuteCoopBossAction(int32_t bossIndex, int32_t action, int32_t target,
                                 const uint8_t (&params)[kPackedCardEffectRollBytes])
{
    // params stays a reference to the fixed-size array, so the installed function reads the
    // caller's own bytes.
    if (g_CoopBossActionCalls.executeAction)
        g_CoopBossActionCalls.executeAction(bossIndex, action, target, params);
}

int32_t Match_PickCoopBossTarget(int32_t seedOffset, int32_t anyLiving)
{
    return g_CoopBossActionCalls.pickTarget ? g_CoopBossActionCalls.pickTarget(seedOffset, anyLiving) : -1;
}

void Match_FinishCoopBossAction(int32_t bossIndex, int32_t value)
{
    if (g_CoopBossActionCalls.finishAction)
        g_CoopBossActionCalls.finishAction(bossIndex, value);
}

void Match_MarkCoopBossAction(int32_t action)
{
    if (g_CoopBossActionCalls.markAction)
        g_CoopBossActionCalls.markAction(action);
}

void Match_UnmarkCoopBossAction(int32_t action)
{
    if (g_CoopBossActionCalls.unmarkAction)
        g_CoopBossActionCalls.unmarkAction(action);
}

void Match_ClearCoopBossStatus(int32_t bossIndex)
{
    if (g_CoopBossActionCalls.clearStatus)
        g_CoopBossActionCalls.clearStatus(bossIndex);
}

bool Match_IsKnownCoopBossAction(int32_t action)
{
    return g_CoopBossActionCalls.isKnownAction && g_CoopBossActionCalls.isKnownAction(action);
}
