#include "match/online_upkeep.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/debug_log.h"
#include "match/state/game_messages.h"
#include "match/pause_menu.h"
#include "engine/byte_order.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "match/winner_sequence.h"
#include "online/steam/game_packet_transport.h"
#include "online/join_handshake.h"
#include "online/match_members.h"
#include "match/state/online_session.h"
#include "online/seat_messages.h"
#include "online/state_snapshot.h"
#include "online/steam/steam_services.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "shell/screens/settings_screen.h"
#include "sound/effect_table.h"
#include "text/text_format.h"

SOnlineUpkeep g_OnlineUpkeep;

namespace {

constexpr uint64_t kMemberPollMs = 100;
constexpr uint64_t kLobbyOwnerMs = 1000;
constexpr uint64_t kHeartbeatPollMs = 500;

bool Due(uint64_t& stamp, uint64_t interval)
{
    const uint64_t now = g_FrameTickCount;
    if (now - stamp < interval)
        return false;
    stamp = now;
    return true;
}

uint64_t HeardAge()
{
    return g_FrameTickCount - g_OnlineUpkeep.noticeHeardStamp;
}

void HoldMatchButtons()
{
    g_MatchState.hudInput.clickGuard = 1;
    g_MatchState.hudInput.clickGuardTime = g_FrameTickCount;
    g_MatchInput.leftButton = g_MatchInput.rightButton = INPUT_HELD;
    g_MatchInput.keyPause = g_MatchInput.keyEscape = INPUT_HELD;
}

bool WaitingToLoad(const SLobbyMember& m) { return m.state == 2 && m.loadFlags[0] && !m.loadFlags[1]; }

void MarkEveryJoinerLoaded()
{
    for (SLobbyMember& m : g_LobbyMembers)
        if (m.state == 2)
            m.loadFlags[0] = m.loadFlags[1] = m.inMatch = 1;
}

// Notice 10 on the host: the members that confirm their load (kind 4 on channel 28).
void HostLoadWait()
{
    std::vector<uint8_t> b;
    uint64_t sender = 0;
    for (ENetRead r; (r = Net_ReadChannelPacket(kLoadedChannel, 0, b, sender)) != ENetRead::None;) {
        // Only a whole in-match message of the loaded kind confirms.
        if (r != ENetRead::Read || b.size() != size_t(kGamePacketBytes) || Match_GetLe32(&b[0]) != kLoadedMessageKind)
            continue;
        const uint16_t session = Match_GetLeU16(&b[4]);
        for (size_t i = 0; i < g_LobbyMembers.size(); ++i) {
            SLobbyMember& m = g_LobbyMembers[i];
            if (m.steamId == 0 || m.steamId != sender || m.state != 2)
                continue;
            if (session != g_SessionId) {
                Eng_DebugLog("Load confirmation of member #%d refused: session %u.\n", int(i), unsigned(session));
                break;
            }
            if (!m.loadFlags[1])
                g_OnlineUpkeep.loadedMembers.push_back(int32_t(i));
            m.loadFlags[1] = 1;
            break;
        }
    }
    const bool waiting = std::any_of(g_LobbyMembers.begin(), g_LobbyMembers.end(), WaitingToLoad);
    if (!waiting) {
        const SLobbyMember* local = Net_GetLocalMember();
        const std::vector<int32_t> loaded = g_OnlineUpkeep.loadedMembers;
        Match_EndOnlineNotice();
        if (Net_IsLobbyOwner())
            Net_WriteLobbyPlayerCount();
        for (const int32_t r : loaded)
            if (&g_LobbyMembers[size_t(r)] != local && (g_LobbyMembers[size_t(r)].state == 1 || g_LobbyMembers[size_t(r)].state == 2))
                Net_SendMemberInfoToMembers(r);
        return;
    }
    if (HeardAge() >= kLoadWaitHostMs) {
        MarkEveryJoinerLoaded();
        Match_EndOnlineNotice();
    }
}

// Notice 10 on a client: the host's word that a member has loaded (channel 29).
void ClientLoadWait()
{
    std::vector<uint8_t> b;
    uint64_t sender = 0;
    const ENetRead r = Net_ReadChannelPacket(kMemberInfoChannel, kMemberInfoMessageBytes, b, sender);
    if (r == ENetRead::Read && Net_IsValidSessionPacket(sender, g_HostMemberIndex, Match_GetLeU16(b.data()))) {
        SMemberInfo block{};
        std::copy(b.begin() + 8, b.end(), block.begin());
        if (Net_ApplyMemberInfo(block)) {
            SLobbyMember& m = g_LobbyMembers[size_t(Net_MemberRecordOfSlot(block[0]))];
            if (m.state == 2)
                m.loadFlags[0] = m.loadFlags[1] = m.inMatch = 1;
        }
    }
    const bool waiting = std::any_of(g_LobbyMembers.begin(), g_LobbyMembers.end(),
                                     [](const SLobbyMember& m) { return m.state == 2 && !(m.loadFlags[0] && m.loadFlags[1]); });
    if (Net_IsLobbyOwner())
        Net_WriteLobbyPlayerCount();
    if (!waiting) {
        Match_EndOnlineNotice();
        return;
    }
    if (HeardAge() >= kLoadWaitClientMs) {
        MarkEveryJoinerLoaded();
        Match_EndOnlineNotice();
    }
}

bool SeatHeld(const CInGamePlayer& p)
{
    return p.controllerKind == kControllerLocalHuman || p.controllerKind == kControllerRemoteHuman || p.takeoverMember >= 0;
}

void SeatRequestNotice()
{
    SOnlineMatchNotice& n = g_OnlineMatchNotice;
    if (g_PauseMenu.open) {
        if (Game_IsSettingsMenuOpen())
            Game_CloseSettingsMenu();
        Snd_PlayEffect(2);
        g_PauseMenu.open = 0;
        g_MatchState.tallies.paused = 0;
        HoldMatchButtons();
    }
    int held = 0;
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i)
        held += SeatHeld(g_Players[i]) ? 1 : 0;
    // A requester whose record was freed meanwhile gets no seat, nor a refusal it could not read.
    const int record = Net_MemberRecordOfSlot(n.member);
    const bool requesterGone = record < 0 || g_LobbyMembers[size_t(record)].state != 2 || g_LobbyMembers[size_t(record)].steamId == 0;
    if (held >= 4 || requesterGone) {
        Match_EndOnlineNotice();
        return;
    }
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
    for (SLobbyMember& m : g_LobbyMembers)
        m.lastHeardTime = g_FrameTickCount;
}

