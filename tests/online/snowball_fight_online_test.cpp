// The snowball fight across the machines of an online room, headless on a 9 x 9 field of plain
// panels. This process is first the host: seat 1 is a person on client A (a scripted peer that
// sends its decisions, kind 65, over a clean or a lossy, slow link), the other seats are the
// host's computers, and a spectator's machine (a second peer) keeps everything the host sends and
// relays. Then the same process is that spectator: a peer in the host's place sends it what was
// kept, at the same frames, over the link. Fights of 2, 3 and 4 participants, started by the
// host's computer or by client A's kind 64: both machines see the same rounds, hits, snow and
// statuses and end with the same shared state hash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ingame_events/snowball_fight_event.h"
#include "ingame_events/snowball_fight_messages.h"
#include "ingame_events/snowball_fight_start.h"
#include "match/action_choice.h"
#include "match/match_state_hash.h"
#include "match/state/game_event_stack.h"
#include "match/state/game_messages.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_object_pool.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_objects.h"
#include "match/state/player_resources.h"
#include "online/steam/steam_services.h"
#include "platform/steam/steam_test_hooks.h"
#include "rules/status_effects.h"
#include "shell/base/frame_globals.h"
#include "tests/support/match_fixture.h"
#include "tests/support/message_peer.h"
#include "tests/support/online_session.h"
#include "tests/support/test_steam.h"

namespace {

constexpr int kW = 9;
constexpr uint16_t kSession = 0x6262;
constexpr uint16_t kToken = 0x5a11;
constexpr int kFrameLimit = 60 * 400;

int At(int column, int row)
{
    return column + kW * row;
}

struct SFightCase {
    int participants; // 2, 3 or 4
    int starter;      // 0: the host's computer; 1: client A's person
};

struct SPacketAt {
    int frame = 0;
    int channel = 0;
    SGamePacket packet{};
};

struct SOutcome {
    std::vector<SPacketAt> kept; // what the spectator got from the host
    int frames = 0;
    int rounds = -1, winner = -2;
    std::vector<int> snow, banned, out;
    std::vector<std::vector<int32_t>> hitters;
    int cardsPlayed = 0;
    uint64_t hash = 0;
};

SLinkConditions BadLink()
{
    SLinkConditions bad;
    bad.lossPercent = 25;
    bad.delayMs = 200;
    bad.jitterMs = 120;
    bad.resendMs = 150;
    return bad;
}

class SnowballFightOnline : public ::testing::Test {
protected:
    void TearDown() override
    {
        peerA.reset();
        keeper.reset();
        host.reset();
        testsupport::EndOnlineSession();
        testsupport::ClearMatchForTest();
        testsupport::StopTestSteam();
    }

    // A fresh match: the seats on their panels, their snow and their snowball cards. The starter
    // stands four panels left of the target; the other participants beside them.
    void Match(const SFightCase& c)
    {
        peerA.reset();
        keeper.reset();
        host.reset();
        testsupport::EndOnlineSession();
        testsupport::StopTestSteam();
        testsupport::StartTestSteam();
        testsupport::SMatchDescription d;
        d.gameMode = GameModeSnowCastle;
        d.grid.width = d.grid.height = kW;
        d.grid.kinds.assign(size_t(kW * kW), 1);
        d.grid.arrows.assign(size_t(kW * kW), 0);
        testsupport::SetUpMatch(d);
        // The starter's side at the left, the target's at the right; the places past the fight's
        // size are far from both.
        const int near[4] = {At(1, 4), At(5, 4), At(5, 5), At(1, 5)};
        const int far[2] = {At(8, 0), At(8, 8)};
        std::vector<int> seats = {c.starter};
        for (int s = 0; s < 4; ++s)
            if (s != c.starter)
                seats.push_back(s);
        std::swap(seats[1], *std::find(seats.begin(), seats.end(), 1 - c.starter)); // seats 0 and 1 fight
        for (size_t k = 0; k < 4; ++k) {
            CInGamePlayer& p = g_Players[size_t(seats[k])];
            p.panel = p.nextPanel = int(k) < c.participants ? near[k] : far[k % 2];
            p.hp = 10;
            p.stars = 100;
            p.level = 5;
            p.turnActionUsed = p.cardPlayed = 0;
            p.hand = {SHandCard{kSnowballAttackCard, 0, 1}, SHandCard{kSnowballReflectCard, 0, 1}};
        }
        static const int kSnow[4] = {15, 7, 3, 1};
        for (size_t k = 0; k < 4; ++k)
            Match_SetSnowCount(seats[k], kSnow[k], true);
        target = near[1];
        starter = c.starter;
        g_FrameDeltaMs = 1000.0f / 60.0f;
        g_FrameTickCount = 100000;
        fight = Evt_GetSnowballFight();
    }

