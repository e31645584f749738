#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "shell/settings_file.h"
#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

// Two copies of the game on one display: the first opens its window behind the single-instance
// lock and paces its frames (full screen: without the launcher the game starts so); the second shows the error box and ends while the first runs on.
TEST(SingleInstanceRun, SecondCopyShowsAlreadyRunningAndEnds)
{
    std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    SGameRun first;
    ASSERT_TRUE(StartGame(first, dir, "first", {}, {}, TestSettingsFile(1)));
    ASSERT_TRUE(testsupport::WaitForFileText(first.logFile, "Start-up done", 20000))
        << testsupport::ReadTextFile(first.stderrFile);
    auto loopStart = std::chrono::steady_clock::now();

    // Message boxes are written out (the test helper's environment) instead of waiting.
    SGameRun second;
    ASSERT_TRUE(StartGame(second, dir, "second", {}));
    ASSERT_TRUE(second.process.Wait(20000)) << "the second copy did not end";
    EXPECT_EQ(second.process.ExitCode(), 1);
    std::string secondLog = testsupport::ReadTextFile(second.logFile);
    EXPECT_NE(secondLog.find("Message box [Error]: Game is already running."), std::string::npos)
        << secondLog;
    EXPECT_EQ(secondLog.find("Start Application"), std::string::npos);
    EXPECT_NE(testsupport::ReadTextFile(second.stderrFile).find("[Error] Game is already running."),
              std::string::npos);
    EXPECT_TRUE(first.process.Running());

    // The first copy runs its frame loop two seconds, then its window is closed.
    std::this_thread::sleep_until(loopStart + std::chrono::seconds(2));
    first.process.Signal(SIGTERM);
    ASSERT_TRUE(first.process.Wait(20000));
    EXPECT_EQ(first.process.ExitCode(), 0) << testsupport::ReadTextFile(first.stderrFile);
    int frames = 0, ms = 0;
    std::string log = testsupport::ReadTextFile(first.logFile);
    ASSERT_TRUE(ReadFrameStatistics(log, frames, ms)) << log;
    // Paced, not free-running. How far below 60 a window runs depends on the display: its
    // presents wait for the vertical blank, and a frame whose sleep ends just after one waits for
    // the next (an X server without a screen can halve the rate). The headless run measures the
    // pacing itself to within 10%.
    double fps = frames * 1000.0 / ms;
    EXPECT_GT(frames, 0);
    EXPECT_LT(fps, 66.0) << frames << " frames in " << ms << " ms";

    // With the first copy gone the lock is free again.
    SGameRun third;
    ASSERT_TRUE(StartGame(third, dir, "third", {"--video=null"}));
    ASSERT_TRUE(testsupport::WaitForFileText(third.logFile, "Start Application", 20000));
    third.process.Signal(SIGTERM);
    ASSERT_TRUE(third.process.Wait(20000));
    EXPECT_EQ(third.process.ExitCode(), 0);
}

// A second copy started in the same program folder, its settings asking for the launcher, learns
// of the first copy before its launcher or anything else runs: it shows the box, ends with 1, and
// leaves config.dat byte for byte as it was and the folder as it was.
TEST(SingleInstanceRun, ASecondCopyInTheSameFolderLeavesItsSettingsAsTheyWere)
{
    std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    SGameRun first;
    ASSERT_TRUE(StartGame(first, dir, "game", {"--video=null", "--audio=null"}));
    ASSERT_TRUE(testsupport::WaitForFileText(first.logFile, "Start-up done", 20000))
        << testsupport::ReadTextFile(first.stderrFile);

    // Settings as a player may leave them: a launcher that ran would be shown and write them.
    SSettings settings = Game_DefaultSettings();
    settings.showLauncher = 1;
    settings.resolutionWidth = 1024;
    settings.resolutionHeight = 768;
    const std::string config = Game_EncodeSettings(settings);
    const std::string configPath = first.programDir + "/config.dat";
    std::ofstream(configPath, std::ios::binary | std::ios::trunc) << config;
    auto listing = [&] {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(first.programDir))
            names.insert(e.path().string());
        return names;
    };
    const std::set<std::string> before = listing();

    testsupport::ChildProcess second;
    const std::string log = dir + "/second.log", err = dir + "/second.stderr";
    ASSERT_TRUE(second.Start(first.programDir + "/vesk", {"--log", log},
                             {"XDG_RUNTIME_DIR=" + dir, "SDL_AUDIODRIVER=dummy",
                              "VESK_MESSAGE_BOX=log"},
                             dir, err, dir + "/second.stdout"));
    ASSERT_TRUE(second.Wait(10000)) << "the second copy did not end (a launcher waiting?)";
    EXPECT_EQ(second.ExitCode(), 1);
    EXPECT_EQ(testsupport::ReadTextFile(configPath), config);
    EXPECT_EQ(listing(), before);
    EXPECT_NE(testsupport::ReadTextFile(err).find("[Error] Game is already running."),
              std::string::npos);
    // Nothing of the start-up ran before: not even the user folder was looked at.
    EXPECT_EQ(testsupport::ReadTextFile(log).find("User files"), std::string::npos);

    first.process.Signal(SIGTERM);
    ASSERT_TRUE(first.process.Wait(20000));
    EXPECT_EQ(first.process.ExitCode(), 0);
}
