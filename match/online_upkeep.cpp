/*
 * Keeps an online match in step with its members through timed polls, the handling of the one
 * pending notice and the hand-over of a computer seat to a spectator. The notice lives in
 * g_OnlineMatchNotice, while g_OnlineUpkeep holds the kind last handled and the stamp its age is
 * measured from. Match_UpdateOnlineNotice sets that stamp first and then branches by kind; a
 * branch ends the notice through Match_EndOnlineNotice, turns it into another kind or leaves it
 * pending. Traffic with the members goes through the forwarders of online_match_calls.h.
 */
#include "match/online_upkeep.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/debug_log.h"
#include "match/online_match_calls.h"
#include "match/settings_menu_calls.h"
#include "match/state/game_messages.h"
#include "match/pause_menu.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "match/winner_sequence.h"
#include "match/state/online_session.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "sound/effect_table.h"

SOnlineUpkeep g_OnlineUpkeep;

namespace {

constexpr uint64_t kMemberPollMs = 100;
constexpr uint64_t kLobbyOwnerMs = 1000;
constexpr uint64_t kHeartbeatPollMs = 500;

// The stamp moves to now, not on by one interval, so a long stall yields one call instead of a
// burst. With an interval of 100 and a stamp of 1000, tick 1099 gives false; tick 1100 gives true
// and stores 1100.
bool Due(uint64_t& stamp, uint64_t interval)
{
    const uint64_t now = g_FrameTickCount;
    if (now - stamp < interval)
        return false;
    stamp = now;
    return true;
}

// The subtraction is unsigned: a stamp ahead of the tick count would wrap to a huge age and end
// the notice at once.
uint64_t HeardAge()
{
    return g_FrameTickCount - g_OnlineUpkeep.noticeHeardStamp;
}

// Turns the inputs to held, so code that tests for INPUT_PRESSED later in the update does not take
// the same click or key a second time.
void HoldMatchButtons()
{
    g_MatchState.hudInput.clickGuard = 1;
    g_MatchState.hudInput.clickGuardTime = g_FrameTickCount;
    g_MatchInput.leftButton = g_MatchInput.rightButton = INPUT_HELD;
    g_MatchInput.keyPause = g_MatchInput.keyEscape = INPUT_HELD;
}

// Ends the waiting by force: members in state 2 count as loaded whether or not they confirmed, so
// a silent one cannot hold the match forever.
void MarkEveryJoinerLoaded()
{
    for (SLobbyMember& m : g_LobbyMembers)
        if (m.state == 2)
            m.loadFlags[0] = m.loadFlags[1] = m.inMatch = 1;
}

// Notice 10 on the host: the members that confirm their load; the wait ends when none is left
// or after its time.
void HostLoadWait()
{
    // A true answer skips the time limit for this update; the age is looked at only on false.
    if (Match_ReadHostLoadConfirmations())
        return;
    if (HeardAge() >= kLoadWaitHostMs) {
        MarkEveryJoinerLoaded();
        Match_EndOnlineNotice();
    }
}

// Notice 10 on a client: the host's word that a member has loaded.
void ClientLoadWait()
{
    if (Match_ReadClientLoadNotes())
        return;
    if (HeardAge() >= kLoadWaitClientMs) {
        MarkEveryJoinerLoaded();
        Match_EndOnlineNotice();
    }
}

// A computer seat already promised through takeoverMember counts as held, although its controller
// kind has not changed yet.
bool SeatHeld(const CInGamePlayer& p)
{
    return p.controllerKind == kControllerLocalHuman || p.controllerKind == kControllerRemoteHuman || p.takeoverMember >= 0;
}

void SeatRequestNotice()
{
    SOnlineMatchNotice& n = g_OnlineMatchNotice;
    // This runs on every update of the request, so a pause menu opened while it is pending is
    // closed again, with the settings menu closed before it.
    if (g_PauseMenu.open) {
        if (Match_IsSettingsMenuOpen())
            Match_CloseSettingsMenu();
        Snd_PlayEffect(2);
        g_PauseMenu.open = 0;
        g_MatchState.tallies.paused = 0;
        HoldMatchButtons();
    }
    int held = 0;
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i)
        held += SeatHeld(g_Players[i]) ? 1 : 0;
    // A requester whose record was freed meanwhile gets no seat, nor a refusal it could not read.
    const int record = Match_MemberRecordOfSlot(n.member);
    const bool requesterGone = record < 0 || g_LobbyMembers[size_t(record)].state != 2 || g_LobbyMembers[size_t(record)].steamId == 0;
    if (held >= 4 || requesterGone) {
        Match_EndOnlineNotice();
        return;
    }
    // On a 1280 x 720 screen the centre is 640, 360: the buttons react for y 437 to 555, accept
    // for x 432 to 650 and refuse for x 632 to 850. In the shared strip 632 to 650 accept wins
    // because it is tested first.
    const int cx = g_ResolutionWidth / 2, cy = g_ResolutionHeight / 2;
    const int mx = g_MatchInput.mouseX, my = g_MatchInput.mouseY;
    const bool rows = cy + 76 < my && my < cy + 196;
    const bool ready = n.updatesSinceRaised > kSeatButtonsDelayUpdates;
    int32_t hover = -1;
    if (ready && rows && cx - 209 < mx && mx < cx + 11)
        hover = kHoverAcceptSeat;
    else if (ready && rows && cx - 9 < mx && mx < cx + 211)
        hover = kHoverRefuseSeat;
    if (hover < 0)
        return;
    g_MatchState.hudInput.hoverIndex = hover;
    if (g_MatchInput.leftButton != INPUT_PRESSED)
        return;
    HoldMatchButtons();
    if (hover == kHoverAcceptSeat)
        Match_AcceptSeatRequest();
    else
        Match_RefuseSeatRequest();
}

} // namespace

