#include "online/match_session_stub.h"

int32_t g_OnlineMatchCount = 0;
uint16_t g_PendingSessionId = 0;
int32_t g_OnlineStatsReports = 0;
int32_t g_RemoteHumanCount = 0;
int32_t g_MatchRemoteHumansAtStart = 0;
int32_t g_MatchRemoteHumanSum = 0;
int32_t g_MatchRemoteLevelSum = 0;

void Match_ReportOnlineMatchStats()
{
    ++g_OnlineStatsReports;
}

int32_t g_LobbyStateSends = 0;
int32_t g_LastLobbyStateCode = -1;
int32_t g_RoomHostPolls = 0;
int32_t g_RoomHostBroadcasts = 0;
int32_t g_ServerPacketReads = 0;

void Net_SendLobbyState(bool, int32_t code)
{
    ++g_LobbyStateSends;
    g_LastLobbyStateCode = code;
}

void Net_PollRoomHost(bool broadcast)
{
    ++g_RoomHostPolls;
    g_RoomHostBroadcasts += broadcast ? 1 : 0;
}

void Client_ListenForServerPackets()
{
    ++g_ServerPacketReads;
}
