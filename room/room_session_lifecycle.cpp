#include "room/room_session_lifecycle.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/debug_log.h"
#include "frontend/game_mode_button.h"
#include "frontend/random_filter_window.h"
#include "frontend/room_state.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_records.h"
#include "online/chat.h"
#include "online/match_host_change.h"
#include "online/match_members.h"
#include "online/room_settings_block.h"
#include "online/session_members.h"
#include "online/steam/game_packet_transport.h"
#include "online/steam/steam_network.h"
#include "online/steam/steam_services.h"
#include "room/lobby_settings_prep.h"
#include "room/room_deck_page_prep.h"
#include "room/room_figures.h"
#include "room/room_host_change.h"
#include "room/room_match_start.h"
#include "room/room_member_order.h"
#include "room/room_scene.h"
#include "room/room_session_close.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/screen_fade.h"
#include "sound/effect_table.h"
#include "text/text_format.h"

namespace {

constexpr uint32_t kLeaveFade = 5;
constexpr int kSpectatorSlotBase = 50;

bool Connected(const SLobbyMember& m)
{
    return m.state == 1 || m.state == 2;
}

int RecordOfId(uint64_t id)
{
    for (std::size_t i = 0; i < g_LobbyMembers.size(); ++i)
        if (g_LobbyMembers[i].steamId == id && Connected(g_LobbyMembers[i]))
            return int(i);
    return -1;
}

int LocalRecord()
{
    return g_LocalPlayer >= kSpectatorSlotBase ? g_LocalPlayer - kSpectatorSlotBase : g_LocalPlayer;
}

void WriteHostId(uint64_t id)
{
    if (ISteamServices* s = Net_GetSteamMatchmaking())
        s->SetLobbyData(Net_GetCurrentLobbyId(), "hostid", std::to_string(id));
}

} // namespace

void Net_OnLobbyMembersChangedInRoom(int32_t memberCount)
{
    ISteamServices* s = Net_GetSteamMatchmaking();
    if (!s)
        return;
    std::vector<uint64_t> connected;
    for (const SLobbyMember& m : g_LobbyMembers)
        if (Connected(m) && m.steamId != 0)
            connected.push_back(m.steamId);
    // Every connected record is looked for among the lobby's members, not only when the lobby has
    // fewer: a member that has not heard of a join yet counts as many records as the lobby has
    // members when the host leaves. A lobby that lists nobody is not read.
    if (memberCount <= 0)
        return;
    const uint64_t lobby = Net_GetCurrentLobbyId();
    std::vector<uint64_t> present;
    for (int32_t i = 0; i < std::max(memberCount, 0); ++i)
        if (const uint64_t id = s->GetLobbyMemberByIndex(lobby, i); Net_IsValidSteamId(id))
            present.push_back(id);
    const uint64_t self = g_LocalPlayer >= 0 && std::size_t(LocalRecord()) < g_LobbyMembers.size()
                              ? g_LobbyMembers[std::size_t(LocalRecord())].steamId
                              : 0;
    bool anyLeft = false, lastHeldSeat = false, hostLost = false;
    for (const uint64_t id : connected) {
        if (id == self || std::find(present.begin(), present.end(), id) != present.end())
            continue;
        const int record = RecordOfId(id);
        if (record < 0)
            continue;
        const std::string name = Text_DecodePlayerName(g_LobbyMembers[std::size_t(record)].nameCode);
        Eng_DebugLog("Room: member %llu left the lobby (record %d)\n", (unsigned long long)id, record);
        if (g_IsMatchHost) {
            Net_AddSystemChatMessage("CHAT_SYSTEM_PLAYERHASLEFTGAME", name);
            Room_FreeMemberSlot(Net_SlotOfMemberRecord(record));
            Net_CompactMembers();
            const int st = g_Room.state;
            if (st == 500 || st == 502 || st == 503) {
                Snd_PlayEffect(2);
                Snd_PlayEffectWithAnnouncerFallback(149);
            }
        } else if (id == g_HostSteamId) {
            Net_AddSystemChatMessage("CHAT_SYSTEM_PLAYERHASLEFTGAME", name);
            Snd_PlayEffect(2);
            Snd_PlayEffectWithAnnouncerFallback(149);
            hostLost = true;
        }
        Net_WriteLobbyPlayerCount();
        anyLeft = true;
        lastHeldSeat = record < 4;
    }
    // The room's host left the lobby: the room moves to the first human seat left.
    if (hostLost) {
        Net_MigrateRoomHost();
        return;
    }
    if (anyLeft && g_Room.matchUnderWay && lastHeldSeat)
        Room_ResetToPlayerPage();
}

