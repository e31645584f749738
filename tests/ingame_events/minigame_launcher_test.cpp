// The minigame launcher: the encounter chance, who may get an encounter, when the game opens on
// the deciding machine and on a receiver, and the launch message both ways.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "engine/debug_log.h"
#include "engine/random.h"
#include "ingame_events/match_minigames.h"
#include "ingame_events/minigame_launch_message.h"
#include "ingame_events/minigame_launcher.h"
#include "ingame_events/minigame_card_shuffle.h"
#include "ingame_events/minigame_memory_match.h"
#include "ingame_events/minigame_roulette.h"
#include "ingame_events/minigame_whack.h"
#include "match/event_dispatch.h"
#include "match/minigame_calls.h"
#include "match/state/online_session.h"
#include "shell/seasonal_events.h"
#include "tests/match/match_test_support.h"
#include "tests/support/match_services.h"
#include "tests/support/message_peer.h"
#include "tests/support/online_session.h"
#include "tests/support/test_paths.h"

namespace {

class Launcher : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        testsupport::InstallEventMatchServices();
        // Each test logs to its own directory, and the file is emptied first, so Log() cannot find
        // lines from another test or an earlier run.
        g_LogFilePath = testsupport::ScratchDir(testsupport::CurrentTestName()) + "/match.log";
        std::ofstream(g_LogFilePath, std::ios::trunc).close();
        Season_SetStubEvent(2, &spring);
    }
    void TearDown() override
    {
        // The stub event points at the fixture's own member, so it is taken out before the fixture
        // is destroyed. The running minigame is aborted and its pointer cleared too, since both
        // are globals that would reach the next test.
        Season_SetStubEvent(2, nullptr);
        Evt_AbortMatchMinigames();
        g_MatchState.currentMinigame = nullptr;
        peer.reset();
        g_LobbyMembers.clear();
        g_HostMemberIndex = -1;
        g_LogFilePath.clear();
        MatchTest::TearDown();
    }
    std::string Log()
    {
        std::ifstream in(g_LogFilePath);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Updates until the launch is over (at most `limit`); the number of the update that ended it.
    int RunLaunch(int limit = 400, const std::function<void(int)>& before = {})
    {
        // The callback runs just before update n, so a message sent there can be read by that same
        // update. The result is -1 if the launch is still active after the limit.
        for (int n = 1; n <= limit; ++n) {
            if (before)
                before(n);
            Evt_UpdateMinigameLaunch();
            if (!Evt_IsMinigameLaunchActive())
                return n;
        }
        return -1;
    }
    // This machine hosts, player 1 plays on the peer's machine.
    void Online()
    {
        peer = std::make_unique<testsupport::CMessagePeer>(612, "Peer");
        testsupport::HostSessionWithPeer(0x3131, peer->Id());
        // With player 1 remote, a launch for that player makes this machine a receiver that waits
        // for the peer's choice instead of choosing itself.
        P(1).controllerKind = kControllerRemoteHuman;
    }
    void PeerSends(const SMinigameLaunchMessage& m)
    {
        // The message travels through the peer's real send path to this machine, so the launcher's
        // own receiving is tested along with the decoding.
        SGamePacket packet{};
        Evt_EncodeMinigameLaunch(m, packet);
        ASSERT_TRUE(peer->Send(g_LobbyMembers[0].steamId, packet, 1, kMinigameLaunchChannel, g_SessionId, 0));
    }
    CQZAEvent_Spring2018 spring;
    std::unique_ptr<testsupport::CMessagePeer> peer;
};

TEST_F(Launcher, EncounterChanceTable)
{
    struct SCase {
        int32_t partChance, percent;
    };
    // The chance never falls below 5 % or rises above 80 %, even for negative or huge part
    // chances. In between it moves in steps: 95 and 99 both give 75, and 100 gives 80.
    for (const SCase& c : {SCase{0, 5}, SCase{-40, 5}, SCase{29, 5}, SCase{47, 25}, SCase{95, 75}, SCase{99, 75},
                           SCase{100, 80}, SCase{5000, 80}})
        EXPECT_EQ(Evt_MinigameEncounterChance(c.partChance), c.percent) << c.partChance;
}

