// The hyper-card strikes on the 6 x 6 board: scalpel launches and arrivals, the hair wall and its
// home-target rule, the revenge's spread of lost points, and the snow strike's timeline in
// milliseconds.
#include <vector>

#include "board/field_info.h"
#include "match/state/player_queries.h"
#include "matchview/hyper_card_strikes.h"
#include "rules/status_effects.h"
#include "shell/base/frame_globals.h"
#include "shell/base/settings_record.h"
#include "tests/matchview/effect_board_fixture.h"

namespace {

using fxtest::EffectBoard;

// Plays the strikes as numbered effect sequences on a small board and reads the results from the
// players and from the strike state the view keeps in globals. A test sets the players' fields,
// starts a sequence for a user, then steps it by single updates or runs it to its end. The tests
// built on a table reuse one board, so they reset the sequences and the fields they depend on
// before starting a row. With the frame fixed at 10 ms and one update, counts of updates turn
// directly into times.
class HyperStrikes : public EffectBoard {
protected:
    void SetUp() override
    {
        EffectBoard::SetUp();
        g_FrameDeltaMs = 10.0f;
        g_UpdatesPerFrame = 1;
    }
};

TEST_F(HyperStrikes, ScalpelsLaunchAtFrames0_62_92_122AndTheUsersOwnArrivesAtItsFirstStep)
{
    // With the user also at 1 hit point he becomes a target of his own strike, which is what makes
    // four flights instead of three.
    for (int i = 0; i < 4; ++i)
        P(i).hp = 1;
    Start(61, 0);
    ASSERT_EQ(g_ScalpelStrike.flights.size(), 4u);
    EXPECT_EQ(g_ScalpelStrike.flights[3].target, 0) << "the user's own flight comes last";
    EXPECT_EQ(g_ScalpelStrike.launched, 1) << "the first goes at the start";
    std::vector<int32_t> launchFrames = {0};
    bool selfHitAtLaunch = false;
    while (g_ScalpelStrike.state == 90 && View_IsEffectSequenceActive(61)) {
        // The frame number is taken before the update, so a launch is filed under the count its
        // update began with. The first launch happens inside Start, which is why the list already
        // holds 0.
        const int32_t frame = g_ScalpelStrike.frames;
        const int32_t before = g_ScalpelStrike.launched;
        View_RunEffectSequence(61);
        if (g_ScalpelStrike.launched > before) {
            launchFrames.push_back(frame);
            // The fourth flight is the user's own. It is checked right after the update that
            // launched it, so a later step cannot be what brought the hit points from 1 to 0.
            if (g_ScalpelStrike.launched == 4)
                selfHitAtLaunch = g_ScalpelStrike.flights[3].arrived && P(0).hp == 0;
        }
    }
    EXPECT_EQ(launchFrames, (std::vector<int32_t>{0, 62, 92, 122}));
    EXPECT_TRUE(selfHitAtLaunch);
    RunToEnd(61);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(P(i).hp, 0) << i;
    EXPECT_FALSE(Active(61));
}

TEST_F(HyperStrikes, AScalpelKnocksItsTargetOutAndPaysTheUserOnlyWhenItArrives)
{
    P(2).hp = 1;
    // Only the difference is tested, so the 25 stars are checked whatever amount the fixture gives
    // player 1.
    const int starsBefore = P(1).stars;
    Start(61, 1);
    ASSERT_EQ(g_ScalpelStrike.flights.size(), 1u);
    EXPECT_EQ(g_ScalpelStrike.flights[0].target, 2);
    Run(61, 1);
    EXPECT_EQ(P(2).hp, 1) << "still in flight";
    RunToEnd(61);
    EXPECT_EQ(P(2).hp, 0);
    EXPECT_EQ(P(1).stars, starsBefore + 25);
}

TEST_F(HyperStrikes, ScalpelsWithNobodyAtOneHitPointLaunchNothingAndEnd)
{
    Start(61, 0);
    EXPECT_TRUE(g_ScalpelStrike.flights.empty());
    EXPECT_EQ(g_ScalpelStrike.launched, 0);
    // The user's motion is set even when there is no target, so an empty strike still plays
    // through states 100 and 200 before it ends.
    EXPECT_EQ(P(0).motionKind, 8);
    Run(61, 1);
    EXPECT_EQ(g_ScalpelStrike.state, 100);
    Run(61, 1);
    EXPECT_EQ(g_ScalpelStrike.state, 200);
    EXPECT_EQ(RunToEnd(61), 101);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(P(i).hp, 5);
}

TEST_F(HyperStrikes, TheHairWallShieldsItsTargetAndMarksAHomeTargetOnlyForTheRightUser)
{
    struct SCase {
        int32_t unit;
        int32_t controller;
        bool atHome;
        int target;
        int16_t expected;
    };
    // The first row meets the whole rule, and the four others change one field of it apiece. A row
    // that fails therefore names the condition that broke.
    const SCase cases[] = {
        {20021, 1, true, 2, 2},   // the rule
        {20021, 1, false, 2, -1}, // not on a home panel
        {20000, 1, true, 2, -1},  // another unit
        {20021, 2, true, 2, -1},  // a computer player
        {20021, 1, true, 0, -1},  // on the user itself
    };
    for (const SCase& c : cases) {
        View_ResetEffectSequences();
        P(0).unitId = c.unit;
        P(0).controllerKind = c.controller;
        P(c.target).panel = c.atHome ? 5 : 8 + c.target;
        // Four rows share target 2, so without this the status left by the row before would
        // satisfy the check for 145.
        P(c.target).statusEffects.clear();
        // Neither expected value is 7, so a -1 at the end has to be written by the strike and
        // cannot be a leftover.
        g_HairWallHomeTarget = 7;
        ASSERT_TRUE(View_StartEffectSequence(Event(62, 0, c.target)));
        EXPECT_EQ(P(c.target).motionKind, 5);
        // Wall pictures of 10, 10, 10, 20 and 240 updates, then the status at the next update.
        EXPECT_EQ(RunToEnd(62), 292) << c.unit;
        EXPECT_TRUE(Rule_HasStatusEffect(c.target, 145));
        EXPECT_EQ(g_HairWallHomeTarget, c.expected) << c.unit << " " << c.controller << " " << c.atHome;
    }
}

TEST_F(HyperStrikes, TheHairWallBreakTakesTheShieldAwayAndPlaysOutEvenWithoutIt)
{
    // The shield is put on directly, which keeps this test independent of the wall sequence. It is
    // gone as soon as the break starts, before any update.
    Rule_ApplyStatusEffect(SStatusEffect{145, 99, 0, -1, 1}, 1, false, 999);
    Start(63, 1);
    EXPECT_FALSE(Rule_HasStatusEffect(1, 145));
    EXPECT_EQ(P(1).motionKind, 15);
    EXPECT_EQ(RunToEnd(63), 202);
    Start(63, 2);
    EXPECT_TRUE(Active(63)) << "no status 145 on player 2";
    EXPECT_EQ(RunToEnd(63), 202);
}

TEST_F(HyperStrikes, TheRevengeSpreadsTheLostPointsAndLosesWhatIsLeftOnceEveryoneIsDown)
{
    struct SCase {
        int32_t userHp, userMax;
        int32_t others[3];
        int32_t expectedDamage; // over the three others
        int32_t knockedOut;
    };
    // The points are userMax - userHp. The last row has 6 - 1 = 5 of them, exactly the 2 + 3 hit
    // points still standing, so both players go down and none are lost.
    const SCase cases[] = {
        {1, 10, {2, 2, 2}, 6, 3}, // 9 points, 6 to knock all out, 3 lost
        {5, 5, {5, 5, 5}, 0, 0},  // full hit points: no points
        {2, 6, {5, 5, 5}, 4, 0},  // 4 points spread, nobody down
        {1, 6, {0, 2, 3}, 5, 2},  // a player already down is never drawn
    };
    for (const SCase& c : cases) {
        View_ResetEffectSequences();
        P(0).hp = c.userHp;
        P(0).maxHp = c.userMax;
        // Wins are compared as a total further down, so a row must not inherit the knock-outs of
        // the one before.
        P(0).wins = 0;
        int before = 0;
        for (int i = 0; i < 3; ++i) {
            P(i + 1).hp = c.others[i];
            P(i + 1).maxHp = 5;
            before += c.others[i];
        }
        Start(65, 0);
        // The damage is read after a single update, so the whole spread has to be dealt by then
        // and not over the sequence's run.
        Run(65, 1);
        int after = 0, down = 0;
        for (int i = 1; i < 4; ++i) {
            after += P(i).hp;
            // A player who began at 0 is not counted, otherwise the last row would report three
            // knock-outs instead of two.
            down += P(i).hp == 0 && c.others[i - 1] > 0;
        }
        EXPECT_EQ(before - after, c.expectedDamage) << c.userHp;
        EXPECT_EQ(down, c.knockedOut) << c.userHp;
        EXPECT_EQ(P(0).wins, c.knockedOut) << "one win a knock-out";
        EXPECT_EQ(RunToEnd(65), 51);
    }
}

TEST_F(HyperStrikes, TheRevengeDrawsTheSameOnEveryMachine)
{
    auto spread = [this] {
        View_ResetEffectSequences();
        P(0).hp = 1;
        P(0).maxHp = 10;
        for (int i = 1; i < 4; ++i)
            P(i).hp = P(i).maxHp = 9;
        // Nine lost points over 27 hit points can be spread in many ways, so two equal results are
        // unlikely to be chance.
        Start(65, 0);
        Run(65, 1);
        return std::vector<int32_t>{P(1).hp, P(2).hp, P(3).hp};
    };
    const std::vector<int32_t> first = spread();
    // Reseeding between the two runs would most likely change the second spread if it drew from
    // this generator.
    g_Random.Seed(999);
    EXPECT_EQ(spread(), first) << "seeded from the shared seed and the user, not the engine generator";
}

TEST_F(HyperStrikes, TheSnowStrikeRunsOnMillisecondsOfFrameTime)
{
    // Player 1 stands next to player 0 (panels 7 and 8).
    struct SCase {
        int32_t unit;
        uint8_t trueStrike;
        int32_t strikeAtMs; // when the damage is dealt
        int32_t damage;
        bool snow;
    };
    // The wait is computed from the current game speed, so the last row holds at whatever speed is
    // set. Only that row, snow together with a true strike, includes it.
    const int32_t wait = Game_GetSpeedFactor(int(g_Settings.gameSpeed)) * 200;
    const SCase cases[] = {
        {20000, 0, 1500, 2, false},
        {20000, 1, 1500, 4, false}, // the true strike of another unit skips the snowfall
        {20028, 0, 3000 + 1500, 2, true},
        {20028, 1, wait + 3000 + 1500, 4, true},
    };
    for (const SCase& c : cases) {
        View_ResetEffectSequences();
        P(0).unitId = c.unit;
        P(1).hp = 5;
        ASSERT_TRUE(View_StartEffectSequence(Event(68, 0, c.trueStrike, 1)));
        ASSERT_TRUE(Active(68));
        ASSERT_EQ(g_Christsmasher.targets, (std::vector<int32_t>{1}));
        int ms = 0;
        bool sawSnow = false, sawDust = false;
        // The first loss of hit points ends the loop. The limit of 20000 ms keeps a strike that
        // never lands from hanging the test.
        while (P(1).hp == 5 && ms < 20000) {
            View_RunEffectSequence(68);
            sawSnow = sawSnow || !g_Christsmasher.snowflakes.empty();
            sawDust = sawDust || !g_Christsmasher.snowdust.empty();
            // The clock moves after the update, so it ends one step late: a hit at 1500 ms leaves
            // 1510, hence the 10 taken off below.
            ms += 10;
        }
        // Clocks are tested before they advance: the update at c ms strikes, the one after c ms.
        EXPECT_EQ(ms - 10, c.strikeAtMs) << c.unit << " " << int(c.trueStrike);
        EXPECT_EQ(5 - P(1).hp, c.damage);
        EXPECT_EQ(sawSnow, c.snow);
        EXPECT_EQ(sawDust, c.snow && c.trueStrike);
        RunToEnd(68, 100000);
        EXPECT_FALSE(Active(68));
    }
}

TEST_F(HyperStrikes, TheSnowStrikeWithoutAnEnemyInReachStartsNothing)
{
    // Panels run from 0 to 35, so this is the last corner, out of reach of the others.
    P(0).panel = 35;
    Start(68, 0);
    EXPECT_FALSE(Active(68));
    EXPECT_EQ(P(0).motionKind, 2);
}

TEST_F(HyperStrikes, AKnockOutBySnowPaysStarsAndWins)
{
    // The true strikes in the timeline test deal 4, more than the 2 points here, and the result
    // must still stop at 0.
    P(1).hp = 2;
    P(1).level = 2;
    const int stars = P(0).stars;
    ASSERT_TRUE(View_StartEffectSequence(Event(68, 0, 1, 1)));
    RunToEnd(68, 100000);
    EXPECT_EQ(P(1).hp, 0);
    EXPECT_EQ(P(0).wins, 2);
    // At level 2 the knock-out is worth 10 x 3 = 30 stars. The check is a lower bound, so other
    // stars gained meanwhile do not fail it.
    EXPECT_GE(P(0).stars, stars + 30) << "10 x (level + 1)";
}

} // namespace
