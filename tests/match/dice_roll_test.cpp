// The dice overlay: the number of dice and their faces from the roller's statuses, held cards and
// board events; when computers, auto-play and humans roll; when the total shows and the overlay
// closes.
#include <gtest/gtest.h>

#include "match/state/player_event.h"
#include "rules/dice_roll.h"
#include "rules/field_effects.h"
#include "tests/match/match_test_support.h"

namespace {

using matchtest::Effect;

class DiceRoll : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        P(1).controllerKind = kControllerLocalCpu;
    }
    // Opens the roll and lets the computer throw it; the dice and total of the throw.
    void Throw(int32_t kind)
    {
        // The loop ends when the state leaves 100 or when the roll was never opened. Its limit of
        // 40 is above the 32 updates a computer needs, and it keeps a roll that never comes from
        // hanging the test.
        Rule_StartDiceRoll(1, kind);
        for (int i = 0; i < 40 && g_DiceRoll.active && g_DiceRoll.state == 100; ++i)
            Rule_UpdateDiceRoll();
    }
    std::vector<int32_t> Faces()
    {
        // Only the first diceCount entries belong to this throw, so the rest of the array is not
        // looked at.
        return std::vector<int32_t>(g_DiceRoll.dieValue, g_DiceRoll.dieValue + g_DiceRoll.diceCount);
    }
};

// One row of the status table. maxFace is not consulted when a face is forced, which is why the
// forced 7 can stand beside a maxFace of 6.
struct SDiceCase {
    const char* name;
    std::vector<SStatusEffect> statuses;
    int32_t kind;
    int dice;           // expected number of dice
    int32_t forcedFace; // -1: faces roll freely
    int maxFace;        // the largest face a free die may show
};

// The order of the statuses matters, since they are applied one after the other: the later of two
// forced faces wins, and 2530 sets three dice whatever came before it. Doublings go 1, 2, 4 and
// stop there, so a doubling after 2530 gives 4 and not 6.
TEST_F(DiceRoll, StatusesSetTheDiceAndFaces)
{
    const SDiceCase cases[] = {
        {"a later 126 wins over 105", {Effect(105), Effect(126)}, kRollMove, 1, 5, 6},
        {"a later 105 wins over 126", {Effect(126), Effect(105)}, kRollMove, 1, 6, 6},
        {"124 forces 1 in the revival roll too", {Effect(124)}, kRollRevival, 1, 1, 6},
        {"2537 forces a 7", {Effect(2537)}, kRollStarGain, 1, 7, 6},
        {"1001 only in movement rolls", {Effect(1001)}, kRollStarLoss, 1, -1, 6},
        {"3006 limits movement dice to 1..3", {Effect(3006)}, kRollMove, 1, -1, 3},
        {"3006 leaves other rolls alone", {Effect(3006)}, kRollStarGain, 1, -1, 6},
        {"2538 limits every roll to 1..3", {Effect(2538)}, kRollRevival, 1, -1, 3},
        {"a forced face overrides 2538", {Effect(2538), Effect(105)}, kRollMove, 1, 6, 6},
        {"two doublings give four dice", {Effect(103), Effect(150)}, kRollMove, 4, -1, 6},
        {"a third doubling still gives four", {Effect(103), Effect(150), Effect(1104)}, kRollMove, 4, -1, 6},
        {"150 doubles only movement rolls", {Effect(150)}, kRollStarGain, 1, -1, 6},
        {"2530 sets three after a doubling", {Effect(103), Effect(2530)}, kRollMove, 3, -1, 6},
        {"a doubling after 2530 caps at four", {Effect(2530), Effect(103)}, kRollMove, 4, -1, 6},
        {"two dice of the star loss", {}, kRollStarLossTwoDice, 2, -1, 6},
    };
    for (const SDiceCase& c : cases) {
        P(1).statusEffects = c.statuses;
        Throw(c.kind);
        EXPECT_EQ(g_DiceRoll.diceCount, c.dice) << c.name;
        EXPECT_EQ(g_DiceRoll.forcedFace, c.forcedFace) << c.name;
        int32_t sum = 0;
        for (int32_t f : Faces()) {
            sum += f;
            // A forced face has to show on each die of the throw; free dice are only checked for
            // their range, because their values are random.
            if (c.forcedFace > 0)
                EXPECT_EQ(f, c.forcedFace) << c.name;
            else
                EXPECT_TRUE(f >= 1 && f <= c.maxFace) << c.name << ": " << f;
        }
        EXPECT_EQ(g_DiceRoll.total, std::max(1, sum + g_DiceRoll.modifier)) << c.name;
    }
    // Reads the roll left by the last row of the table, so the row with two dice of the star loss
    // has to stay last.
    EXPECT_EQ(g_DiceRoll.rollKind, kRollStarLoss) << "two dice of the star loss keep kind 5";
}

