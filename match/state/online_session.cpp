#include "match/state/online_session.h"

#include <cstring>

#include "match/match_globals.h"
#include "match/player_queries.h"
#include "online/steam/game_packet_transport.h"

std::vector<SLobbyMember> g_LobbyMembers;
int32_t g_HostMemberIndex = -1;
uint64_t g_HostSteamId = 0;
uint16_t g_SessionId = 0;
uint16_t g_PrevSessionId = 0;
uint8_t g_RoomInMatch = 0;
SOnlineMatchNotice g_OnlineMatchNotice;
CQZASteamLobby g_SteamLobby;

void Net_ClearOnlineMatchNotice(SOnlineMatchNotice& notice)
{
    notice = SOnlineMatchNotice();
}


void Net_OnRoomMemberCountChanged(int) {}
