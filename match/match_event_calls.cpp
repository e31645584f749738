/*
 * Forwards the match's event requests through one file-local table of function pointers, each
 * tested on its own. Without its pointer an action does nothing, a question answers false and a
 * number comes back as 0.
 */
#include "match/match_event_calls.h"

namespace {

SMatchEventCalls g_MatchEventCalls;

} // namespace

void Match_SetMatchEventCalls(const SMatchEventCalls& calls)
{
    g_MatchEventCalls = calls;
}

void Match_CreateMatchEvents()
{
    if (g_MatchEventCalls.createMatchEvents)
        g_MatchEventCalls.createMatchEvents();
}

void Match_InitPartyItems()
{
    if (g_MatchEventCalls.initPartyItems)
        g_MatchEventCalls.initPartyItems();
}

void Match_UpdatePartyItems(const SInputState& input)
{
    // Match_UpdateMatchScene calls this before its pause check, so the installed function also
    // runs while an offline match is paused.
    if (g_MatchEventCalls.updatePartyItems)
        g_MatchEventCalls.updatePartyItems(input);
}

bool Match_CanStartSnowballFight(int player)
{
    return g_MatchEventCalls.canStartSnowballFight && g_MatchEventCalls.canStartSnowballFight(player);
}

void Match_QueueCandyHandout(int32_t chapter)
{
    if (g_MatchEventCalls.queueCandyHandout)
        g_MatchEventCalls.queueCandyHandout(chapter);
}

int32_t Match_GetSnowCollectBonus()
{
    return g_MatchEventCalls.snowCollectBonus ? g_MatchEventCalls.snowCollectBonus() : 0;
}

void Match_StartSnowballFight(int attacker, int targetPanel, uint16_t seed)
{
    if (g_MatchEventCalls.startSnowballFight)
        g_MatchEventCalls.startSnowballFight(attacker, targetPanel, seed);
}

bool Match_ApplySnowballStart(int attacker, const SGamePacket& message)
{
    // The pointer is tested before the call through it; a missing one gives the same false as a
    // dropped message.
    return g_MatchEventCalls.applySnowballStart && g_MatchEventCalls.applySnowballStart(attacker, message);
}

bool Match_IsSnowballFightActive()
{
    return g_MatchEventCalls.isSnowballFightActive && g_MatchEventCalls.isSnowballFightActive();
}

bool Match_IsSnowballFightChoosing(int player)
{
    // UpdateWaitingRemarks holds its voice lines while a fight is active and this is false, so
    // installing isSnowballFightActive without this pointer would silence them for the whole
    // fight.
    return g_MatchEventCalls.isSnowballFightChoosing && g_MatchEventCalls.isSnowballFightChoosing(player);
}

void Match_CheckSnowCastleRound()
{
    if (g_MatchEventCalls.checkSnowCastleRound)
        g_MatchEventCalls.checkSnowCastleRound();
}

uint64_t Match_GetCastleStateHash()
{
    return g_MatchEventCalls.castleStateHash ? g_MatchEventCalls.castleStateHash() : 0;
}