    // This machine hosts (member 0, seat 0 a computer here); client A is member 1 (seat 1, a
    // person there); the spectator keeps what the host sends.
    void Host(const SFightCase& c, const SLinkConditions& link)
    {
        Match(c);
        peerA = std::make_unique<testsupport::CMessagePeer>(6201, "A");
        keeper = std::make_unique<testsupport::CMessagePeer>(6204, "Spectator");
        testsupport::AcceptPeerSession(peerA->Id());
        testsupport::AcceptPeerSession(keeper->Id());
        const uint64_t self = Net_GetSteamServices()->GetUserId();
        SteamTest_Core()->SetLinkConditions(peerA->Id(), self, link);
        g_OnlineSession = true;
        g_SessionId = kSession;
        g_IsMatchHost = 1;
        g_HostMemberIndex = 0;
        g_HostSteamId = self;
        g_LocalPlayer = 0;
        g_LobbyMembers.assign(8, SLobbyMember());
        testsupport::SetLobbyMember(0, self, 1);
        testsupport::SetLobbyMember(1, peerA->Id(), 1);
        testsupport::SetLobbyMember(4, keeper->Id(), 2);
        g_LobbyMembers[4].inMatch = 1;
        for (int i = 0; i < 4; ++i)
            g_Players[size_t(i)].controllerKind = kControllerLocalCpu;
        g_Players[1].controllerKind = kControllerRemoteHuman;
    }

    // This machine is the spectator (record 4); a peer is the host, every seat plays elsewhere.
    void Spectator(const SFightCase& c, const SLinkConditions& link)
    {
        Match(c);
        host = std::make_unique<testsupport::CMessagePeer>(6200, "Host");
        testsupport::AcceptPeerSession(host->Id());
        const uint64_t self = Net_GetSteamServices()->GetUserId();
        SteamTest_Core()->SetLinkConditions(host->Id(), self, link);
        testsupport::StartLockStepSession(false, kSession, host->Id(), self);
        for (int i = 0; i < 4; ++i)
            g_Players[size_t(i)].controllerKind = kControllerRemoteCpu;
        g_Players[1].controllerKind = kControllerRemoteHuman;
    }

    // One frame: the clocks and deliveries; the starter's action choice until the fight starts,
    // then the event stack, the objects and the camera.
    void Frame()
    {
        g_FrameTickCount += 17;
        SteamTest_Advance(17);
        Net_RunSteamCallbacks();
        if (!started) {
            g_MatchPhase = 200;
            g_CurrentPlayer = g_Players[size_t(starter)].turnSlot;
            if (g_IsMatchHost && starter == 0)
                Evt_StartSnowballFight(0, target, kToken);
            else
                Match_UpdateTurnActionPhase();
            started = fight->IsActive();
            return;
        }
        Evt_RunEventStackStep(g_MatchInput);
        View_UpdateMatchObjects();
        for (int i = 0; i < 4; ++i)
            Match_UpdatePlayerObjects(i);
        View_UpdateCamera();
    }

    // Client A's person: the start (when it starts) and, once in each round it is still in, the
    // last panel it may aim at or step to, with its card in the rounds of even number.
    void PlayClientA(int frame, uint16_t& sequence)
    {
        const uint64_t to = g_LobbyMembers[0].steamId;
        if (!started && starter == 1 && frame == 0) {
            ASSERT_TRUE(peerA->Send(to, Evt_EncodeSnowballStart({target, kToken}), 1, kSnowballStartChannel, kSession,
                                    sequence++));
            return;
        }
        SSnowballParticipant* p = started ? fight->FindParticipant(1) : nullptr;
        if (!p || fight->m_Stage != 1 || p->out || p->decided || fight->m_Round == lastRound)
            return;
        lastRound = fight->m_Round;
        const bool attacker = fight->IsAttacker(*p);
        const std::vector<int32_t> options =
            attacker ? fight->GetSideMoveOptions(1 - p->side) : fight->GetMoveOptions(*p);
        SSnowballDecisionMessage m;
        m.token = kToken;
        m.player = 1;
        m.targets[0] = int16_t(options.empty() ? g_Players[1].panel : options.back());
        m.targets[1] = int16_t(options.size() > 1 ? options.front() : -1);
        const int32_t card = attacker ? kSnowballAttackCard : kSnowballReflectCard;
        const auto& hand = g_Players[1].hand;
        const auto held = std::find_if(hand.begin(), hand.end(), [card](const SHandCard& h) { return h.cardId == card; });
        m.cardHandIndex = int8_t(fight->m_Round % 2 == 0 && held != hand.end() ? held - hand.begin() : -1);
        ASSERT_TRUE(peerA->Send(to, Evt_EncodeSnowballDecision(m), 1, kSnowballDecisionChannel, kSession, sequence++));
    }

