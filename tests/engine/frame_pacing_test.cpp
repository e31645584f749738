#include <gtest/gtest.h>

#include "engine/app_shell.h"
#include "engine/frame_pacing.h"

TEST(FramePacing, SleepsTheRestOfTheFramePeriod)
{
    struct Row {
        int rate;
        int64_t elapsed; // nanoseconds
        int64_t wait;
    };
    const Row rows[] = {
        // a whole period is 1e9 / f nanoseconds, not a whole number of milliseconds
        {60, 0, 16666666}, {60, 10000000, 6666666}, {60, 16666665, 1}, {60, 16666666, 0},
        {60, 17000000, 0}, {60, 5000000000, 0}, {30, 0, 33333333}, {0, 0, 0}, {0, 100, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Eng_FrameWaitNs(r.rate, r.elapsed), r.wait) << r.rate << " fps, " << r.elapsed;
}

// A sleep that runs over its deadline a little, or a frame whose own work does, does not push the
// following frames back; one that runs over by half a period or more starts the next period where
// it ended.
TEST(FramePacing, TheNextPeriodStartsAtTheDeadlineUnlessTheFrameRanFarOver)
{
    const int64_t deadline = 1000000000;
    struct Row {
        int rate;
        int64_t woke;
        int64_t start;
    };
    const Row rows[] = {
        {60, deadline, deadline},           {60, deadline + 300000, deadline},
        {60, deadline + 8333332, deadline}, {60, deadline + 8333333, deadline + 8333333},
        {60, deadline - 5, deadline - 5},   {0, deadline + 10, deadline + 10},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Eng_NextFrameStart(r.rate, deadline, r.woke), r.start) << r.rate << " fps, " << r.woke;
}

TEST(FramePacing, StatisticsAreTakenOnlyAfterAWholeSecond)
{
    Eng_ResetFramePacing();
    EXPECT_FALSE(Eng_UpdateFrameStatistics(5000)); // starts the second
    g_PresentCounter = 58;
    g_PolygonCounter = 5800;
    EXPECT_FALSE(Eng_UpdateFrameStatistics(5999));
    EXPECT_EQ(g_FramesPerSecond, 0);
    EXPECT_TRUE(Eng_UpdateFrameStatistics(6000));
    EXPECT_EQ(g_FramesPerSecond, 58);
    EXPECT_EQ(g_PolygonsPerSecond, 5800);
    EXPECT_EQ(g_PresentCounter, 0);
    EXPECT_EQ(g_PolygonCounter, 0);

    std::snprintf(g_AppName, sizeof g_AppName, "%s", "Vesk");
    EXPECT_EQ(Eng_FrameStatisticsTitle(), "Vesk  FPS[58] PPS[5800] PPF[100]");
    // Fewer than one frame in the second: polygons per frame is the per-second figure itself.
    EXPECT_TRUE(Eng_UpdateFrameStatistics(7001));
    g_PolygonsPerSecond = 40;
    EXPECT_EQ(Eng_FrameStatisticsTitle(), "Vesk  FPS[0] PPS[40] PPF[40]");
    Eng_ResetFramePacing();
}

TEST(FramePacing, PacedFramesAreCountedAndAnUnpacedFrameDoesNotSleep)
{
    Eng_ResetFramePacing();
    g_FrameRate = 0;
    for (int i = 0; i < 1000; ++i)
        Eng_PaceFrame();
    EXPECT_EQ(g_FramesPaced, 1000);
    g_FrameRate = 60;
    Eng_ResetFramePacing();
}

// The frame loop's span runs from its first paced frame to its last: at 60 frames a second each
// period is a whole 1/60 s on the clock (never the 16 ms of a whole-millisecond wait), and on a
// loaded machine only longer.
TEST(FramePacing, TheLoopsSpanCountsWholePeriodsFromItsFirstFrame)
{
    Eng_ResetFramePacing();
    int periods = 0;
    double ms = 0.0;
    EXPECT_FALSE(Eng_GetFrameLoopSpan(periods, ms));
    g_FrameRate = 60;
    Eng_StartFramePeriod();
    Eng_PaceFrame();
    EXPECT_FALSE(Eng_GetFrameLoopSpan(periods, ms)); // one frame: no period yet
    for (int i = 0; i < 30; ++i)
        Eng_PaceFrame();
    ASSERT_TRUE(Eng_GetFrameLoopSpan(periods, ms));
    EXPECT_EQ(periods, 30);
    EXPECT_GE(ms, 30 * 1000.0 / 60.0 - 0.001);
    Eng_ResetFramePacing();
    EXPECT_FALSE(Eng_GetFrameLoopSpan(periods, ms));
}
