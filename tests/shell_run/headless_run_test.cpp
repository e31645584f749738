#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

// The whole program without a display: start-up, a paced frame loop, and a clean end when the
// process is asked to stop (SIGTERM closes the window like its close box).
TEST(HeadlessRun, PacesSixtyFramesASecondAndEndsCleanly)
{
    std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    SGameRun run;
    ASSERT_TRUE(StartGame(run, dir, "game", {"--video=null", "--audio=null"}));
    ASSERT_TRUE(testsupport::WaitForFileText(run.logFile, "Start Application", 20000))
        << testsupport::ReadTextFile(run.stderrFile);
    // Runs for two seconds from the start of the main loop, then is asked to stop.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    run.process.Signal(SIGTERM);
    ASSERT_TRUE(run.process.Wait(20000));
    EXPECT_EQ(run.process.ExitCode(), 0) << testsupport::ReadTextFile(run.stderrFile);

    std::string log = testsupport::ReadTextFile(run.logFile);
    int frames = 0, ms = 0;
    ASSERT_TRUE(ReadFrameStatistics(log, frames, ms)) << log;
    ASSERT_GT(ms, 1500);
    double fps = frames * 1000.0 / ms;
    EXPECT_NEAR(fps, 60.0, 6.0) << frames << " frames in " << ms << " ms";
    EXPECT_NE(log.find("Exit Application"), std::string::npos);
    EXPECT_NE(log.find("Destroy DirectInput"), std::string::npos);
}
