// The roulette played here offline: the wheel's quotas and its encounter segment, the segment
// under the leaf, the stop of a computer and of a waiting person, the end frame after the stop,
// whole games to the outcome of the selected segment, and a machine that replays the stop and the
// final angle from the messages; the kind-47 codec's bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "ingame_events/minigame_roulette.h"
#include "ingame_events/roulette_message.h"
#include "match/state/game_messages.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"

namespace {

// One player and one game object, driven frame by frame at 16 ms. Player 0 is a local computer
// unless a test changes its controller, so by default the game needs no input to reach its end.
class RouletteGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
        g_FrameDeltaMs = 16.0f;
        g_FrameTickCount = 1000;
        g_Players.clear();
        g_Players.emplace_back();
        g_Players[0].controllerKind = kControllerLocalCpu;
        g_Players[0].hp = g_Players[0].maxHp = 10;
    }
    void TearDown() override { g_Players.clear(); }

    // An opponent of -1 means none. Tests launch the same object several times, so Setup and Start
    // must leave nothing of the previous game behind.
    void Launch(uint16_t seed, int32_t opponent = -1)
    {
        game.Setup(0, 0, seed, -1, 0, opponent);
        game.Start();
    }
    // Frames until the phase or the end; the messages sent on the way.
    std::vector<SRouletteMessage> RunTo(int32_t phase, SInputState input = SInputState())
    {
        std::vector<SRouletteMessage> sent;
        int32_t count = g_LastSentGameMessage.count;
        for (int n = 0; n < 60 * 60 && game.IsRunning() && game.m_Phase != phase; ++n) {
            // Input comes before the update, so a click acts within its own frame.
            game.HandleInput(input);
            game.Update();
            // Messages are noticed by the count changing between frames, and only the last one is
            // kept globally. The list is complete as long as a frame sends no more than one.
            if (g_LastSentGameMessage.count != count) {
                count = g_LastSentGameMessage.count;
                SRouletteMessage m;
                EXPECT_TRUE(Evt_DecodeRouletteMessage(g_LastSentGameMessage.packet, m));
                sent.push_back(m);
            }
        }
        return sent;
    }

    CMinigame_Roulette game;
};

TEST(RouletteWheel, BuildKeepsTheEncounterFirstAndTheQuotas)
{
    SRandomGenerator rng;
    for (int seed = 0; seed < 300; ++seed) {
        // Seeded once for both wheels, so the one with an opponent is built from the numbers that
        // follow the first wheel's and not from the same ones.
        Eng_SeedRandomGenerator(rng, seed);
        for (bool opponent : {false, true}) {
            CMinigame_Roulette_Wheel wheel;
            wheel.rng = &rng;
            // Runs through 5, 6, 7 and 8. A request for 7 is refused, and one for 5 builds 4
            // segments.
            const int requested = 5 + seed % 4;
            if (requested == 7) {
                EXPECT_FALSE(wheel.Build(requested, opponent));
                continue;
            }
            ASSERT_TRUE(wheel.Build(requested, opponent));
            EXPECT_EQ(wheel.segmentCount, requested == 5 ? 4 : requested);
            ASSERT_EQ(int(wheel.outcomes.size()), wheel.segmentCount);
            int bad = 0;
            for (size_t i = 0; i < wheel.outcomes.size(); ++i) {
                const int32_t o = wheel.outcomes[i];
                EXPECT_NE(o, 7);
                EXPECT_TRUE(o >= 0 && o <= 13);
                // Outcome 0 is the encounter. It must be the first segment when there is an
                // opponent, and must appear nowhere else, nor on a wheel without one.
                EXPECT_EQ(o == 0, opponent && i == 0) << "segment " << i << " seed " << seed;
                bad += Minigame_IsRouletteBadOutcome(o) && o != 10 ? 1 : 0; // 10 comes only specially
            }
            EXPECT_LE(bad, wheel.badQuota) << "seed " << seed;
        }
    }
}

TEST(RouletteWheel, TheSegmentUnderTheLeafByAngle)
{
    struct SCase {
        int segments;
        float angle;
        int selected;
    };
    // The wheel turns the segments backwards past the leaf: the index is the last one minus the
    // whole segment widths in the angle. With 4 segments of 90 degrees, 200 holds two widths, so 3
    // - 2 = 1. An angle right on a border, such as 90, already belongs to the next segment.
    for (const SCase c : {SCase{4, 0.0f, 3}, SCase{4, 45.0f, 3}, SCase{4, 90.0f, 2}, SCase{4, 359.0f, 0},
                          SCase{4, 200.0f, 1}, SCase{6, 61.0f, 4}, SCase{8, 44.0f, 7}, SCase{8, 316.0f, 0}}) {
        CMinigame_Roulette_Wheel wheel;
        wheel.segmentCount = c.segments;
        // Outcomes are one more than their index, so a result equal to the index would show that
        // the outcome was not looked up.
        for (int i = 0; i < c.segments; ++i)
            wheel.outcomes.push_back(i + 1);
        wheel.angle = c.angle;
        wheel.SelectUnderPointer();
        EXPECT_EQ(wheel.selected, c.selected) << c.segments << " segments at " << c.angle;
        EXPECT_EQ(wheel.result, c.selected + 1);
    }
}

