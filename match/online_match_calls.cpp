#include "match/online_match_calls.h"

namespace {

SOnlineMatchCalls g_OnlineMatchCalls;

} // namespace

void Match_SetOnlineMatchCalls(const SOnlineMatchCalls& calls)
{
    g_OnlineMatchCalls = calls;
}

void Match_WatchLobbyMembers()
{
    if (g_OnlineMatchCalls.watchLobbyMembers)
        g_OnlineMatchCalls.watchLobbyMembers();
}

void Match_WatchRoomMembers()
{
    if (g_OnlineMatchCalls.watchRoomMembers)
        g_OnlineMatchCalls.watchRoomMembers();
}

void Match_ApplyResumeSnapshot()
{
    if (g_OnlineMatchCalls.applyResumeSnapshot)
        g_OnlineMatchCalls.applyResumeSnapshot();
}

void Match_ApplySeatTakeover(int slot, int player)
{
    if (g_OnlineMatchCalls.applySeatTakeover)
        g_OnlineMatchCalls.applySeatTakeover(slot, player);
}
