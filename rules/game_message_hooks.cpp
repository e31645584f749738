/*
 * Forwards packets through a file-local table of function pointers. Setting hooks replaces the
 * whole table, so a pointer left null turns that call off, even if it was set before.
 */
#include "rules/game_message_hooks.h"

namespace {

SGameMessageHooks g_GameMessageHooks;

} // namespace

void Rule_SetGameMessageHooks(const SGameMessageHooks& hooks)
{
    g_GameMessageHooks = hooks;
}

bool Rule_SendGameMessage(int player, SGamePacket& packet, int channel)
{
    return g_GameMessageHooks.send && g_GameMessageHooks.send(player, packet, channel);
}

bool Rule_ReceiveGameMessage(int player, SGamePacket& out, int channel)
{
    return g_GameMessageHooks.receive && g_GameMessageHooks.receive(player, out, channel);
}

int Rule_GetHostSender()
{
    return g_GameMessageHooks.hostSender ? g_GameMessageHooks.hostSender() : -1;
}
