// The fourteen minigame outcomes as the base applies them: what each does to the player and the
// board, the popup over the portrait, the class that sets the expressions, and the outcomes that
// find nothing to act on.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/panel_records.h"
#include "engine/random.h"
#include "ingame_events/board_event_services.h"
#include "ingame_events/minigame_outcome.h"
#include "match/presentation/presentation_calls.h"
#include "match/state/minigame_base.h"
#include "shell/seasonal_events.h"
#include "tests/match/match_test_support.h"
#include "tests/support/match_services.h"

namespace {

// The smallest game that can be created: its overrides do next to nothing, so whatever the tests
// see comes from the outcome code of the base.
class CTestGame : public CMinigame_Base {
public:
    void Start() override { m_Running = 1; }
    void Update() override {}
    void Draw() override {}
};

class Outcome : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        testsupport::InstallEventMatchServices();
        Season_SetStubEvent(2, &spring);
        P(0).panel = P(0).nextPanel = 12;
        // Player 0 on panel 12, with destination 18, hyper card 761 and no opponent. The warp,
        // card and bomb outcomes below take their expected values from here.
        game.Setup(0, 12, 77, 18, 761, -1);
        Match_ClearPresentationCalls();
    }
    void TearDown() override
    {
        Season_SetStubEvent(2, nullptr);
        MatchTest::TearDown();
    }
    // Applies the type with its class; the popup it showed (kind, value).
    std::pair<int32_t, int32_t> Apply(int32_t type)
    {
        // Earlier calls are cleared so that the popup counted below can only come from this
        // outcome; each outcome must show exactly one.
        Match_ClearPresentationCalls();
        game.ApplyOutcome(type, Minigame_GetOutcomeClass(type));
        const auto popups = Match_ListPresentationCalls(EPresentationCall::Popup);
        EXPECT_EQ(popups.size(), 1u);
        EXPECT_EQ(game.GetTitleTime(), 2000.0f);
        // EXPECT does not stop the function, so an empty list has to be handled here. The -99 pair
        // matches no expected popup, and the caller's comparison fails instead of reading past the
        // end.
        return popups.empty() ? std::make_pair(-99, -99) : std::make_pair(popups[0].ints[0], popups[0].ints[1]);
    }
    bool HasStatus(int32_t card)
    {
        return std::any_of(P(0).statusEffects.begin(), P(0).statusEffects.end(),
                           [card](const SStatusEffect& s) { return s.cardId == card && s.turns == 99; });
    }
    CTestGame game;
    CQZAEvent_Spring2018 spring;
};

TEST_F(Outcome, StarsByLevel)
{
    // Six stars for each level counted from one, with the level capped at 2: level 1 gives 12,
    // level 2 gives 18 and level 4 still 18.
    for (auto [level, stars] : {std::pair{0, 6}, {1, 12}, {2, 18}, {4, 18}}) {
        SCOPED_TRACE(level);
        P(0).level = level;
        // The stars add up over the loop, so the gain is measured and not the total.
        const int32_t before = P(0).stars;
        EXPECT_EQ(Apply(1), std::make_pair(12, stars));
        EXPECT_EQ(P(0).stars - before, stars);
        EXPECT_EQ(game.m_PortraitExpression, 3);
        EXPECT_EQ(game.m_HostPose, 4);
    }
}

TEST_F(Outcome, HealingAtFullHpShowsZeroAndTurnsNeutral)
{
    P(0).hp = 3;
    EXPECT_EQ(Apply(2), std::make_pair(0, 2));
    EXPECT_EQ(P(0).hp, 5);
    EXPECT_EQ(game.m_PortraitExpression, 3);
    // Called directly to see the returned class: class 0 goes in, but healing at full HP has no
    // effect, so the neutral class 2 comes back. That is why the next Apply shows a neutral face.
    EXPECT_EQ(Evt_ApplyMinigameOutcome(game, 2, 0), 2) << "full HP now";
    EXPECT_EQ(Apply(2), std::make_pair(0, 0));
    EXPECT_EQ(game.m_PortraitExpression, 0);
    EXPECT_EQ(game.m_HostPose, 0);
}

TEST_F(Outcome, StatusesWinsDamageEncounterAndCard)
{
    struct SCase {
        int32_t type, popup, value;
        int32_t status;
    };
    // The statuses pile up on the player, so each one is looked for by its own card id.
    for (const SCase& c : {SCase{3, 14, -1, 1102}, SCase{4, 15, -1, 1103}, SCase{12, 20, -1, 1104},
                           SCase{13, 21, -1, 1105}}) {
        EXPECT_EQ(Apply(c.type), std::make_pair(c.popup, c.value)) << c.type;
        EXPECT_TRUE(HasStatus(c.status)) << c.type;
    }
    EXPECT_EQ(game.m_PortraitExpression, 0) << "13 is neutral";
    EXPECT_EQ(Apply(4).first, 15);
    EXPECT_EQ(game.m_PortraitExpression, 4);
    EXPECT_EQ(game.m_HostPose, 3);

    EXPECT_EQ(Apply(7), std::make_pair(16, 1));
    EXPECT_EQ(P(0).wins, 1);
    EXPECT_EQ(Apply(10), std::make_pair(1, 2));
    // The damage is 2 and the player had 5 HP.
    EXPECT_EQ(P(0).hp, 3);
    EXPECT_EQ(Apply(11), std::make_pair(19, -1));
    ASSERT_EQ(P(0).hand.size(), 1u);
    EXPECT_EQ(P(0).hand[0].cardId, 761);
    // Emptied first, so that the single event found below must be the one queued by outcome 5, for
    // the game's panel 12.
    g_PlayerEventQueue.clear();
    EXPECT_EQ(Apply(5), std::make_pair(13, -1));
    ASSERT_EQ(g_PlayerEventQueue.size(), 1u);
    EXPECT_EQ(g_PlayerEventQueue[0].kind, 8);
    EXPECT_EQ(g_PlayerEventQueue[0].param[0], 12);
    EXPECT_EQ(g_PlayerEventQueue[0].param[2], 1);
}