TEST_F(Launcher, OnlyALocalPersonInTheSpringModeMeetsAMissingPart)
{
    struct SCase {
        const char* what;
        int32_t mode, controller;
        int64_t partsFound;
        bool anyOpponent;
    };
    // Found parts are bits: 0b0011 means parts 0 and 1 are found, so only 2 or 3 may appear as the
    // opponent. Each other row changes one condition that alone must rule the encounter out.
    const SCase cases[] = {
        {"local person, spring mode", 2, kControllerLocalHuman, 0b0011, true},
        {"computer player", 2, kControllerLocalCpu, 0, false},
        {"standard mode", 0, kControllerLocalHuman, 0, false},
        {"all four parts found", 2, kControllerLocalHuman, 0b1111, false},
    };
    spring.words[0] = 1000; // the chance caps at 80 %
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        g_GameMode = c.mode;
        P(0).controllerKind = c.controller;
        spring.words[2] = c.partsFound;
        bool any = false;
        // At 80 % a launch, forty launches without any opponent are practically impossible, so the
        // first row does not fail by chance. The other rows must give none in all forty.
        for (int run = 0; run < 40; ++run) {
            // Every run starts a new launch over the unfinished one, and a single update is enough
            // for the opponent to be chosen.
            Evt_StartMinigameLaunchWithGame(0, P(0).panel, 1);
            Evt_UpdateMinigameLaunch();
            const int32_t opponent = g_MinigameLaunch.opponent;
            if (opponent != -1) {
                any = true;
                EXPECT_TRUE(opponent == 2 || opponent == 3) << "a part not found yet: " << opponent;
            }
        }
        EXPECT_EQ(any, c.anyOpponent);
    }
    g_GameMode = 0;
}

TEST_F(Launcher, TheDecidingMachineOpensTheGameOnThe102ndUpdateAndSendsTheChoice)
{
    P(0).panel = P(0).nextPanel = 6;
    SPlayerEvent e;
    e.player = 0;
    e.kind = 36;
    e.param[0] = 0;
    e.param[1] = 5;
    // The event carries the panel it was queued for in param[1]. The player stands on 6, so an
    // event for 5 is out of date and must not start a launch.
    EXPECT_FALSE(Match_StartQueuedPlayerEvent(e)) << "the player no longer stands on panel 5";
    EXPECT_FALSE(Evt_IsMinigameLaunchActive());
    e.param[1] = 6;
    ASSERT_TRUE(Match_StartQueuedPlayerEvent(e));
    ASSERT_TRUE(Evt_IsMinigameLaunchActive());
    // Set after the launch has started but before its first update, so the choice that follows
    // uses it.
    g_MinigameLaunch.forcedGame = 0; // the card shuffle, the one game built
    EXPECT_EQ(RunLaunch(), 102);
    // The counter stands at 101 when the 102nd update opens the game.
    EXPECT_EQ(g_MinigameLaunch.frames, 101);
    EXPECT_EQ(g_MatchState.currentMinigame, static_cast<CMinigame_Base*>(&g_CardShuffleMinigame));
    EXPECT_EQ(g_CardShuffleMinigame.m_Player, 0);
    EXPECT_EQ(g_CardShuffleMinigame.m_Panel, 6);
    EXPECT_EQ(g_CardShuffleMinigame.m_HandCardIndex, -1) << "an empty hand";
    EXPECT_GE(g_CardShuffleMinigame.m_BombCount, 1);
    EXPECT_LE(g_CardShuffleMinigame.m_BombCount, 4);

    ASSERT_EQ(g_LastSentGameMessage.channel, kMinigameLaunchChannel);
    SMinigameLaunchMessage sent;
    ASSERT_EQ(Evt_DecodeMinigameLaunch(g_LastSentGameMessage.packet, sent), MinigameLaunchAccepted);
    EXPECT_EQ(sent.game, 0);
    // The seed, destination and card sent must be the ones used here, or the receiver would play a
    // different game from this machine.
    EXPECT_EQ(sent.seed, g_MinigameLaunch.seed);
    EXPECT_EQ(sent.destination, g_MinigameLaunch.destination);
    EXPECT_EQ(sent.hyperCard, g_MinigameLaunch.hyperCard);
    EXPECT_NE(Log().find("Minigame shown: game 0 for player 0"), std::string::npos) << Log();

    // A player index above 3 is refused.
    e.player = e.param[0] = 4;
    // Valid players are 0 to 3, so 4 is the first index past the end. Both the event's player and
    // its parameter are set to it.
    EXPECT_FALSE(Match_StartQueuedPlayerEvent(e));
}

