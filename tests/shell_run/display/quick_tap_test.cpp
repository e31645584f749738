#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/shell_run/display/screen_grab.h"
#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

namespace {

// A key pressed and released in one go, with nothing between the two events.
void Tap(const std::string& key)
{
    std::system(("xdotool keydown --delay 0 " + key + " keyup --delay 0 " + key).c_str());
}

// Clicks (button down and up in one go) at (x, y) of `window` until the log has entered `scene`:
// a click the screen is not ready for yet (a fade still running) is simply given again.
bool TapUntilScene(const std::string& window, int x, int y, const std::string& log, int scene)
{
    const std::string line = "Scene " + std::to_string(scene) + "\n";
    for (int attempt = 0; attempt < 20; ++attempt) {
        std::system(("xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
                     std::to_string(y) + " click --delay 0 1")
                        .c_str());
        if (testsupport::WaitForFileText(log, line, 1500))
            return true;
    }
    return false;
}

} // namespace

// Buttons and keys sent as down and up in the same instant, as tools and quick fingers send them,
// reach the game's screens: clicks lead from the splash to the title and from the title's menu to
// the settings screen, and Escape there leaves it, which writes the settings (gone from the folder
// before, so the file tells that Escape was seen).
TEST(QuickTap, ATapSentAsDownAndUpAtOnceIsSeenByTheSettingsScreen)
{
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdotool is not installed";
    std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    SGameRun run;
    ASSERT_TRUE(StartGame(run, dir, "game", {"--audio=null"}, {}, TestSettingsFile(1)));
    ASSERT_TRUE(testsupport::WaitForFileText(run.logFile, "Start-up done", 20000))
        << testsupport::ReadTextFile(run.stderrFile);
    const std::string window = screengrab::ProgramWindow(run.process.Pid());
    ASSERT_FALSE(window.empty());
    std::system(("xdotool windowfocus --sync " + window + " mousemove --window " + window +
                 " 20 20")
                    .c_str());

    const std::string config = run.programDir + "/config.dat";
    std::filesystem::remove(config); // read at the start only; the settings screen writes it anew
    // In the window of 1280 x 720: the title's settings strip is at (640, 410); a click there
    // first leaves the splash, then opens the title's menu, then picks the strip.
    ASSERT_TRUE(TapUntilScene(window, 640, 410, run.logFile, 1)) << "the splash missed the clicks";
    ASSERT_TRUE(TapUntilScene(window, 640, 410, run.logFile, 3)) << "the title missed the clicks";
    // The settings screen fades in before it takes keys: a tap it was not ready for is simply
    // given again, until the file is written.
    bool written = false;
    for (int attempt = 0; attempt < 20 && !written; ++attempt) {
        Tap("Escape");
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!(written = std::filesystem::exists(config)) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(written) << "the settings screen did not see the taps";

    run.process.Signal(SIGTERM);
    ASSERT_TRUE(run.process.Wait(20000));
    EXPECT_EQ(run.process.ExitCode(), 0) << testsupport::ReadTextFile(run.stderrFile);
}