void Match_EndOnlineNotice()
{
    Net_ClearOnlineMatchNotice(g_OnlineMatchNotice);
    g_OnlineUpkeep.noticeKind = 0;
    g_OnlineUpkeep.loadedMembers.clear();
    // Restarts each member's silence from now, so time that passed under the notice is not counted
    // against anyone.
    for (SLobbyMember& m : g_LobbyMembers)
        m.lastHeardTime = g_FrameTickCount;
}

void Match_PollOnlineSession()
{
    if (!g_OnlineSession)
        return;
    SMatchTallies& t = g_MatchState.tallies;
    if (Due(t.lastMemberPoll, kMemberPollMs)) {
        Match_PollMembersAndSeats();
    }
    if (Due(t.lastLobbyOwnerCheck, kLobbyOwnerMs))
        Match_SyncLobbyOwner();
}

void Match_UpdateOnlineNotice()
{
    SOnlineMatchNotice& n = g_OnlineMatchNotice;
    if (n.kind == 0)
        return;
    // A count of 0 marks a newly raised notice even when its kind equals the last one, so whoever
    // raises a notice must reset the count or the old stamp stays in use.
    if (g_OnlineUpkeep.noticeKind != n.kind || n.updatesSinceRaised == 0) {
        const SLobbyMember* local = Match_GetLocalMember();
        g_OnlineUpkeep.noticeKind = n.kind;
        g_OnlineUpkeep.noticeHeardStamp = local ? local->lastHeardTime : g_FrameTickCount;
        g_OnlineUpkeep.loadedMembers.clear();
    }
    // The count falls back to 1000 and not to 0, because 0 would look like a new notice and
    // restart its time.
    if (++n.updatesSinceRaised > 10000)
        n.updatesSinceRaised = 1000;
    if (n.kind >= 1 && n.kind <= 9) {
        if (HeardAge() >= (g_IsMatchHost ? kNoticeEndHostMs : kNoticeEndClientMs))
            Match_EndOnlineNotice();
    } else if (n.kind == 10) {
        if (g_IsMatchHost)
            HostLoadWait();
        else
            ClientLoadWait();
    } else if (n.kind == 11) {
        // Once four humans play, the request turns into kind 5; the zero count gives it a fresh
        // stamp on the next update, after which it ends by time like the other kinds up to 9.
        if (Match_CountHumanPlayers() >= 4) {
            n.kind = 5;
            n.updatesSinceRaised = 0;
        }
    } else if (n.kind == 12 && g_IsMatchHost) {
        SeatRequestNotice();
    }
}