TEST_F(Launcher, AReceiverOpensOnThe52ndUpdateOrWhenTheMessageArrives)
{
    Online();
    struct SCase {
        int arrives, opens;
    };
    // An early message does not shorten the wait: arriving before update 1, 30 or 52, it opens the
    // game on 52. Once the wait is over, a late one opens it in the update that reads it, as with
    // 70.
    for (const SCase& c : {SCase{1, 52}, SCase{30, 52}, SCase{52, 52}, SCase{70, 70}}) {
        SCOPED_TRACE(testing::Message() << "message before update " << c.arrives);
        Evt_StartMinigameLaunch(1, P(1).panel);
        const int ended = RunLaunch(200, [&](int n) {
            if (n == c.arrives)
                PeerSends({0, 0x1234, -1, 3, 0});
        });
        EXPECT_EQ(ended, c.opens);
        EXPECT_EQ(g_MinigameLaunch.seed, 0x1234);
        EXPECT_EQ(g_MinigameLaunch.destination, 3);
        EXPECT_EQ(g_MatchState.currentMinigame, static_cast<CMinigame_Base*>(&g_CardShuffleMinigame));
        // Cleared so that the next case has to open the game itself and cannot pass on this one's
        // pointer.
        g_MatchState.currentMinigame = nullptr;
    }
}

TEST_F(Launcher, AReceiverWaitsPastAGameAbove3AndOpensTheGameOfTheNextMessage)
{
    Online();
    Evt_StartMinigameLaunch(1, P(1).panel);
    PeerSends({9, 1, -1, 3, 0});
    // 80 updates go well past the 52nd, where a usable message would have opened the game, so a
    // launch still active shows that the refused one was not counted.
    for (int n = 0; n < 80; ++n)
        Evt_UpdateMinigameLaunch();
    EXPECT_TRUE(Evt_IsMinigameLaunchActive()) << "still waiting";
    EXPECT_NE(Log().find("refused a launch message with game 9"), std::string::npos) << Log();
    // The refusal leaves the launch waiting, so a later valid message can still complete it.
    PeerSends({2, 1, -1, 3, 0}); // the roulette
    for (int n = 0; n < 300 && Evt_IsMinigameLaunchActive(); ++n)
        Evt_UpdateMinigameLaunch();
    EXPECT_FALSE(Evt_IsMinigameLaunchActive());
    EXPECT_EQ(g_MatchState.currentMinigame, static_cast<CMinigame_Base*>(&g_RouletteMinigame));
    g_MatchState.currentMinigame = nullptr;
}

TEST_F(Launcher, TheMatchResetEndsAWaitingLaunch)
{
    Evt_StartMinigameLaunch(0, 0);
    // Match_RunMinigameLaunch returns true while a launch is waiting, so the false after the reset
    // shows that the turn no longer waits for it.
    ASSERT_TRUE(Match_RunMinigameLaunch());
    Match_ResetTurnState();
    EXPECT_FALSE(Evt_IsMinigameLaunchActive());
    EXPECT_FALSE(Match_RunMinigameLaunch());
}

} // namespace
