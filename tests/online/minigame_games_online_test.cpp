// The roulette, the memory match and the barrel whack across two machines on the game's codecs:
// one machine decides a seat's game (the launch, kind 44, then the stop and final angle, kind 47;
// the throw, pointers and picks, kind 46; the hits and the final record, kind 48) and a scripted
// peer keeps what it sends; then the same process is the other machine, fed those packets by the
// peer over a clean or a lossy, slow link. Both machines apply the same outcome and end with the
// same shared state hash, and a seat whose member leaves mid-game is played on by the host's
// computer. Packets from any other member are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/debug_log.h"
#include "ingame_events/card_shuffle_message.h"
#include "ingame_events/memory_match_message.h"
#include "ingame_events/minigame_memory_match.h"
#include "ingame_events/minigame_roulette.h"
#include "ingame_events/minigame_whack.h"
#include "ingame_events/roulette_message.h"
#include "ingame_events/whack_message.h"
#include "ingame_events/match_minigames.h"
#include "ingame_events/minigame_card_shuffle.h"
#include "ingame_events/minigame_launch_message.h"
#include "ingame_events/minigame_launcher.h"
#include "match/match_state_hash.h"
#include "match/state/online_session.h"
#include "platform/steam/scripted_peer.h"
#include "platform/steam/steam_test_hooks.h"
#include "shell/base/frame_globals.h"
#include "tests/match/match_test_support.h"
#include "tests/support/message_peer.h"
#include "tests/support/online_session.h"
#include "tests/support/test_paths.h"

