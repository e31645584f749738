#include "online/room_session_stub.h"

SRoomSessionCalls g_RoomSessionCalls;

void Net_BroadcastPlayerSlots(int)
{
    ++g_RoomSessionCalls.playerSlotBroadcasts;
}

void Net_SendPlayerSetup()
{
    ++g_RoomSessionCalls.playerSetupsSent;
}

void Net_SendGameSetup()
{
    ++g_RoomSessionCalls.gameSetupsSent;
}

void Net_SetLobbyStatus(const std::string& status)
{
    g_RoomSessionCalls.lobbyStatus = status;
}

void Net_EnterRoom(bool, bool, bool)
{
    ++g_RoomSessionCalls.roomEntries;
}

void Net_RefreshMemberFigures()
{
    ++g_RoomSessionCalls.memberFigureRefreshes;
}

void Net_ResetRoomForMatchStart()
{
    ++g_RoomSessionCalls.matchStartResets;
}