void Match_PollOnlineSession()
{
    if (!g_OnlineSession)
        return;
    SMatchTallies& t = g_MatchState.tallies;
    if (Due(t.lastMemberPoll, kMemberPollMs)) {
        if (g_IsMatchHost)
            Net_HandleJoinRequests(2);
        else
            Net_ReceiveMemberJoined();
        Net_ReceiveSeatMessages();
    }
    if (Due(t.lastLobbyOwnerCheck, kLobbyOwnerMs) && Net_IsSteamAvailable() && Net_IsLobbyOwner()) {
        Net_WriteLobbyPlayerCount();
        Net_SyncLobbyOwnerWithHost();
    }
}

void Match_UpdateOnlineNotice()
{
    SOnlineMatchNotice& n = g_OnlineMatchNotice;
    if (n.kind == 0)
        return;
    if (g_OnlineUpkeep.noticeKind != n.kind || n.updatesSinceRaised == 0) {
        const SLobbyMember* local = Net_GetLocalMember();
        g_OnlineUpkeep.noticeKind = n.kind;
        g_OnlineUpkeep.noticeHeardStamp = local ? local->lastHeardTime : g_FrameTickCount;
        g_OnlineUpkeep.loadedMembers.clear();
    }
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
    for (const int c : candidates)
        if (memberSteamId != 0 && g_Players[size_t(c)].steamId == memberSteamId)
            return c;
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
    const int record = Net_MemberRecordOfSlot(n.member);
    const int seat = record >= 0 ? Match_ChooseTakeoverSeat(g_LobbyMembers[size_t(record)].steamId) : -1;
    if (seat < 0) {
        Match_RefuseSeatRequest();
        return;
    }
    CInGamePlayer& p = g_Players[size_t(seat)];
    if (record < 8)
        Net_AddSystemChatMessage("CHAT_SYSTEM_PLAYERTAKEOVER", Text_DecodePlayerName(g_LobbyMembers[size_t(record)].nameCode),
                                 p.turnSlot + 1);
    p.takeoverMember = n.member;
    const SSeatAnswerMessage answer = Net_MakeSeatAnswer(n.member, uint16_t(seat), g_SessionId);
    const SLobbyMember* local = Net_GetLocalMember();
    for (const SLobbyMember& m : g_LobbyMembers)
        if (&m != local && m.steamId != 0 && (m.state == 1 || m.state == 2))
            Net_SendGamePacket(m.steamId, answer.data(), kSeatAnswerBytes, kSeatAnswerChannel);
    Match_EndOnlineNotice();
    Snd_PlayEffect(1);
}