TEST_F(RouletteGame, AComputerStopsASecondIntoTheSpinAndTheGameEndsAfterTheStop)
{
    for (uint16_t seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        Launch(seed);
        // Messages from before the spin are dropped here, so the two counted below are the stop
        // and the final angle alone.
        RunTo(ROULETTE_SPINNING);
        const float spinStart = game.m_TotalTime;
        const std::vector<SRouletteMessage> sent = RunTo(-1);
        EXPECT_FALSE(game.IsRunning());
        ASSERT_EQ(sent.size(), 2u) << "the stop and the final angle";
        // At 16 ms a frame only frame 63, at 1008 ms, fits both bounds; frame 62 is at 992.
        EXPECT_GE(game.m_StopFrame * 16, 1000);
        EXPECT_LE(game.m_StopFrame * 16, 1000 + 16);
        EXPECT_EQ(sent[0].stopFrame, game.m_StopFrame);
        // The slowing takes a fixed number of frames for each speed profile, 330 or 270, so the
        // end frame follows from the stop frame alone.
        EXPECT_EQ(game.m_EndFrame - game.m_StopFrame, game.m_SpeedProfile == 0 ? 330 : 270);
        EXPECT_GE(game.m_Wheel.selected, 0);
        EXPECT_EQ(game.m_OutcomeType, game.m_Wheel.outcomes[size_t(game.m_Wheel.selected)]);
        EXPECT_GT(spinStart, 3500.0f);
    }
}

TEST_F(RouletteGame, APersonStopsByAClickOrAtEightSeconds)
{
    g_Players[0].controllerKind = kControllerLocalHuman;
    Launch(9);
    RunTo(ROULETTE_SPINNING);
    // Nobody clicks, so the spin is stopped by its time limit. One frame less than 8000 ms is
    // allowed for the rounding to whole frames.
    RunTo(ROULETTE_SLOWING);
    EXPECT_GE(game.m_StopFrame * 16, 8000 - 16);

    Launch(9);
    RunTo(ROULETTE_SPINNING);
    // Frames 0 to 19 of the spin pass without a click, so the click's own frame is number 20.
    for (int n = 0; n < 20; ++n) {
        game.HandleInput(SInputState());
        game.Update();
    }
    SInputState click;
    click.leftButton = INPUT_PRESSED;
    game.HandleInput(click);
    game.Update();
    EXPECT_EQ(game.m_Phase, ROULETTE_SLOWING);
    EXPECT_EQ(game.m_StopFrame, 20);
}

TEST_F(RouletteGame, AReplayingMachineTakesTheStopAndTheFinalAngle)
{
    Launch(77, 2);
    RunTo(ROULETTE_SPINNING);
    const std::vector<SRouletteMessage> sent = RunTo(-1);
    ASSERT_EQ(sent.size(), 2u);
    const int32_t outcome = game.m_OutcomeType;
    EXPECT_EQ(game.m_Wheel.outcomes[0], 0) << "with an opponent the first segment is the encounter";

    // The same launch on a machine that waits for the messages: it never stops by itself.
    g_Players[0].controllerKind = kControllerRemoteCpu;
    CMinigame_Roulette replay;
    replay.Setup(0, 0, 77, -1, 0, 2);
    replay.Start();
    // 1800 frames are 28.8 s, well past both the computer's one second and a person's eight, so a
    // stop made locally would show.
    for (int n = 0; n < 60 * 30; ++n)
        replay.Update();
    EXPECT_EQ(replay.m_Phase, ROULETTE_SPINNING);
    EXPECT_EQ(replay.m_Wheel.outcomes, game.m_Wheel.outcomes) << "the same wheel from the seed";
    // What the other machine sent, as the messages would bring it.
    replay.m_Wheel.angle = sent[0].angle;
    replay.m_StopFrame = sent[0].stopFrame;
    replay.m_StopKnown = 1;
    for (int n = 0; n < 60 * 10 && replay.m_Phase != ROULETTE_RESULT; ++n) {
        // The first message only starts the slowing. The second angle is put in once, when the
        // wheel stands still, because the selected segment must come from the sender's final angle
        // and not from the one reached here.
        if (replay.m_Phase == ROULETTE_SLOWING && replay.m_Wheel.speed == 0.0f && !replay.m_FinalAngleKnown) {
            replay.m_Wheel.angle = sent[1].angle;
            replay.m_FinalAngleKnown = 1;
        }
        replay.Update();
    }
    EXPECT_EQ(replay.m_OutcomeType, outcome);
}

TEST(RouletteMessage, AnglesAreCheckedAndWrappedAndTheStopFrameClamped)
{
    struct SCase {
        float angle;
        int32_t stopFrame;
        bool usable;
        float wrapped;
        int32_t clamped;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Finite angles are brought into the range from 0 up to but not including 360: 370 becomes 10,
    // -90 becomes 270 and 360 becomes 0. The stop frame is held between 0 and 600. NaN and the
    // infinities cannot be wrapped, so those messages are refused.
    for (const SCase c : {SCase{12.5f, 63, true, 12.5f, 63}, SCase{370.0f, 700, true, 10.0f, 600},
                          SCase{-90.0f, -5, true, 270.0f, 0}, SCase{360.0f, 480, true, 0.0f, 480},
                          SCase{std::nanf(""), 1, false, 0.0f, 0}, SCase{inf, 1, false, 0.0f, 0},
                          SCase{-inf, 1, false, 0.0f, 0}}) {
        SRouletteMessage m{c.angle, c.stopFrame};
        SRouletteMessage out;
        // Encoding takes any values as they are. The bounds are enforced on decoding, where the
        // numbers come from another machine.
        EXPECT_EQ(Evt_DecodeRouletteMessage(Evt_EncodeRouletteMessage(m), out), c.usable) << c.angle;
        if (!c.usable)
            continue;
        EXPECT_FLOAT_EQ(out.angle, c.wrapped) << c.angle;
        EXPECT_EQ(out.stopFrame, c.clamped) << c.stopFrame;
    }
    SRouletteMessage out;
    EXPECT_FALSE(Evt_DecodeRouletteMessage(Match_MakeGameMessage(46), out)) << "another kind";
}

} // namespace