int Match_ChooseTakeoverSeat(uint64_t memberSteamId)
{
    std::vector<int> candidates;
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i)
        if (g_Players[i].controllerKind == kControllerLocalCpu && g_Players[i].takeoverMember == -1)
            candidates.push_back(int(i));
    if (candidates.empty())
        return -1;
    // A steamId of 0 marks a seat without a member, so a member id of 0 must not match one.
    for (const int c : candidates)
        if (memberSteamId != 0 && g_Players[size_t(c)].steamId == memberSteamId)
            return c;
    // The shuffle makes the first hit of the next loop a random one. With three candidates, index
    // 2 swaps with one of 0 to 2, then index 1 with one of 0 to 1.
    for (size_t i = candidates.size(); i > 1; --i)
        std::swap(candidates[i - 1], candidates[size_t(std::rand()) % i]);
    for (const int c : candidates)
        if (g_Players[size_t(c)].steamId == 0)
            return c;
    return candidates[size_t(std::rand()) % candidates.size()];
}

void Match_AcceptSeatRequest()
{
    SOnlineMatchNotice& n = g_OnlineMatchNotice;
    const int record = Match_MemberRecordOfSlot(n.member);
    // No record and no free seat both end up as -1 and lead to a refusal.
    const int seat = record >= 0 ? Match_ChooseTakeoverSeat(g_LobbyMembers[size_t(record)].steamId) : -1;
    if (seat < 0) {
        Match_RefuseSeatRequest();
        return;
    }
    CInGamePlayer& p = g_Players[size_t(seat)];
    if (record < 8)
        Match_AnnounceSeatTakeover(record, p.turnSlot + 1);
    // Reserves the seat at once: from here Match_ChooseTakeoverSeat passes over it and SeatHeld
    // counts it.
    p.takeoverMember = n.member;
    Match_SendSeatAnswer(n.member, seat);
    // n refers to the global notice itself, so n.member has to be used before this call clears it.
    Match_EndOnlineNotice();
    Snd_PlayEffect(1);
}

void Match_RefuseSeatRequest()
{
    SOnlineMatchNotice& n = g_OnlineMatchNotice;
    const int record = Match_MemberRecordOfSlot(n.member);
    // A refusal that cannot be sent stays pending and is tried again by the next click.
    if (record < 0 || !Match_SendSeatRefusal(n.member, record)) {
        Eng_DebugLog("Seat refusal for slot %d could not be sent.\n", n.member);
        return;
    }
    Match_EndOnlineNotice();
    Snd_PlayEffect(2);
}

bool Match_PollMembersAtChapterStart()
{
    if (!g_OnlineSession)
        return false;
    const int counted = Match_SendSnapshotsToJoiningMembers();
    if (counted > 0) {
        // Replaces whatever notice was pending; the zero count makes the load wait take its own
        // stamp.
        g_OnlineMatchNotice.kind = 10;
        g_OnlineMatchNotice.updatesSinceRaised = 0;
    }
    return counted > 0;
}

bool Match_ShouldLeaveForInactivity()
{
    if (!g_OnlineSession || g_MatchState.secondOnlineFlag || g_MatchState.tallies.remotePlayerCounters[0] < 1)
        return false;
    // Only seats 0 to 3 qualify; without a player the answer is false. A missing local record does
    // not prevent leaving, but a local member in state 2 does.
    const CInGamePlayer* p = g_LocalPlayer < 4 ? Match_GetPlayer(g_LocalPlayer) : nullptr;
    const SLobbyMember* local = Match_GetLocalMember();
    return p && (!local || local->state != 2) && p->autoTurns >= kAutoTurnsBeforeLeaving;
}

void Match_RunOnlineHeartbeat(bool leaving)
{
    if (!g_OnlineSession || leaving)
        return;
    if (Due(g_MatchState.tallies.lastHeartbeat, kHeartbeatPollMs))
        Match_UpdateMatchHeartbeat();
}
