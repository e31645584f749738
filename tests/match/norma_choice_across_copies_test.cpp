// A person's choice of the next goal, on the chooser's own machine and on a machine where it
// arrives as a message: the goals tally it raises is shared state, so both copies count it alike.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "match/norma_check.h"
#include "match/state/game_messages.h"
#include "match/state/game_packet.h"
#include "match/state/match_state.h"
#include "match/state/norma_goals.h"
#include "match/state/online_session.h"
#include "shell/base/display_state.h"
#include "tests/match/match_test_support.h"
#include "tests/support/message_peer.h"
#include "tests/support/online_session.h"

namespace {

constexpr uint16_t kSession = 0x4646;

class NormaChoiceAcrossCopies : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        peer = std::make_unique<testsupport::CMessagePeer>(614, "Peer");
        testsupport::HostSessionWithPeer(kSession, peer->Id());
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
        g_GoalLevel = 5;
        P(1).panel = P(1).homePanel = 1;
        // Each level offers a star goal and a win goal.
        for (int i = 0; i < 5; ++i)
            g_NormaChoices[i] = {1 + i, i == 0 ? 11 : 5 + i};
    }
    void TearDown() override
    {
        SGamePacket drain{};
        while (Match_ReceiveGameMessage(1, drain, kNormaChannel)) {
        }
        g_NormaCheckSequence = SNormaCheckSequence();
        for (std::vector<int32_t>& choices : g_NormaChoices)
            choices.clear();
        peer.reset();
        g_LobbyMembers.clear();
        g_HostMemberIndex = -1;
        MatchTest::TearDown();
    }
    // Player 1 meets the first goal at home and is offered the next.
    void ReachTheChoice(int32_t controllerKind, bool autoPlay)
    {
        P(1).controllerKind = controllerKind;
        P(1).autoPlay = autoPlay ? 1 : 0;
        P(1).level = 0;
        P(1).normaType = 1;
        P(1).stars = 10;
        P(1).normaTally = 0;
        Match_OpenNormaCheckSequence(1, 1);
        for (int i = 0; i < 1000 && g_NormaCheckSequence.state != 200; ++i)
            Match_UpdateNormaCheckSequence();
        ASSERT_EQ(g_NormaCheckSequence.state, 200);
        ASSERT_EQ(P(1).level, 1);
    }
    void ArriveFromThePeer(int32_t goal)
    {
        SGamePacket m = Match_MakeGameMessage(kNormaMessageKind);
        Match_PutMessageByte(m, 8, uint8_t(goal));
        ASSERT_TRUE(peer->Send(g_LobbyMembers[0].steamId, m, 1, kNormaChannel, kSession, 0));
    }
    void RunTheChoice()
    {
        for (int i = 0; i < 1000 && g_NormaCheckSequence.state == 200; ++i)
            Match_UpdateNormaCheckSequence();
        ASSERT_EQ(g_NormaCheckSequence.state, 300);
    }
    std::unique_ptr<testsupport::CMessagePeer> peer;
};

TEST_F(NormaChoiceAcrossCopies, TheChoosersCopyAndTheOthersCountTheGoalAlike)
{
    // The chooser's own copy: a person on auto-play takes the computer's goal.
    ReachTheChoice(kControllerLocalHuman, true);
    RunTheChoice();
    const int32_t goal = P(1).normaType;
    const int32_t tally = P(1).normaTally;
    ASSERT_GT(tally, 0);
    g_NormaCheckSequence = SNormaCheckSequence();

    // Another copy, where the same choice arrives as a message.
    ReachTheChoice(kControllerRemoteHuman, false);
    ArriveFromThePeer(goal);
    RunTheChoice();
    EXPECT_EQ(P(1).normaType, goal);
    EXPECT_EQ(P(1).normaTally, tally);
}

TEST_F(NormaChoiceAcrossCopies, AnArrivingGoalCountsForAPersonOnly)
{
    ASSERT_EQ(g_NormaChoices[1].size(), 2u);
    struct SCase {
        const char* name;
        int32_t controllerKind;
        int32_t goal;
        int32_t tally;
    };
    const SCase cases[] = {
        {"a person's star goal", kControllerRemoteHuman, g_NormaChoices[1][0], 1},
        {"a person's win goal", kControllerRemoteHuman, g_NormaChoices[1][1], 2},
        {"a computer's win goal", kControllerRemoteCpu, g_NormaChoices[1][1], 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReachTheChoice(c.controllerKind, false);
        ArriveFromThePeer(c.goal);
        RunTheChoice();
        EXPECT_EQ(P(1).normaType, c.goal);
        EXPECT_EQ(P(1).normaTally, c.tally);
        g_NormaCheckSequence = SNormaCheckSequence();
    }
}

} // namespace
