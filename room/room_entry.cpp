/*
 * Puts the room page into its starting state for the host or a member, on first entry and on the
 * return from a match. Net_EnterRoom first does what differs per side: a return goes through
 * Net_RefreshRoomMembers, which resets member records and seats, and a member then reports its
 * state to the host. All paths then meet in a common tail that picks the lobby hook, rebuilds the
 * field choices and sets the help line.
 */
#include "room/room_entry.h"

#include "database/unit_graphics.h"
#include "frontend/help_line.h"
#include "frontend/room_state.h"
#include "match/online_match_calls.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "online/chat.h"
#include "online/match_members.h"
#include "online/room_messages.h"
#include "room/room_figures.h"
#include "online/session_members.h"
#include "room/room_field_lists.h"
#include "shell/base/frame_globals.h"

namespace {

constexpr int kHelpWaitingForParticipants = 73;
constexpr int kHelpWaitingForPlayers = 74;
constexpr int kHelpMidgameJoined = 78;
constexpr int kHelpSpectatorWaitingDecks = 79;
constexpr int kChatLayoutRoom = 0;

void ReleaseUnitGraphics(CInGamePlayer& p)
{
    for (SUnitGraphics& set : p.unitGraphics)
        Db_ReleaseUnitGraphics(set);
}

} // namespace

void Net_RefreshRoomMembers(bool host)
{
    Net_RelayoutChat(kChatLayoutRoom);
    // The figures are copied only when the record could be read and the local member has a lobby
    // entry; otherwise the old ones stay.
    if (Room_ReadOnlineRecord())
        if (SLobbyMember* local = Net_GetLocalMember()) {
            local->level = g_OnlineLevel;
            local->onlineGames = g_OnlineGames;
            local->onlineWins = g_OnlineWins;
        }
    const uint64_t now = g_FrameTickCount;
    for (SLobbyMember& m : g_LobbyMembers)
        m.lastHeardTime = now;
    for (size_t i = 0; i < g_Players.size(); ++i) {
        CInGamePlayer& p = g_Players[i];
        if (p.controllerKind == kControllerRemoteHuman) {
            // Seat i belongs to lobby member i, and there can be more seats than members, so the
            // index is checked first.
            if (i < g_LobbyMembers.size())
                g_LobbyMembers[i].idleSince = now;
            p.unitId = 0;
            if (!host)
                ReleaseUnitGraphics(p);
        } else if (p.controllerKind == kControllerLocalHuman && int(i) == g_LocalPlayer) {
            // The host is ready by being there; a member must say so again.
            p.seatState = host ? 0 : 1;
            if (!host)
                p.unitId = 0;
        }
    }
    for (CInGamePlayer& p : g_Players)
        ReleaseUnitGraphics(p);
    // Comes last, so the figures are refreshed from the cleared units and seats.
    Net_RefreshMemberFigures();
}

void Net_EnterRoom(bool host, bool reentry, bool joinedInMatch)
{
    SRoomState& r = g_Room;
    if (reentry) {
        Net_RefreshRoomMembers(host);
        if (!host)
            Net_SendLobbyState(false, kLobbyNotReady);
    } else if (!host) {
        Net_SendLobbyState(false, r.matchUnderWay ? kLobbyDeckPhase : kLobbyNotReady);
        // Either window may be absent, hence the null check.
        for (RandomFilterWindow* w : {r.memberFieldFilterWindow.get(), r.memberEventFilterWindow.get()})
            if (w)
                w->SetConfirmButtonShown(false);
        r.dailyChallengeWindow.reset();
    }
    r.slotRequestPending = 0;
    // The lobby's member changes: the room's, or the running match's for a member joined into it.
    if (joinedInMatch)
        Match_WatchLobbyMembers();
    else
        Match_WatchRoomMembers();
    Room_ClearFieldChoiceList();
    Room_BuildAllFieldChoiceList();
    if (host) {
        Menu_SetHelpLine(kHelpWaitingForParticipants, -1);
        if (reentry)
            Net_BroadcastRoomSettings();
    } else {
        // joinedInMatch is tested first, so it wins when matchUnderWay is set as well.
        Menu_SetHelpLine(joinedInMatch     ? kHelpMidgameJoined
                         : r.matchUnderWay ? kHelpSpectatorWaitingDecks
                                           : kHelpWaitingForPlayers,
                         -1);
    }
}
