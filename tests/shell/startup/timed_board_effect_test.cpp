/*
 * Runs the timed board effect through its start, update and end, using the global effect list, the
 * animation setting and the field number. Board_StartFieldEffect adds the effect and sets the
 * level to -1; each Board_UpdateTimedBoardEffects then advances or drops it. The level is a
 * separate global that outlives the list entry, so the tests check both.
 */
#include <gtest/gtest.h>

#include "match/state/timed_board_effect.h"
#include "engine/random.h"
#include "tests/board/board_test_support.h"

namespace {

using boardtest::BoardTest;

class TimedEffect : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        g_TimedBoardEffects.clear();
        g_MatchFieldNumber = kTrainingFieldNumber;
        // The function returns a reference, so the level can be assigned through the call.
        Board_TimedEffectLevel() = 0.0f;
    }
};

TEST_F(TimedEffect, NothingStartsWithAnimationsOffOrForOtherKinds)
{
    g_Settings.backgroundAnimation = 0;
    Board_StartFieldEffect(1);
    EXPECT_TRUE(g_TimedBoardEffects.empty());
    EXPECT_FLOAT_EQ(Board_TimedEffectLevel(), 0.0f);
    g_Settings.backgroundAnimation = 10;
    Board_StartFieldEffect(2);
    EXPECT_TRUE(g_TimedBoardEffects.empty());
}

TEST_F(TimedEffect, StartingTwiceLeavesOneFreshEffect)
{
    Board_StartFieldEffect(1);
    // Moves time and level on, so that the second start has something to reset.
    Board_UpdateTimedBoardEffects();
    Board_StartFieldEffect(1);
    ASSERT_EQ(g_TimedBoardEffects.size(), 1u);
    EXPECT_FLOAT_EQ(g_TimedBoardEffects[0].time, 0.0f);
    EXPECT_FLOAT_EQ(Board_TimedEffectLevel(), -1.0f);
}

TEST_F(TimedEffect, OnAnotherFieldItIsDroppedAtOnce)
{
    g_MatchFieldNumber = 3;
    Board_StartFieldEffect(1);
    Board_UpdateTimedBoardEffects();
    EXPECT_TRUE(g_TimedBoardEffects.empty());
    // Dropping leaves the level at its start value; only a completed run brings it to 0.
    EXPECT_FLOAT_EQ(Board_TimedEffectLevel(), -1.0f);
}

TEST_F(TimedEffect, AFullRunRisesFallsRisesAndEndsAtZero)
{
    g_Random.Seed(3u);
    Board_StartFieldEffect(1);
    // Lies below the starting level of -1, so the first update replaces it.
    float peak = -2.0f;
    int updates = 0;
    // The limit stops the loop if the effect never ends, and the emptiness check then fails.
    while (!g_TimedBoardEffects.empty() && updates < 5000) {
        Board_UpdateTimedBoardEffects();
        peak = std::max(peak, Board_TimedEffectLevel());
        ++updates;
    }
    EXPECT_TRUE(g_TimedBoardEffects.empty());
    EXPECT_EQ(Board_TimedEffectLevel(), 0.0f);
    EXPECT_GE(peak, 3.0f);
    EXPECT_LT(peak, 3.2f);
}

TEST_F(TimedEffect, SwitchingAnimationsOffFreezesTimeAndLevel)
{
    Board_StartFieldEffect(1);
    for (int i = 0; i < 10; ++i)
        Board_UpdateTimedBoardEffects();
    g_Settings.backgroundAnimation = 0;
    float level = Board_TimedEffectLevel();
    float time = g_TimedBoardEffects[0].time;
    for (int i = 0; i < 10; ++i)
        Board_UpdateTimedBoardEffects();
    EXPECT_FLOAT_EQ(Board_TimedEffectLevel(), level);
    EXPECT_FLOAT_EQ(g_TimedBoardEffects[0].time, time);
}

} // namespace
