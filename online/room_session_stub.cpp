/*
 * Keeps the last status text and counts the other two calls in one shared record, nothing more.
 */
#include "online/room_session_stub.h"

SRoomSessionCalls g_RoomSessionCalls;

void Net_SetLobbyStatus(const std::string& status)
{
    g_RoomSessionCalls.lobbyStatus = status;
}

void Net_RefreshMemberFigures()
{
    ++g_RoomSessionCalls.memberFigureRefreshes;
}

void Net_ResetRoomForMatchStart()
{
    ++g_RoomSessionCalls.matchStartResets;
}
