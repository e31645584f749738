#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

// The whole program without a display: the start-up road to the first scene, a paced frame loop,
// nothing on standard output, and a clean end when the process is asked to stop (SIGTERM closes the window like its close
// box). The rate is measured over two seconds; a machine busy with other work can starve a run,
// so a run off the mark is tried again, up to three runs in all (pacing never runs fast, so only
// a starved run falls short).
TEST(HeadlessRun, StartsUpToTheFirstScenePacesSixtyFramesAndEndsCleanly)
{
    std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    double fps = 0;
    std::string log;
    for (int attempt = 0; attempt < 3; ++attempt) {
        SGameRun run;
        ASSERT_TRUE(StartGame(run, dir, "game" + std::to_string(attempt),
                              {"--video=null", "--audio=null"}));
        ASSERT_TRUE(testsupport::WaitForFileText(run.logFile, "Start-up done, first scene 0", 20000))
            << testsupport::ReadTextFile(run.stderrFile);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        run.process.Signal(SIGTERM);
        ASSERT_TRUE(run.process.Wait(20000));
        EXPECT_EQ(run.process.ExitCode(), 0) << testsupport::ReadTextFile(run.stderrFile);
        // A normal run prints nothing: what it has to say goes to the log.
        EXPECT_EQ(testsupport::ReadTextFile(run.stdoutFile), "");

        log = testsupport::ReadTextFile(run.logFile);
        int frames = 0, ms = 0;
        ASSERT_TRUE(ReadFrameStatistics(log, frames, ms)) << log;
        ASSERT_GT(ms, 1500);
        fps = frames * 1000.0 / ms;
        EXPECT_LE(fps, 66.0) << frames << " frames in " << ms << " ms: pacing runs fast";
        if (fps >= 54.0)
            break;
    }
    EXPECT_NEAR(fps, 60.0, 6.0);
    // Music starts on the silent driver beside the sound effects.
    EXPECT_EQ(log.find("Failed to initialize music playback"), std::string::npos) << log;
    for (const char* step : {"Start Application", "Exit Application",
                             "Destroy DirectInput", "Destroy DirectXGraphics"})
        EXPECT_NE(log.find(step), std::string::npos) << step;
}

// A copy without settings writes the defaults into its program folder, and a damaged file is
// replaced by them.
TEST(HeadlessRun, WritesDefaultSettingsForAMissingOrDamagedFile)
{
    std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    for (std::string config : {std::string(), std::string("broken")}) {
        SGameRun run;
        ASSERT_TRUE(StartGame(run, dir, config.empty() ? "missing" : "damaged",
                              {"--video=null", "--audio=null"}, {}, config));
        ASSERT_TRUE(testsupport::WaitForFileText(run.logFile, "Start Application", 20000));
        run.process.Signal(SIGTERM);
        ASSERT_TRUE(run.process.Wait(20000));
        EXPECT_EQ(testsupport::ReadTextFile(run.programDir + "/config.dat").size(), 115u);
    }
}
