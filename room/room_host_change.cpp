/*
 * Decides what a member does when the room's host falls silent, and moves the room to a new host.
 * Net_HandleHostLost compares the lobby's owner with the known host and either migrates or ends
 * the session. The migration copies the first human's record into record 0, empties the place it
 * came from, sets the host globals and page state for this machine's new role, and then tidies the
 * member and seat tables. The order matters, since several steps read values that later ones
 * overwrite.
 */
#include "room/room_host_change.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/debug_log.h"
#include "frontend/room_state.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_records.h"
#include "online/chat.h"
#include "online/match_host_change.h"
#include "online/match_members.h"
#include "online/room_messages.h"
#include "online/session_members.h"
#include "online/steam/game_packet_transport.h"
#include "online/steam/steam_services.h"
#include "room/online_room_pages.h"
#include "room/room_field_lists.h"
#include "room/room_figures.h"
#include "room/room_member_order.h"
#include "room/room_session_lifecycle.h"
#include "shell/base/frame_globals.h"
#include "shell/base/window_services.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "sound/effect_table.h"
#include "text/text_format.h"

namespace {

bool ValidRecord(int r)
{
    return r >= 0 && std::size_t(r) < g_LobbyMembers.size();
}

// Both texts are built from the code just copied, so the three have to change together or the seat
// shows an old name.
void TakeName(CInGamePlayer& p, const uint8_t (&code)[10])
{
    std::copy(std::begin(code), std::end(code), p.encodedName);
    Game_MakePlayerNameText(p.nameText, p.encodedName, 1.0f);
    Game_MakeSmallPlayerNameText(p.nameTextSmall, p.encodedName, 1.0f);
}

// This machine's own member in record 0: its persona, online record, unit, looks and pet.
void FillLocalRecord(SLobbyMember& m)
{
    ISteamServices* s = Net_GetSteamServices();
    // Without the Steam services the record keeps the id and name it was moved with.
    m.steamId = s ? s->GetUserId() : m.steamId;
    if (s)
        m.name = s->GetPersonaName();
    // When the online record cannot be read, level, games and wins stay as they were in the moved
    // record.
    if (Room_ReadOnlineRecord()) {
        m.level = g_OnlineLevel;
        m.onlineGames = g_OnlineGames;
        m.onlineWins = g_OnlineWins;
    }
    m.unitId = g_ProfileUnitId;
    m.looks[0] = g_ProfileUnitLooks[0];
    m.looks[1] = g_ProfileUnitLooks[1];
    m.petId = g_SaveData.SelectedPet;
}

} // namespace

void Net_HandleHostLost()
{
    std::string name;
    if (ValidRecord(g_HostMemberIndex))
        name = Text_DecodePlayerName(g_LobbyMembers[std::size_t(g_HostMemberIndex)].nameCode);
    Net_AddSystemChatMessage("CHAT_SYSTEM_LOSTCONNECTIONTOPLAYER", name);
    Snd_PlayEffect(11);
    ISteamServices* s = Net_GetSteamMatchmaking();
    const uint64_t owner = s ? s->GetLobbyOwner(Net_GetCurrentLobbyId()) : 0;
    Eng_DebugLog("Room: the host is silent; the lobby's owner is %s\n",
                 !s ? "unknown" : owner == g_HostSteamId ? "still the host" : "another member");
    // No lobby known (owner 0) tells nothing: the member gives up as with a silent owner.
    if (s && owner != 0 && owner != g_HostSteamId) {
        Net_MigrateRoomHost();
        return;
    }
    Net_EndMatchSession(false, 0, SessionEndHostLost);
}

