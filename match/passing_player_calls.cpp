/*
 * Passes the movement's passing-player reports on to an installed pair of callbacks. Each is
 * tested for null by itself, so a half-filled set works.
 */
#include "match/passing_player_calls.h"

namespace {

SPassingPlayerCalls g_PassingCalls;

} // namespace

void Match_SetPassingPlayerCalls(const SPassingPlayerCalls& calls)
{
    g_PassingCalls = calls;
}

void Match_TriggerPassingPlayer(int32_t mover, int32_t passed, int32_t card)
{
    if (g_PassingCalls.trigger)
        g_PassingCalls.trigger(mover, passed, card);
}

void Match_PushPassingPlayer()
{
    if (g_PassingCalls.push)
        g_PassingCalls.push();
}