namespace {

// Each game its own session: what one game's run leaves held is not the next one's.
constexpr uint16_t kSessionBase = 0x4646;
constexpr int kFrameLimit = 60 * 120;

struct SPacketAt {
    int frame = 0;
    SGamePacket packet{};
};

struct SRun {
    std::vector<SPacketAt> sent; // deciding run: what the peer received from this machine
    int32_t chosen = -1;
    int32_t outcomeType = -1;
    int32_t cardCount = 0;
    uint64_t hash = 0;
    int frames = 0;
    size_t held = 0; // messages of other kinds left for their own readers
};

class MinigameGamesOnline : public matchtest::MatchTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        g_LogFilePath = testsupport::ScratchDir(testsupport::CurrentTestName()) + "/match.log";
        std::ofstream(g_LogFilePath, std::ios::trunc).close();
        g_FrameDeltaMs = 1000.0f / 60.0f;
        g_FrameTickCount = 100000;
    }
    void TearDown() override
    {
        Evt_AbortMatchMinigames();
        g_MatchState.currentMinigame = nullptr;
        peer.reset();
        intruder.reset();
        testsupport::EndOnlineSession();
        g_LogFilePath.clear();
        MatchTest::TearDown();
    }
    std::string Log()
    {
        std::ifstream in(g_LogFilePath);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // A fresh match state and a session of this machine (host or client) with the peer as the
    // other member (member 1 beside a host, the host beside a client). The seat `player` is
    // decided on the peer's machine or here.
    void Machine(bool host, int player, bool decidedHere)
    {
        peer.reset();
        intruder.reset();
        testsupport::EndOnlineSession();
        MatchTest::TearDown();
        MatchTest::SetUp();
        g_FrameDeltaMs = 1000.0f / 60.0f;
        g_FrameTickCount = 100000;
        peer = std::make_unique<testsupport::CMessagePeer>(host ? 4502 : 4501, "Peer");
        intruder = std::make_unique<testsupport::CMessagePeer>(4509, "Intruder");
        testsupport::AcceptPeerSession(peer->Id());
        testsupport::AcceptPeerSession(intruder->Id());
        const uint64_t self = Net_GetSteamServices()->GetUserId();
        g_SessionId = Session();
        g_IsMatchHost = host ? 1 : 0;
        g_HostMemberIndex = 0;
        g_HostSteamId = host ? self : peer->Id();
        g_LobbyMembers.assign(3, SLobbyMember());
        g_LobbyMembers[0].steamId = host ? self : peer->Id();
        g_LobbyMembers[1].steamId = host ? peer->Id() : self;
        g_LobbyMembers[2].steamId = intruder->Id();
        for (SLobbyMember& m : g_LobbyMembers)
            m.state = 1;
        for (int i = 0; i < 4; ++i)
            P(i).controllerKind = host ? kControllerLocalCpu : kControllerRemoteCpu;
        // Member 1's seat: a person on the client's machine.
        P(1).controllerKind = host ? kControllerRemoteHuman : kControllerLocalCpu;
        P(player).controllerKind = decidedHere ? kControllerLocalCpu
                                   : host      ? kControllerRemoteHuman
                                               : kControllerRemoteCpu;
        P(player).panel = P(player).nextPanel = 12;
        P(player).hp = 3;
    }

    // One frame: the clocks, the platform's deliveries, the launcher's or the game's update.
    void Frame()
    {
        g_FrameTickCount += 17;
        SteamTest_Advance(17);
        Net_RunSteamCallbacks();
        if (Evt_IsMinigameLaunchActive())
            Evt_UpdateMinigameLaunch();
        else if (g_MatchState.currentMinigame && g_MatchState.currentMinigame->IsRunning()) {
            g_MatchState.currentMinigame->HandleInput(SInputState());
            g_MatchState.currentMinigame->Update();
        }
    }
    bool Over() const
    {
        return !Evt_IsMinigameLaunchActive() && !(g_MatchState.currentMinigame && g_MatchState.currentMinigame->IsRunning());
    }
    SRun Finish(SRun run)
    {
        switch (GetParam()) {
        case 1:
            run.outcomeType = g_MemoryMatchMinigame.m_OutcomeType;
            run.chosen = g_MemoryMatchMinigame.m_PrizeCard;
            run.cardCount = g_MemoryMatchMinigame.m_CardCount;
            break;
        case 2:
            run.outcomeType = g_RouletteMinigame.m_OutcomeType;
            run.chosen = g_RouletteMinigame.m_Wheel.selected;
            run.cardCount = g_RouletteMinigame.m_Wheel.segmentCount;
            break;
        default:
            run.outcomeType = g_WhackBomboMinigame.m_OutcomeType;
            run.chosen = g_WhackBomboMinigame.m_Score;
            run.cardCount = g_WhackBomboMinigame.m_Mistakes;
            break;
        }
        run.hash = Match_ComputeSharedStateHash();
        run.held = Match_CountHeldGameMessages();
        return run;
    }

    // The seat's machine decides its card shuffle; the peer keeps what it sends on the seat's
    // (a client) or the host's member (a host) channel.
    SRun Decide(bool host, int player)
    {
        Machine(host, player, true);
        const int senderIndex = host ? g_HostMemberIndex : player;
        Evt_StartMinigameLaunchWithGame(player, 12, GetParam());
        SRun run;
        for (; run.frames < kFrameLimit; ++run.frames) {
            Frame();
            for (SGamePacket packet{}; peer->Receive(senderIndex, kMinigameLaunchChannel, packet);)
                run.sent.push_back({run.frames, packet});
            if (run.frames > 0 && Over())
                break;
        }
        return Finish(run);
    }

    // The other machine: the peer sends what the deciding one sent, at the frames it sent it,
    // over the link; an intruder first sends a pick of its own on the same channel.
    // With `sendOnly` the peer sends that many of the packets and then leaves: once the game
    // has waited `silentFrames` for the rest, the host hands the seat to its computer, as it
    // does with a member gone silent.
    SRun Replay(bool host, int player, const SRun& decided, const SLinkConditions& link, size_t sendOnly = SIZE_MAX,
                int silentFrames = 0)
    {
        Machine(host, player, false);
        const uint64_t self = Net_GetSteamServices()->GetUserId();
        SteamTest_Core()->SetLinkConditions(peer->Id(), self, link);
        const int senderIndex = host ? player : g_HostMemberIndex;
        Evt_StartMinigameLaunch(player, 12);
        SRun run;
        // Messages an earlier test's session left held go first (a read drops them).
        SGamePacket none{};
        Match_ReceiveGameMessageOfKind(player, none, kMinigameMessageChannel, -2);
        const size_t heldBefore = Match_CountHeldGameMessages();
        size_t next = 0;
        uint16_t sequence = 0;
        for (; run.frames < kFrameLimit; ++run.frames) {
            if (run.frames == 0) {
                intruder->Send(self, IntruderPacket(), senderIndex, kMinigameMessageChannel, Session(), 0);
                // A message of another kind on the same channel ahead of the game's: it waits
                // for its own reader, neither the launcher nor the shuffle takes it.
                peer->Send(self, Match_MakeGameMessage(43), senderIndex, kMinigameMessageChannel, Session(), sequence++);
            }
            const size_t sent = std::min(sendOnly, decided.sent.size());
            for (; next < sent && decided.sent[next].frame <= run.frames; ++next)
                peer->Send(self, decided.sent[next].packet, senderIndex, kMinigameLaunchChannel, Session(), sequence++);
            if (next == sent && sent < decided.sent.size() && --silentFrames == 0)
                P(player).controllerKind = kControllerLocalCpu;
            Frame();
            if (run.frames > 0 && next == sent && Over())
                break;
        }
        run = Finish(run);
        run.held -= heldBefore;
        return run;
    }

    static uint16_t Session() { return uint16_t(kSessionBase + GetParam()); }

    // A message of the game's own kind from a member whose seat it is not.
    SGamePacket IntruderPacket() const
    {
        switch (GetParam()) {
        case 1: return Evt_EncodeMemoryMatchMessage({0, 0, 1});
        case 2: return Evt_EncodeRouletteMessage({10.0f, 5});
        default: return Evt_EncodeWhackMessage({20000, 0, 0, 2500, 0, 0, 1});
        }
    }

    std::unique_ptr<testsupport::CMessagePeer> peer, intruder;
};