void Match_RefuseSeatRequest()
{
    SOnlineMatchNotice& n = g_OnlineMatchNotice;
    const int record = Net_MemberRecordOfSlot(n.member);
    const SSeatAnswerMessage answer = Net_MakeSeatAnswer(n.member, kSeatRefused, g_SessionId);
    // A refusal that cannot be sent stays pending and is tried again by the next click.
    if (record < 0 || !Net_SendGamePacket(g_LobbyMembers[size_t(record)].steamId, answer.data(), kSeatAnswerBytes,
                                          kSeatAnswerChannel)) {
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
    const uint64_t now = g_FrameTickCount;
    SLobbyMember* local = Net_GetLocalMember();
    int counted = 0;
    for (size_t i = 0; i < g_LobbyMembers.size(); ++i) {
        SLobbyMember& m = g_LobbyMembers[i];
        if (m.state != 2 || m.loadFlags[0])
            continue;
        if (g_IsMatchHost) {
            if (&m == local)
                continue;
            if (Net_SendStateSnapshot(m.steamId)) {
                m.loadFlags[0] = m.inMatch = 1;
                m.lastHeardTime = now;
                ++counted;
            } else {
                const int slot = Net_SlotOfMemberRecord(int(i));
                Room_FreeMemberSlot(slot);
                Net_SendMemberInfoToMembers(int(i));
                for (SLobbyMember& other : g_LobbyMembers)
                    other.lastHeardTime = now;
            }
        } else if (&m != local) {
            m.lastHeardTime = now;
            if (local)
                local->lastHeardTime = now;
            ++counted;
        }
    }
    if (counted > 0) {
        g_OnlineMatchNotice.kind = 10;
        g_OnlineMatchNotice.updatesSinceRaised = 0;
    }
    return counted > 0;
}

bool Match_ShouldLeaveForInactivity()
{
    if (!g_OnlineSession || g_MatchState.secondOnlineFlag || g_MatchState.tallies.remotePlayerCounters[0] < 1)
        return false;
    const CInGamePlayer* p = g_LocalPlayer < 4 ? Match_GetPlayer(g_LocalPlayer) : nullptr;
    const SLobbyMember* local = Net_GetLocalMember();
    return p && (!local || local->state != 2) && p->autoTurns >= kAutoTurnsBeforeLeaving;
}

void Match_RunOnlineHeartbeat(bool leaving)
{
    if (!g_OnlineSession || leaving)
        return;
    if (Due(g_MatchState.tallies.lastHeartbeat, kHeartbeatPollMs))
        Net_UpdateMatchHeartbeat();
}