void Net_PrepareRoomAfterMatch()
{
    SRoomState& r = g_Room;
    // The room's entry comes back to the host's or the member's page, not the lobby list.
    g_RoomReturnFromOnlineMatch = 1;
    // The match is over: the results that come now are the room's time outside the deck phase, so
    // each side takes the other's lobby state 5 (the host marks the member as at the results and
    // keeps hearing it; a member hears its host), and the silence checks do not drop a member
    // that is still at its results.
    r.matchUnderWay = 0;
    if (g_RoomRandomFieldFlag)
        r.chosenField = -1;
    g_RoomBoardEvents.first = g_RoomSavedFieldEvents[0];
    g_RoomBoardEvents.second = g_RoomSavedFieldEvents[1];
    g_RoomBoardEvents.third = g_RoomSavedFieldEvents[2];
    r.memberFieldFilterWindow =
        std::make_unique<RandomFilterWindow>(std::vector<SRandomFilterEntry>(), RANDOM_FILTER_FIELDS, 12);
    r.memberEventFilterWindow =
        std::make_unique<RandomFilterWindow>(std::vector<SRandomFilterEntry>(), RANDOM_FILTER_EVENTS, 8);
    r.memberFieldFilterWindow->SetConfirmButtonShown(false);
    r.memberEventFilterWindow->SetConfirmButtonShown(false);
    Net_MoveHostToSlot0();
    Net_CompactMembers();
    for (CInGamePlayer& p : g_Players)
        if (p.controllerKind == kControllerLocalCpu || p.controllerKind == kControllerRemoteCpu)
            Game_ResetPlayerRecord(p);
}

void Net_ResetRoomForMatchStart()
{
    SRoomState& r = g_Room;
    for (SLobbyMember& m : g_LobbyMembers)
        m.lastHeardTime = g_FrameTickCount;
    r.dailyChallengeWindow.reset();
    if (g_SteamNetwork)
        g_SteamNetwork->lobby.SetMemberCountCallback(nullptr);
    r.countdownRunning = 0;
    Room_ClearDeckLists(r.units, r.collection);
    Room_ClearMemberFigures();
    r.statsReady = 0;
}

void Net_EndMatchSession(bool host, int32_t spectatorsAllowed, int32_t reason)
{
    SRoomState& r = g_Room;
    r.leaveReason = reason;
    if (CQZAGameModeButton* b = r.gameModeButton)
        b->SetPosition(float(g_ResolutionWidth / 2 - 320), float(g_ResolutionHeight / 2 + 190));
    Eng_DebugLog("Room: the online session ends (reason %d, %s)\n", reason, host ? "host" : "member");
    if (reason >= SessionEndHostLost && reason <= SessionEndIdle) {
        Room_ShowListNotice();
    } else {
        r.state = host ? 506 : 607;
        Game_StartTransitionFade(kLeaveFade);
    }
    if (host) {
        Room_FreeMemberSlot(g_HostMemberIndex);
        const int n = Net_FindFirstHuman(spectatorsAllowed != 0);
        const int record = n >= kSpectatorSlotBase ? n - kSpectatorSlotBase : n;
        if (n != -1 && record >= 0 && std::size_t(record) < g_LobbyMembers.size())
            WriteHostId(g_LobbyMembers[std::size_t(record)].steamId);
        Net_WriteLobbyPlayerCount();
    } else {
        r.resetLobbyFields = 1;
    }
    Room_CloseOnlineSession();
    g_InMatchJoin = 0;
    r.countdownRunning = 0;
    Net_RestoreLobbyFields();
    Net_ClearChat();
}