int32_t KindOf(int game)
{
    return game == 1 ? kMemoryMatchMessageKind : game == 2 ? kRouletteMessageKind : kWhackMessageKind;
}

void ExpectSameGame(const SRun& decided, const SRun& replayed)
{
    ASSERT_LT(decided.frames, kFrameLimit) << "the deciding machine's game did not end";
    ASSERT_LT(replayed.frames, kFrameLimit) << "the replaying machine's game did not end";
    ASSERT_GE(decided.sent.size(), 3u) << "the launch and the game's own messages";
    EXPECT_EQ(Match_GetMessageKind(decided.sent.front().packet), kMinigameLaunchKind);
    EXPECT_GE(decided.outcomeType, 0);
    EXPECT_EQ(replayed.cardCount, decided.cardCount);
    EXPECT_EQ(replayed.chosen, decided.chosen);
    EXPECT_EQ(replayed.outcomeType, decided.outcomeType);
    EXPECT_EQ(replayed.hash, decided.hash);
    EXPECT_EQ(replayed.held, 1u);
}

size_t Count(const std::string& text, const std::string& line)
{
    size_t n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++n;
    return n;
}

SLinkConditions BadLink()
{
    SLinkConditions bad;
    bad.lossPercent = 25;
    bad.delayMs = 200;
    bad.jitterMs = 120;
    bad.resendMs = 150;
    return bad;
}

TEST_P(MinigameGamesOnline, ARemoteSeatsMessagesDriveTheHostsGame)
{
    size_t runs = 0;
    for (const SLinkConditions& link : {SLinkConditions(), BadLink()}) {
        SCOPED_TRACE(link.lossPercent ? "lossy, slow link" : "clean link");
        ++runs;
        const SRun client = Decide(false, 1);
        for (size_t i = 1; i < client.sent.size(); ++i)
            EXPECT_EQ(Match_GetMessageKind(client.sent[i].packet), KindOf(GetParam()));
        const SRun host = Replay(true, 1, client, link);
        ExpectSameGame(client, host);
        const std::string refused = "Refused game packet type " + std::to_string(KindOf(GetParam())) +
                                    " on channel 351 (session " + std::to_string(Session()) + ", sender slot 1)";
        EXPECT_EQ(Count(Log(), refused), runs) << Log();
    }
}

TEST_P(MinigameGamesOnline, TheHostsOwnGameIsReplayedOnAClient)
{
    for (const SLinkConditions& link : {SLinkConditions(), BadLink()}) {
        SCOPED_TRACE(link.lossPercent ? "lossy, slow link" : "clean link");
        const SRun host = Decide(true, 0);
        const SRun client = Replay(false, 0, host, link);
        ExpectSameGame(host, client);
    }
}

TEST_P(MinigameGamesOnline, ASeatLeftMidGameIsPlayedOnByTheHostsComputer)
{
    const SRun client = Decide(false, 1);
    ASSERT_GE(client.sent.size(), 3u);
    // The launch and the game's first message came; the member leaves. The game waits for it
    // without a limit until the seat is handed over.
    const SRun host = Replay(true, 1, client, SLinkConditions(), 2, 30 * 60);
    ASSERT_LT(host.frames, kFrameLimit) << "the host's game did not end";
    EXPECT_GE(host.frames, 30 * 60);
    EXPECT_GE(host.outcomeType, 0) << "an outcome was applied";
}

INSTANTIATE_TEST_SUITE_P(Games, MinigameGamesOnline, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 1 ? std::string("MemoryMatch")
                                    : info.param == 2 ? std::string("Roulette")
                                                      : std::string("BarrelWhack");
                         });

} // namespace
