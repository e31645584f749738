#include <gtest/gtest.h>

#include "engine/app_shell.h"
#include "engine/frame_pacing.h"

TEST(FramePacing, SleepsTheRestOfTheFramePeriodAndNeverCatchesUp)
{
    struct Row {
        int rate;
        uint32_t elapsed;
        int wait;
    };
    const Row rows[] = {
        {60, 0, 16}, {60, 10, 6}, {60, 16, 0}, {60, 17, 0}, {60, 5000, 0},
        {30, 0, 33}, {30, 20, 13}, {0, 0, 0}, {0, 100, 0},
        // a wrapped tick difference is a very long frame, not a negative one
        {60, 0xFFFFFFF0u, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Eng_FrameWaitMs(r.rate, r.elapsed), r.wait) << r.rate << " fps, " << r.elapsed;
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