void Net_MigrateRoomHost()
{
    SRoomState& r = g_Room;
    ISteamServices* s = Net_GetSteamMatchmaking();
    const uint64_t lobby = Net_GetCurrentLobbyId();
    const uint64_t owner = s ? s->GetLobbyOwner(lobby) : 0;
    Room_FreeMemberSlot(0);
    if (ISteamServices* u = Net_GetSteamServices(); u && g_AuthTicket != 0)
        u->CancelAuthTicket(g_AuthTicket);
    // Zeroed even when no service was there to cancel it, so the old ticket is not used or
    // cancelled again later.
    g_AuthTicket = 0;
    const int c = Net_FindFirstHuman(false);
    // Record c and seat c move together, so c has to be a valid index in both tables before either
    // is touched.
    if (c < 0 || !ValidRecord(c) || std::size_t(c) >= g_Players.size() || g_Players.empty() ||
        g_LobbyMembers.empty()) {
        Eng_DebugLog("Room: the host is gone and no human seat is left\n");
        Net_EndMatchSession(false, 0, SessionEndNoHuman);
        return;
    }
    // Steam lets only a lobby's owner change its data, so the other members skip this. The new
    // host may be someone other than the owner: "hostid" takes the id from record c, not the
    // owner's.
    if (s && owner != 0 && owner == s->GetUserId()) {
        s->SetLobbyData(lobby, "hostid", std::to_string(g_LobbyMembers[std::size_t(c)].steamId));
        Net_WriteLobbyPlayerCount();
    }
    CInGamePlayer& seat0 = g_Players[0];
    SLobbyMember& record0 = g_LobbyMembers[0];
    // Has to be read before seat c is emptied below, which sets its controllerKind to 0.
    const bool local = g_Players[std::size_t(c)].controllerKind == kControllerLocalHuman;
    // Record c moves whole into record 0; its own record and seat become free (its peer session
    // stays open: that member is the room's host now, or this machine).
    record0 = g_LobbyMembers[std::size_t(c)];
    record0.state = 1;
    TakeName(seat0, record0.nameCode);
    seat0.seatState = kRoomReady;
    // With c = 2, record 2 is now in record 0, so record 2 is reset and seat 2 loses its
    // controller and name; otherwise the same member would sit twice. With c = 0 this would wipe
    // the new host itself.
    if (c != 0) {
        g_LobbyMembers[std::size_t(c)] = SLobbyMember();
        CInGamePlayer& old = g_Players[std::size_t(c)];
        old.controllerKind = 0;
        old.seatState = kRoomNotReady;
        std::fill(std::begin(old.encodedName), std::end(old.encodedName), uint8_t(0));
    }
    if (local) {
        Room_BuildFieldList();
        Room_BuildFieldEventList();
        FillLocalRecord(record0);
        g_IsMatchHost = 1;
        g_LocalPlayer = 0;
        // Seat 0 needs its human kind set in both branches before the loop below, which empties
        // every seat that is not human.
        seat0.controllerKind = kControllerLocalHuman;
        g_HostSteamId = record0.steamId;
        g_HostMemberIndex = 0;
        Game_FlashWindowIfInactive();
        r.state = kHostChangingOwner;
    } else {
        seat0.controllerKind = kControllerRemoteHuman;
        g_HostSteamId = record0.steamId;
        g_HostMemberIndex = 0;
        r.state = kMemberChangingOwner;
    }
    r.frameCounter = 0;
    // Silence and idleness count from the move on; the old times could make the new host seem
    // silent at once.
    for (SLobbyMember& m : g_LobbyMembers) {
        m.lastHeardTime = g_FrameTickCount;
        m.idleSince = g_FrameTickCount;
    }
    for (CInGamePlayer& p : g_Players)
        if (p.controllerKind != kControllerLocalHuman && p.controllerKind != kControllerRemoteHuman)
            p.controllerKind = 0;
    for (int i = 0; i < 4; ++i)
        Room_ShowMemberFigure(i);
    Net_CompactMembers();
    // Runs after the compaction, so it reaches the seats in their final places; seat 0 keeps the
    // ready state given above.
    for (std::size_t i = 1; i < g_Players.size(); ++i)
        g_Players[i].seatState = kRoomNotReady;
    r.slotRequestPending = 0;
    Eng_DebugLog("Room: the room moved to a new host, %llu (%s), state %d\n",
                 static_cast<unsigned long long>(g_HostSteamId), local ? "this machine" : "another member", r.state);
}
