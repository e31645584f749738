// Create on the lobby list: this machine becomes the host of a new room, seat 0 and member 0,
// before the settings page shows in its online form.
#include <algorithm>
#include <iterator>

#include "frontend/room_state.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_records.h"
#include "online/session_members.h"
#include "online/steam/steam_services.h"
#include "room/lobby_list_page.h"
#include "room/room_member_lists.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"

void LobbyList_CreateLobby()
{
    g_LocalRoomFlag = 0;
    g_OnlineSession = true;
    g_MatchState.secondOnlineFlag = 0;
    g_LocalPlayer = 0;
    g_IsMatchHost = 1;
    g_MatchFieldNumber = 0;
    g_RoomBoardEvents.on = 0;
    Room_ResetPlayerRecords(4);
    Room_ResetMemberList(8);

    CInGamePlayer& me = g_Players[0];
    me.controllerKind = 1;
    std::copy(std::begin(g_SaveData.PlayerName), std::end(g_SaveData.PlayerName), me.encodedName);
    Game_MakePlayerNameText(me.nameText, me.encodedName, 1.0f);

    SLobbyMember& m = g_LobbyMembers[0];
    ISteamServices* s = Net_GetSteamServices();
    m.steamId = s ? s->GetUserId() : 0;
    m.name = s ? s->GetPersonaName() : std::string();
    m.state = 1;
    std::copy(std::begin(g_SaveData.PlayerName), std::end(g_SaveData.PlayerName), m.nameCode);
    m.unitId = g_ProfileUnitId;
    m.looks[0] = g_ProfileUnitLooks[0];
    m.looks[1] = g_ProfileUnitLooks[1];
    m.petId = g_SaveData.SelectedPet;
    g_HostMemberIndex = 0;
    g_HostSteamId = m.steamId;
    g_JoinAttempt = 0;
    // The host's own record shows its online record to every joiner.
    if (Room_ReadOnlineRecord()) {
        m.level = g_OnlineLevel;
        m.onlineGames = g_OnlineGames;
        m.onlineWins = g_OnlineWins;
    }
}
