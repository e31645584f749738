/*
 * Hands knock-outs, revivals and the winner check to replaceable callbacks. Each pointer is tested
 * on its own, so a table may be filled in part.
 */
#include "rules/knock_out_hooks.h"

namespace {

SKnockOutHooks g_KnockOutHooks;

} // namespace

void Rule_SetKnockOutHooks(const SKnockOutHooks& hooks)
{
    g_KnockOutHooks = hooks;
}

void Rule_KnockOutPlayer(int player, int cause)
{
    if (g_KnockOutHooks.knockOut)
        g_KnockOutHooks.knockOut(player, cause);
}

void Rule_OnPlayerRevived(int player)
{
    if (g_KnockOutHooks.revived)
        g_KnockOutHooks.revived(player);
}

bool Rule_CheckForWinner(bool startSequence)
{
    return g_KnockOutHooks.checkForWinner && g_KnockOutHooks.checkForWinner(startSequence);
}
