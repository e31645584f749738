// The spring event's encounter across two machines of a mode-2 match: the host's person lands on a
// minigame panel with the spring event current on the host alone; the host draws the encounter and
// sends it in the launch (kind 44), which a scripted peer keeps; then the same process is the
// client, fed that launch by the peer over a clean or a lossy, slow link. Both open the same game
// with the same opponent, apply the same encounter outcome and end with the same shared state,
// and only the host's own record of the event (its person's) finds the part.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/debug_log.h"
#include "engine/random.h"
#include "ingame_events/match_minigames.h"
#include "ingame_events/minigame_launch_message.h"
#include "ingame_events/minigame_launcher.h"
#include "ingame_events/minigame_outcome.h"
#include "match/state/minigame_base.h"
#include "match/match_state_hash.h"
#include "match/state/online_session.h"
#include "platform/steam/scripted_peer.h"
#include "platform/steam/steam_test_hooks.h"
#include "shell/base/frame_globals.h"
#include "shell/seasonal_events.h"
#include "tests/match/match_test_support.h"
#include "tests/support/message_peer.h"
#include "tests/support/online_session.h"
#include "tests/support/test_paths.h"

namespace {

constexpr uint16_t kSession = 0x5252;
constexpr int kFrameLimit = 60 * 60;
constexpr int kSpringEvent = 2;
constexpr int kPanel = 12;

struct SRun {
    std::vector<SGamePacket> sent; // the host's launch, as the peer received it
    int32_t opponent = -2;
    int32_t game = -1;
    int64_t partsBefore = -1, partsAfter = -1;
    uint64_t hash = 0;
    int frames = 0;
};

class SpringEncounterOnline : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        g_LogFilePath = testsupport::ScratchDir(testsupport::CurrentTestName()) + "/match.log";
        std::ofstream(g_LogFilePath, std::ios::trunc).close();
    }
    void TearDown() override
    {
        Evt_AbortMatchMinigames();
        g_MatchState.currentMinigame = nullptr;
        peer.reset();
        testsupport::EndOnlineSession();
        Season_SetStubCurrentEventId(0);
        Spring().ResetProgress();
        g_LogFilePath.clear();
        MatchTest::TearDown();
    }
    static CQZAEvent_Spring2018& Spring() { return *dynamic_cast<CQZAEvent_Spring2018*>(Season_GetEventById(kSpringEvent)); }

    // A fresh mode-2 match and a session of this machine with the peer as the other member. Seat
    // 0 is the host's person: local on the host, remote on the client. The spring event is
    // current on the host alone, with no part found and the encounter at its highest chance.
    void Machine(bool host)
    {
        peer.reset();
        testsupport::EndOnlineSession();
        MatchTest::TearDown();
        MatchTest::SetUp();
        g_FrameDeltaMs = 1000.0f / 60.0f;
        g_FrameTickCount = 100000;
        peer = std::make_unique<testsupport::CMessagePeer>(host ? 5202 : 5201, "Peer");
        testsupport::AcceptPeerSession(peer->Id());
        const uint64_t self = Net_GetSteamServices()->GetUserId();
        g_SessionId = kSession;
        g_IsMatchHost = host ? 1 : 0;
        g_HostMemberIndex = 0;
        g_HostSteamId = host ? self : peer->Id();
        g_LobbyMembers.assign(2, SLobbyMember());
        g_LobbyMembers[0].steamId = host ? self : peer->Id();
        g_LobbyMembers[1].steamId = host ? peer->Id() : self;
        for (SLobbyMember& m : g_LobbyMembers)
            m.state = 1;
        g_GameMode = 2;
        for (int i = 0; i < 4; ++i)
            P(i).controllerKind = host ? kControllerLocalCpu : kControllerRemoteCpu;
        P(0).controllerKind = host ? kControllerLocalHuman : kControllerRemoteHuman;
        P(1).controllerKind = host ? kControllerRemoteHuman : kControllerLocalHuman;
        P(0).panel = P(0).nextPanel = kPanel;
        P(0).hp = 3;
        Spring().ResetProgress();
        Spring().SetCounter(200);
        Season_SetStubCurrentEventId(host ? kSpringEvent : 0);
    }
    void Frame()
    {
        g_FrameTickCount += 17;
        SteamTest_Advance(17);
        Net_RunSteamCallbacks();
        Evt_UpdateMinigameLaunch();
    }
    // The game the launch opened, with the encounter outcome (the person took the part's card).
    SRun Finish(SRun run)
    {
        CMinigame_Base* game = g_MatchState.currentMinigame;
        if (!game)
            return run;
        run.opponent = game->m_Opponent;
        run.partsBefore = Spring().words[2];
        Evt_ApplyMinigameOutcome(*game, 0, 0);
        run.partsAfter = Spring().words[2];
        Evt_AbortMatchMinigames();
        g_MatchState.currentMinigame = nullptr;
        run.hash = Match_ComputeSharedStateHash();
        return run;
    }

    // The host's person's launch with the random numbers seeded by `seed`.
    SRun Decide(uint32_t seed)
    {
        Machine(true);
        g_Random.Seed(seed);
        Evt_StartMinigameLaunchWithGame(0, kPanel, 0);
        SRun run;
        for (; run.frames < kFrameLimit && Evt_IsMinigameLaunchActive(); ++run.frames) {
            Frame();
            for (SGamePacket packet{}; peer->Receive(g_HostMemberIndex, kMinigameLaunchChannel, packet);)
                run.sent.push_back(packet);
        }
        return Finish(run);
    }

    // The client: the peer, as the host, sends what the host sent, over the link.
    SRun Replay(const SRun& decided, const SLinkConditions& link)
    {
        Machine(false);
        const uint64_t self = Net_GetSteamServices()->GetUserId();
        SteamTest_Core()->SetLinkConditions(peer->Id(), self, link);
        Evt_StartMinigameLaunch(0, kPanel);
        uint16_t sequence = 0;
        for (const SGamePacket& packet : decided.sent)
            peer->Send(self, packet, g_HostMemberIndex, kMinigameLaunchChannel, kSession, sequence++);
        SRun run;
        for (; run.frames < kFrameLimit && Evt_IsMinigameLaunchActive(); ++run.frames)
            Frame();
        return Finish(run);
    }

    std::unique_ptr<testsupport::CMessagePeer> peer;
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

TEST_F(SpringEncounterOnline, TheHostsEncounterTravelsInTheLaunchAndOnlyTheHostsRecordFindsThePart)
{
    // The first seed whose launch draws an encounter (four chances in five each).
    SRun host;
    for (uint32_t seed = 1; seed < 40 && host.opponent < 0; ++seed)
        host = Decide(seed);
    ASSERT_GE(host.opponent, 0) << "no seed drew an encounter";
    ASSERT_LE(host.opponent, 3);
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(Match_GetMessageKind(host.sent.front()), kMinigameLaunchKind);
    EXPECT_EQ(host.partsBefore, 0);
    EXPECT_EQ(host.partsAfter, int64_t(1) << host.opponent) << "the host's person found the part";

    for (const SLinkConditions& link : {SLinkConditions(), BadLink()}) {
        SCOPED_TRACE(link.lossPercent ? "lossy, slow link" : "clean link");
        const SRun client = Replay(host, link);
        ASSERT_LT(client.frames, kFrameLimit) << "the client's launch never opened the game";
        EXPECT_EQ(client.opponent, host.opponent);
        EXPECT_EQ(client.partsAfter, 0) << "the client's own record is left as it was";
        EXPECT_EQ(client.hash, host.hash);
    }
}

} // namespace