// The forced faces make the totals exact: 105 gives a 6, less 3 is 3, while 124 gives a 1, less 3
// is -2, which is raised to 1.
TEST_F(DiceRoll, ModifiersOfMovementRollsNeverTakeTheTotalBelowOne)
{
    P(1).statusEffects = {Effect(105), Effect(764)};
    Throw(kRollMove);
    EXPECT_EQ(g_DiceRoll.modifier, -3);
    EXPECT_EQ(g_DiceRoll.total, 3);
    P(1).statusEffects = {Effect(124), Effect(764)};
    Throw(kRollMove);
    EXPECT_EQ(g_DiceRoll.total, 1) << "a 1 less three";
    P(1).statusEffects = {Effect(124), Effect(3502, 99, 4), Effect(2584)};
    P(1).hand = {SHandCard{1031, 0, 1}};
    Throw(kRollMove);
    EXPECT_EQ(g_DiceRoll.modifier, 7) << "one held 1031, four stacks of 3502, 2584";
    // The statuses and the hand are still those of the throw before, so only the kind of roll can
    // account for the modifier of 0.
    Throw(kRollStarGain);
    EXPECT_EQ(g_DiceRoll.modifier, 0) << "movement rolls only";
    g_ActiveBoardEvents = {{11, 1}};
    P(1).statusEffects.clear();
    Throw(kRollMove);
    EXPECT_EQ(g_DiceRoll.diceCount, 2) << "board event 11 doubles the movement dice";
}

// Neither status opens the overlay. 145 leaves a total of 0 and queues event 63 for the roller;
// 2540 sets chainCount to 5 and takes the hit points from 2 to 4.
TEST_F(DiceRoll, StatusesThatReplaceTheRoll)
{
    P(1).statusEffects = {Effect(145)};
    Rule_StartDiceRoll(1, kRollMove);
    EXPECT_EQ(g_DiceRoll.active, 0);
    EXPECT_EQ(g_DiceRoll.total, 0);
    // An ASSERT, because calling back() on an empty queue is undefined.
    ASSERT_FALSE(g_PlayerEventQueue.empty());
    EXPECT_EQ(g_PlayerEventQueue.back().kind, 63);
    EXPECT_EQ(g_PlayerEventQueue.back().player, 1);

    P(1).statusEffects = {Effect(2540)};
    P(1).hp = 2;
    Rule_StartDiceRoll(1, kRollStarGain);
    EXPECT_EQ(g_DiceRoll.active, 0);
    EXPECT_EQ(P(1).chainCount, 5);
    EXPECT_EQ(P(1).hp, 4);
}

TEST_F(DiceRoll, WhoRollsWhenAndWhenTheTotalShowsAndTheOverlayCloses)
{
    // Player 1 is the computer set up by the fixture. Its roll waits in state 100, and the update
    // that throws the dice is counted too.
    Rule_StartDiceRoll(1, kRollMove);
    int updates = 0;
    while (g_DiceRoll.state == 100) {
        Rule_UpdateDiceRoll();
        ++updates;
    }
    EXPECT_EQ(updates, 32) << "a computer rolls once the counter exceeds 30";

    P(0).autoPlay = 1;
    Rule_StartDiceRoll(0, kRollMove);
    Rule_UpdateDiceRoll();
    EXPECT_EQ(g_DiceRoll.state, 200) << "auto-play rolls at once";
    P(0).autoPlay = 0;
    // Opening the roll again puts the state back to 100, so the click is tested from the start and
    // not after the auto-play throw.
    Rule_StartDiceRoll(0, kRollMove);
    Rule_UpdateDiceRoll();
    EXPECT_EQ(g_DiceRoll.state, 100) << "a human waits for the click";
    g_MatchInput.leftButton = INPUT_PRESSED;
    Rule_UpdateDiceRoll();
    EXPECT_EQ(g_DiceRoll.state, 200);
    // The button is let go so that the updates below run without any input and the overlay has to
    // close by itself.
    g_MatchInput.leftButton = INPUT_UP;

    int shownAt = -1, closedAt = -1;
    // The throw has already happened in the update with the click, so u counts the updates after
    // it. The limit of 250 leaves room beyond the expected 201 and ends the loop if the overlay
    // stays open.
    for (int u = 1; u <= 250 && g_DiceRoll.active; ++u) {
        Rule_UpdateDiceRoll();
        if (shownAt < 0 && g_DiceRoll.reveal == 0)
            shownAt = u;
        if (!g_DiceRoll.active)
            closedAt = u;
    }
    EXPECT_GE(shownAt, 51) << "the total shows from the 51st update of the throw on";
    EXPECT_EQ(closedAt, 201);
    for (int i = 0; i < g_DiceRoll.diceCount; ++i) {
        EXPECT_GE(g_DiceRoll.dice[i].bounces, 2);
        // Faces count from 0 and die values from 1, so a die that shows 6 rests on face 5.
        EXPECT_EQ(g_DiceRoll.dice[i].face, g_DiceRoll.dieValue[i] - 1) << "the die rests on its face";
    }
}

// With the second argument set, 1 to 3 become 1 and 4 to 6 become 6; with 0 the die keeps its
// value.
TEST(DicePolarize, AllOrNothing)
{
    const int32_t faces[6] = {1, 2, 3, 4, 5, 6};
    const int32_t polar[6] = {1, 1, 1, 6, 6, 6};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Rule_PolarizeDie(faces[i], 1), polar[i]);
        EXPECT_EQ(Rule_PolarizeDie(faces[i], 0), faces[i]);
    }
}

} // namespace