TEST_F(Outcome, TheEncounterFindsThePartForALocalPerson)
{
    spring.words[0] = 57; // the part chance
    // Bit 0 marks one part as already found, which enters into the counter's new value below.
    spring.words[2] = 0b0001;
    game.m_Opponent = 2;
    EXPECT_EQ(Apply(0).first, 24);
    EXPECT_TRUE(spring.IsSlotSet(2));
    // The counter is not held at zero: the result here is -125.
    EXPECT_EQ(spring.GetCounter(), 50 - 80 - 95) << "one part found before";
    P(0).controllerKind = kControllerLocalCpu;
    game.m_Opponent = 3;
    EXPECT_EQ(Apply(0).first, 25);
    // The encounter still shows a popup for a computer player, 25 instead of 24, but the slot
    // stays unset.
    EXPECT_FALSE(spring.IsSlotSet(3)) << "a computer player finds nothing";
}

TEST_F(Outcome, TheHandCardBombAndWarpNeedSomethingToActOn)
{
    // No hand at set-up: nothing lost, popup 7, neutral.
    EXPECT_EQ(Apply(6), std::make_pair(7, -1));
    EXPECT_EQ(game.m_PortraitExpression, 0);
    P(0).hand = {{101, 0, 1}, {102, 0, 1}, {103, 0, 1}};
    game.m_HandCardIndex = 1;
    EXPECT_EQ(Apply(6), std::make_pair(4, 1));
    EXPECT_EQ(HandIds(0), (std::vector<int32_t>{101, 103}));
    // Removing slot 1 has left two cards in slots 0 and 1, so index 2 now points past the hand.
    // The outcome must check it against the present hand and not the one at set-up.
    game.m_HandCardIndex = 2; // no longer a slot of the hand
    EXPECT_EQ(Apply(6).first, 7);

    game.m_BombCount = 3;
    EXPECT_EQ(Apply(8).first, 17);
    const SPanelBomb& bomb = g_Board.panels[12].bomb;
    EXPECT_EQ(bomb.present, 1);
    // The game's m_BombCount becomes the bomb's countdown, while the -1 in its motion is a
    // separate field set by Evt_InitPanelBombMotion.
    EXPECT_EQ(bomb.countdown, 3);
    EXPECT_EQ(bomb.motion.countdown, -1);
    EXPECT_EQ(Apply(8).first, 7) << "the panel carries a bomb already";
    game.m_Panel = 40;
    EXPECT_EQ(Apply(8).first, 7) << "no panel";

    EXPECT_EQ(Apply(9).first, 18);
    EXPECT_EQ(P(0).panel, 18);
    // Both panel fields have to move together, or the player would still be headed for the old
    // place.
    EXPECT_EQ(P(0).nextPanel, 18);
    game.m_Destination = -1; // what a message with a destination that is no panel gives
    EXPECT_EQ(Apply(9).first, 7);
    // The failed warp leaves the player where the previous one ended.
    EXPECT_EQ(P(0).panel, 18);
}

TEST_F(Outcome, TheBombMotionIsFilledInTheRecordsOrder)
{
    SPanelBombMotion m;
    // The random fields are checked by range, lower bound included and upper bound excluded, and
    // the fixed ones by value.
    Evt_InitPanelBombMotion(m);
    EXPECT_EQ(m.z, 0.0f);
    EXPECT_GE(m.radiusX, 2.0f);
    EXPECT_LT(m.radiusX, 4.0f);
    EXPECT_GE(m.radiusY, 5.0f);
    EXPECT_LT(m.radiusY, 15.0f);
    EXPECT_GE(m.frameAngle, 0.0f);
    EXPECT_LT(m.frameAngle, 360.0f);
    EXPECT_EQ(m.grow, 1);
    EXPECT_EQ(m.countdown, -1);
    EXPECT_GE(m.scale, 0.66f);
    EXPECT_LT(m.scale, 0.74f);
    EXPECT_EQ(m.alpha, 1.0f);
    // Eight draws: the next draw is the ninth of the sequence.
    const SMersenneTwister start = g_Random;
    Evt_InitPanelBombMotion(m);
    // The copy taken before the call is stepped eight times by hand. If the function drew one
    // number more or fewer, the next values would differ, and so would every later draw from the
    // shared generator.
    SMersenneTwister expected = start;
    for (int i = 0; i < 8; ++i)
        expected.Next();
    EXPECT_EQ(g_Random.Next(), expected.Next());
}

} // namespace