    SOutcome Finish(SOutcome run) const
    {
        run.rounds = fight->m_Round;
        run.winner = fight->m_WinningSide;
        for (int i = 0; i < 4; ++i) {
            run.snow.push_back(Match_GetSnowCount(i));
            run.banned.push_back(Rule_HasStatusEffect(i, kSnowballBanStatus) ? 1 : 0);
        }
        for (const SSnowballParticipant& p : fight->m_Participants) {
            run.out.push_back(p.out);
            run.hitters.push_back(p.hitters);
            run.cardsPlayed += p.cardUsed;
        }
        run.hash = Match_ComputeSharedStateHash();
        return run;
    }

    SOutcome HostRun(const SFightCase& c, const SLinkConditions& link)
    {
        Host(c, link);
        SOutcome run;
        uint16_t sequence = 0;
        for (; run.frames < kFrameLimit; ++run.frames) {
            PlayClientA(run.frames, sequence);
            Frame();
            for (int channel : {kSnowballStartChannel, kSnowballDecisionChannel})
                for (SGamePacket packet{}; keeper->Receive(0, channel, packet);)
                    run.kept.push_back({run.frames, channel, packet});
            if (started && !fight->IsActive())
                break;
        }
        return Finish(run);
    }

    SOutcome SpectatorRun(const SFightCase& c, const SOutcome& hosted, const SLinkConditions& link)
    {
        Spectator(c, link);
        SOutcome run;
        size_t next = 0;
        uint16_t sequence = 0;
        for (; run.frames < kFrameLimit; ++run.frames) {
            for (; next < hosted.kept.size() && hosted.kept[next].frame <= run.frames; ++next)
                EXPECT_TRUE(host->Send(g_LobbyMembers[4].steamId, hosted.kept[next].packet, 0,
                                       hosted.kept[next].channel, kSession, sequence++));
            Frame();
            if (started && !fight->IsActive() && next == hosted.kept.size())
                break;
        }
        return Finish(run);
    }

    std::unique_ptr<testsupport::CMessagePeer> peerA, keeper, host;
    CQZAGameEvent_SnowballFight* fight = nullptr;
    int target = -1, starter = 0, lastRound = -1;
    bool started = false;
};

TEST_F(SnowballFightOnline, EveryMachineSeesTheSameFight)
{
    const SFightCase cases[] = {{2, 1}, {3, 0}, {4, 1}};
    for (const SLinkConditions& link : {SLinkConditions(), BadLink()}) {
        for (const SFightCase& c : cases) {
            SCOPED_TRACE(std::string(link.lossPercent ? "lossy, slow link" : "clean link") + ", " +
                         std::to_string(c.participants) + " participants, started by seat " + std::to_string(c.starter));
            started = false;
            lastRound = -1;
            const SOutcome hosted = HostRun(c, link);
            ASSERT_TRUE(started) << "the fight did not start on the host";
            ASSERT_LT(hosted.frames, kFrameLimit) << "the host's fight did not end";
            ASSERT_EQ(int(hosted.out.size()), c.participants);
            ASSERT_FALSE(hosted.kept.empty());
            EXPECT_EQ(Match_GetMessageKind(hosted.kept.front().packet), kSnowballStartKind);
            EXPECT_EQ(hosted.banned[size_t(c.starter)], 1) << "the starter is banned";
            started = false;
            const SOutcome seen = SpectatorRun(c, hosted, link);
            ASSERT_TRUE(started) << "the fight did not start on the spectator's machine";
            ASSERT_LT(seen.frames, kFrameLimit) << "the spectator's fight did not end";
            EXPECT_EQ(seen.rounds, hosted.rounds);
            EXPECT_EQ(seen.winner, hosted.winner);
            EXPECT_EQ(seen.snow, hosted.snow);
            EXPECT_EQ(seen.banned, hosted.banned);
            EXPECT_EQ(seen.out, hosted.out);
            EXPECT_EQ(seen.hitters, hosted.hitters);
            EXPECT_EQ(seen.cardsPlayed, hosted.cardsPlayed);
            EXPECT_EQ(seen.hash, hosted.hash);
        }
    }
}

} // namespace
