#include "online/room_session_stub.h"

#include "match/online_match_calls.h"

SRoomSessionCalls g_RoomSessionCalls;

void Net_SetLobbyStatus(const std::string& status)
{
    g_RoomSessionCalls.lobbyStatus = status;
}

void Net_EnterRoom(bool, bool, bool)
{
    ++g_RoomSessionCalls.roomEntries;
    // The room hears the lobby's member changes from here on: a member who leaves frees its record
    // on the host's side.
    Match_WatchRoomMembers();
}

void Net_RefreshMemberFigures()
{
    ++g_RoomSessionCalls.memberFigureRefreshes;
}

void Net_ResetRoomForMatchStart()
{
    ++g_RoomSessionCalls.matchStartResets;
}
