/*
 * Takes an online room down in order: the lobby, this player's own ticket, the sessions with the
 * other members, and only then the member list and ids that those steps still read.
 */
#include "room/room_session_close.h"

#include "frontend/random_filter_window.h"
#include "frontend/room_state.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_records.h"
#include "online/join_handshake.h"
#include "online/session_members.h"
#include "online/steam/steam_network.h"
#include "online/steam/steam_services.h"
#include "platform/steam/steam_types.h"
#include "room/room_member_lists.h"

void Room_CloseOnlineSession()
{
    ISteamServices* s = Net_GetSteamMatchmaking();
    const uint64_t self = s ? s->GetUserId() : 0;
    if (g_SteamNetwork) {
        // Removed before leaving, so that the departure itself cannot call back into a room being
        // closed.
        g_SteamNetwork->lobby.SetMemberCountCallback(nullptr);
        g_SteamNetwork->LeaveLobby();
        if (g_IsMatchHost)
            g_SteamNetwork->ClearPeerAuths();
    }
    // A joiner whose ticket was still being checked asks the next room afresh.
    Net_ForgetPendingJoins();
    // A joiner withdraws its own ticket; the host instead ends the authentication of each member
    // below.
    if (s && !g_IsMatchHost && g_AuthTicket != 0)
        s->CancelAuthTicket(g_AuthTicket);
    g_AuthTicket = 0;
    if (s) {
        for (const SLobbyMember& m : g_LobbyMembers) {
            if (!Steam_IsUserId(m.steamId) || m.steamId == self)
                continue;
            if (g_IsMatchHost)
                s->EndAuthSession(m.steamId);
            s->CloseSession(m.steamId);
        }
    }
    Game_ReleasePlayerRecords(g_Players, true);
    Room_ClearMemberList();
    g_HostSteamId = 0;
    g_LobbyId = 0;
    g_HostMemberIndex = 0;
    g_OnlineRecordRead = 0;
    // The filter windows stay allocated and are only emptied, so the next room does not show this
    // one's entries.
    for (RandomFilterWindow* w : {g_Room.memberFieldFilterWindow.get(), g_Room.memberEventFilterWindow.get()}) {
        if (!w)
            continue;
        w->SetEntries({});
        w->SetConfirmButtonShown(false);
    }
}
