// Unit motions: how long they run, what the evaluation gives the sprite, and the slide on ice.
#include <gtest/gtest.h>

#include <cmath>

#include "match/state/unit_motions.h"
#include "tests/match/board_sketch.h"
#include "tests/match/match_test_support.h"

namespace {

// Starts motions on player 1, steps them update by update and looks at what a sprite would be
// given. Match_SetPlayerMotion sets the kind and the duration, Match_UpdatePlayerMotions moves the
// motion on and may end it, and Match_EvalPlayerMotion turns its progress into pose, angle, flip,
// offset and colour, returning false when there is nothing to show.
constexpr float kPi = 3.14159265358979f;

class UnitMotions : public matchtest::MatchTest {
protected:
    // The defaults are marks: the evaluation gets these fields by reference, so a pose still at -1
    // or an offset still at 9 afterwards was not written by that kind of motion.
    struct SEval {
        bool running = false;
        int32_t pose = -1;
        float angle = -1.0f;
        float flip = 1.0f;
        SVector3 offset = Board_Vector(9.0f, 9.0f, 9.0f);
        float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    };
    SEval Eval(int player)
    {
        SEval e;
        e.running = Match_EvalPlayerMotion(player, e.pose, e.angle, e.flip, e.offset, e.colour);
        return e;
    }
    void Run(int updates)
    {
        for (int i = 0; i < updates; ++i)
            Match_UpdatePlayerMotions();
    }
};

TEST_F(UnitMotions, TheDefaultDurationLastsOneHundredAndOneUpdates)
{
    Match_SetPlayerMotion(1, 1, -1, 1.0f, 1.0f, 1.0f, 1.0f);
    Run(101);
    EXPECT_EQ(P(1).motionActive, 1);
    Run(1);
    EXPECT_EQ(P(1).motionActive, 0);
    EXPECT_FALSE(Eval(1).running);

    // The duration of 5 does not count for this kind; it is still active after 500 updates.
    Match_SetPlayerMotion(1, 6, 5, 1.0f, 1.0f, 1.0f, 1.0f);
    Run(500);
    EXPECT_EQ(P(1).motionActive, 1) << "kind 6 runs until it is replaced";
    Match_SetPlayerMotion(1, 27, -1, 1.0f, 1.0f, 1.0f, 1.0f);
    Run(300);
    EXPECT_EQ(P(1).motionActive, 1) << "a kind outside 1..26 stays active";
    EXPECT_FALSE(Eval(1).running) << "but means nothing";
    Match_SetPlayerMotion(17, 1, -1, 1.0f, 1.0f, 1.0f, 1.0f); // no such player: nothing
}

TEST_F(UnitMotions, TheEvaluationTurnsPosesAndTints)
{
    struct SRow {
        int32_t kind;
        int updates;
        int32_t pose;
        float angle;
    };
    // For kind 1, 24 updates give 4.8, which is 0.2 each; 40 would give 8, but the angle stops at
    // a full turn, about 6.28.
    const SRow rows[] = {
        {1, 0, 0, 0.0f},          {1, 24, 3, 4.8f},         {1, 40, 3, 2.0f * kPi},
        {3, 5, 0, 2.0f * kPi / 4.0f}, {4, 20, 5, 2.0f * kPi}, {11, 25, 1, 2.0f * kPi / 4.0f},
        {13, 60, 3, 2.0f * kPi / 5.0f},
    };
    for (const SRow& r : rows) {
        Match_SetPlayerMotion(1, r.kind, 1000, 1.0f, 1.0f, 1.0f, 1.0f);
        Run(r.updates);
        const SEval e = Eval(1);
        ASSERT_TRUE(e.running) << r.kind;
        EXPECT_EQ(e.pose, r.pose) << "kind " << r.kind << " after " << r.updates;
        EXPECT_NEAR(e.angle, r.angle, 1e-4) << "kind " << r.kind << " after " << r.updates;
        EXPECT_EQ(e.flip, 0.0f) << r.kind;
        EXPECT_FLOAT_EQ(e.offset.x, 9.0f) << "kind " << r.kind << " leaves the offset";
    }
    Match_SetPlayerMotion(1, 18, -1, 1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(Eval(1).flip, 1.0f) << "kind 18 keeps the caller's flip";

    // Kind 25 over 1100 updates darkens to 0.3 within 220 and holds; kind 26 over 400 lightens
    // from 0.3 within 100, its lift falling back from 20.
    const int checks25[3] = {0, 110, 220};
    const float shades25[3] = {1.0f, 0.65f, 0.3f};
    Match_SetPlayerMotion(1, 25, 1100, 1.0f, 1.0f, 1.0f, 1.0f);
    int done = 0;
    for (int k = 0; k < 3; ++k) {
        // checks25 holds totals since the start, so only the difference is run: 0, 110 and 110.
        // Halfway to 220 the shade is 1 - 0.7 / 2 = 0.65.
        Run(checks25[k] - done);
        done = checks25[k];
        EXPECT_NEAR(Eval(1).colour[1], shades25[k], 1e-4) << checks25[k];
    }
    Run(300);
    EXPECT_NEAR(Eval(1).colour[1], 0.3f, 1e-4);
    EXPECT_FLOAT_EQ(Eval(1).colour[0], 1.0f);
    Match_SetPlayerMotion(1, 26, 400, 1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_NEAR(Eval(1).colour[1], 0.3f, 1e-4);
    // 20 and not 29: the lift replaces the caller's 9 instead of being added to it.
    EXPECT_NEAR(Eval(1).offset.z, 20.0f, 1e-3);
    Run(100);
    EXPECT_NEAR(Eval(1).colour[1], 1.0f, 1e-4);
    EXPECT_NEAR(Eval(1).offset.z, 0.0f, 1e-3);
}

TEST_F(UnitMotions, TheIceSlideStopsOffTheIce)
{
    matchtest::MakeBoard({"IIo"});
    P(1).panel = 0;
    P(1).nextPanel = 1;
    // 5000 updates are far from over after 31, so the motion ends because both panels are off the
    // ice.
    Match_SetPlayerMotion(1, 19, 5000, 1.0f, 1.0f, 1.0f, 1.0f);
    Run(30);
    EXPECT_EQ(P(1).motionActive, 1);
    P(1).panel = P(1).nextPanel = 2;
    Run(1);
    EXPECT_EQ(P(1).motionActive, 0);
    EXPECT_EQ(P(1).motionKind, 0);
}

} // namespace
