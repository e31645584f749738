/*
 * Relays requests for event shows to the installed function pointers and hands back their answer.
 * False means either that no call is installed or that the call itself returned false; a caller
 * cannot tell which, so it must handle both alike.
 */
#include "rules/hyper_event_calls.h"

namespace {

SHyperEventCalls g_HyperCalls;

} // namespace

void Rule_SetHyperEventCalls(const SHyperEventCalls& calls)
{
    g_HyperCalls = calls;
}

bool Rule_BeginNemethHyper(int32_t shooter, int32_t shots)
{
    return g_HyperCalls.beginNemeth && g_HyperCalls.beginNemeth(shooter, shots);
}

bool Rule_BeginSolenneHyper(int32_t user, int32_t panel)
{
    return g_HyperCalls.beginSolenne && g_HyperCalls.beginSolenne(user, panel);
}

bool Rule_StartLoveliesHyper(int32_t player)
{
    return g_HyperCalls.startLovelies && g_HyperCalls.startLovelies(player);
}

bool Rule_StartBattlePigHeart(int32_t destinationSlot, int32_t riseSlot, int32_t value, int32_t player)
{
    return g_HyperCalls.startBattlePigHeart &&
           g_HyperCalls.startBattlePigHeart(destinationSlot, riseSlot, value, player);
}
