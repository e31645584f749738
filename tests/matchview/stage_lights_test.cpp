// The stage lights of status 764: the intensity's fades, the clocks, and the stage music of a
// match set up from a saved state.
#include "match/stage_music.h"
#include "matchview/stage_lights.h"
#include "sound/music_player.h"
#include "tests/matchview/view_test_support.h"

namespace {

// Runs the stage lights on the four-player view set-up, with the lights stopped before and after
// each test, since their state is global and would otherwise carry over.
class StageLights : public viewtest::ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        View_StopStageLights();
        // Has to follow ViewTest::SetUp, which sets 16 ms; Seconds counts on 25.
        g_FrameDeltaMs = 25.0f; // 40 updates a second
    }
    void TearDown() override
    {
        View_StopStageLights();
        g_MusicLibraryReady = 0;
        g_MusicRequest = 0;
        ViewTest::TearDown();
    }
    void Seconds(float s)
    {
        // Adding 0.5 rounds to the nearest update, so a product just under a whole number loses
        // none: 1.225 s gives 49.
        for (int i = 0; i < int(s * 40.0f + 0.5f); ++i)
            View_UpdateStageLights();
    }
    // Appends without replacing, so a second call for the same player adds a second entry.
    void Hold(int player, int turns = 3) { P(player).statusEffects.push_back(viewtest::Effect(764, turns)); }
};

TEST_F(StageLights, TheEffectFadesInOverTwoAndAHalfSecondsAndOutAfterTheLastHolder)
{
    Hold(1);
    Hold(3);
    View_StartStageLights();
    // 50 updates, half of the 2.5 second fade.
    Seconds(1.25f);
    EXPECT_NEAR(g_StageLightIntensity, 0.5f, 1e-3f);
    // 3.25 s in all, past the fade's end, so this also checks that the intensity stops at 1.
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(g_StageLightIntensity, 1.0f);
    // One holder left: still on.
    P(1).statusEffects.clear();
    Seconds(1.0f);
    EXPECT_EQ(g_StageLightsOn, 1);
    EXPECT_FLOAT_EQ(g_StageLightIntensity, 1.0f);
    P(3).statusEffects.clear();
    // This update finds no holder left, switches the lights off and already takes the first fade
    // step. The 49 that follow make 50, hence 0.5 again.
    View_UpdateStageLights();
    EXPECT_EQ(g_StageLightsOn, 0);
    Seconds(1.25f - 0.025f);
    EXPECT_NEAR(g_StageLightIntensity, 0.5f, 1e-3f);
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(g_StageLightIntensity, 0.0f);
    // Off and dark: nothing moves any more.
    const float clock = g_StageLightClock;
    View_UpdateStageLights();
    EXPECT_FLOAT_EQ(g_StageLightClock, clock);
}

TEST_F(StageLights, StartedWithNobodyHoldingTheStatusTheyStayDark)
{
    View_StartStageLights();
    View_UpdateStageLights();
    EXPECT_EQ(g_StageLightsOn, 0);
    EXPECT_FLOAT_EQ(g_StageLightIntensity, 0.0f);
}

TEST_F(StageLights, ElapsedTimeCountsFromTheFirstSecondOn)
{
    Hold(0);
    View_StartStageLights();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(g_StageLightElapsed, 0.0f);
    // 80 updates in all: the clock reads 2 s and the elapsed time 2 - 1 = 1 s. The 0.03 tolerance
    // leaves room for one 0.025 s update either way.
    Seconds(1.5f);
    EXPECT_NEAR(g_StageLightClock, 2.0f, 1e-3f);
    EXPECT_NEAR(g_StageLightElapsed, 1.0f, 0.03f);
    // A fresh start resets both clocks but keeps the intensity.
    const float intensity = g_StageLightIntensity;
    // The intensity kept here is about 0.8, from 2 s of a 2.5 s fade.
    View_StartStageLights();
    EXPECT_FLOAT_EQ(g_StageLightClock, 0.0f);
    EXPECT_FLOAT_EQ(g_StageLightElapsed, 0.0f);
    EXPECT_FLOAT_EQ(g_StageLightIntensity, intensity);
}

TEST_F(StageLights, ARestoredMatchPlaysTheStageMusicOfTheHolderWithFewestTurns)
{
    g_MusicLibraryReady = 1;
    struct Case {
        int32_t unit;
        int track;
    } cases[] = {{20034, 65}, {107, 67}, {100, 66}};
    // Player 2 should decide the track each time. Unit 107 proves it alone, as no other holder has
    // it; 20034 (65) rules out player 0, whose unit 100 gives 66, and 100 rules out player 3,
    // whose 20034 gives 65.
    for (const Case& c : cases) {
        for (CInGamePlayer& p : g_Players)
            p.statusEffects.clear();
        P(0).unitId = 100;
        P(2).unitId = c.unit;
        P(3).unitId = 20034;
        Hold(0, 5);
        Hold(2, 2);
        Hold(3, 2); // as few turns as player 2, but later
        // Clears what the previous case left, so the track and the on flag checked below come from
        // this restart.
        View_StopStageLights();
        g_MusicRequest = 0;
        ASSERT_TRUE(View_RestartStageLightsForHolders());
        EXPECT_EQ(g_MusicRequest, c.track) << c.unit;
        EXPECT_EQ(g_StageLightsOn, 1);
    }
    for (CInGamePlayer& p : g_Players)
        p.statusEffects.clear();
    View_StopStageLights();
    EXPECT_FALSE(View_RestartStageLightsForHolders());
    EXPECT_EQ(g_StageLightsOn, 0);
}

} // namespace
