// The road through the menus in a window under Valgrind's memcheck: the built program on a private
// X server, with a save whose first slot is used (and none used last), starts up in its window, is
// clicked with xdotool from the splash to the title, its menu, load game, the first slot and its
// OK to the main menu, past the anniversary notice to free battle and the room, draws the room,
// and is asked to close. Valgrind must report no error and nothing definitely or indirectly lost
// (system libraries' and the OpenGL driver's own allocations are listed in tests/data/valgrind/).
// Every frame is drawn on the software rasteriser under Valgrind, about one frame in two seconds
// on a loaded machine (label long): the program runs ten updates a frame (--menu-speed), so the
// fades and the screens' timers pass in a tenth of the frames; each press is held longer than a
// frame, each step waits on the log line the screen writes once it takes clicks, and a click the
// screen was not ready for is given again.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/frame_capture.h"
#include "tests/support/game_process.h"
#include "tests/support/save_fixture.h"
#include "tests/support/test_paths.h"

#include "tests/shell_run/display/road_driver.h"
#include "tests/shell_run/display/screen_grab.h"

// Last: it brings in Xlib, whose macros would clash with the headers above.
#include "tests/shell_run/display/match_window.h"

namespace {

using namespace std::chrono_literals;

class LongMenuRoadMemoryCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::system("command -v valgrind >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "valgrind is not installed";
        if (screengrab::CommandOutput("command -v xdotool").empty())
            GTEST_SKIP() << "xdotool is not installed (scripts/deps.sh installs it)";
        dir = testsupport::ScratchDir(testsupport::CurrentTestName());
        ASSERT_TRUE(server.Start(dir, {}, "1600x900")) << "no X server could be started";
        driver.display = "DISPLAY=" + server.Name() + " ";
        // A press held longer than a slow frame (the game reads the button's state once a frame),
        // longer again each time the screen missed it (a frame on a loaded machine can take tens
        // of seconds under Valgrind), and its effect waited for over several frames.
        driver.pace = {3000, 15000, 40, true, 40000};
    }
    // Waits up to ten minutes for the log to hold `text` n times.
    bool WaitForLog(const std::string& text, size_t n = 1) { return driver.WaitForLog(text, n, 600000); }
    std::string Log() const { return testsupport::ReadTextFile(run.logFile); }

    std::string dir;
    testsupport::CXServer server;
    road::CRoadDriver driver;
    SGameRun run;
};

// 1280 x 720: the splash takes a click at the middle; the title's menu opens with a click, its
// load game strip at y 310; the first save slot at y 230, its OK at (318, 230); the anniversary
// notice a click closes; the main menu's free battle at (448, 224); the room's top bar at y 5.
TEST_F(LongMenuRoadMemoryCheck, TheRoadFromTheSplashToTheRoomUnderValgrindLeaksNothing)
{
    std::vector<testsupport::SFixtureSlot> slots(3);
    slots[0].used = true;
    slots[0].name = "Anna";
    slots[0].unit = 101;
    run.programDir = dir + "/road";
    run.logFile = dir + "/road.log";
    run.stderrFile = dir + "/valgrind.txt";
    ASSERT_TRUE(MakeProgramFolder(run.programDir, TestSettingsFile()));
    ASSERT_TRUE(testsupport::WriteSaveFile(run.programDir + "/user.dat", slots, -1));
    // Ten updates a frame, one of them drawn: the same screens, their fades and timers passed in a
    // tenth of the frames that the rasteriser draws under Valgrind.
    ASSERT_TRUE(run.process.Start(
        "/usr/bin/env",
        {"valgrind", "--leak-check=full", "--error-exitcode=3", "--errors-for-leak-kinds=definite,indirect",
         "--show-leak-kinds=definite,indirect", "--num-callers=30",
         "--suppressions=" + testsupport::FixtureDir() + "/valgrind/system_libraries.supp",
         run.programDir + "/vesk", "--log", run.logFile, "--audio=null", "--menu-speed=10"},
        {"XDG_RUNTIME_DIR=" + dir, "VESK_MESSAGE_BOX=log", "SDL_AUDIODRIVER=dummy", "DISPLAY=" + server.Name()}, dir,
        run.stderrFile));
    driver.log = run.logFile;
    ASSERT_TRUE(WaitForLog("Scene 0\n")) << testsupport::ReadTextFile(run.stderrFile);
    ASSERT_TRUE(driver.FindWindow(run.process.Pid()));

    ASSERT_TRUE(driver.ClickUntilScene(640, 360, 1, 1)) << Log(); // the splash passed
    ASSERT_TRUE(WaitForLog("Title: shown\n")) << Log();
    ASSERT_TRUE(driver.ClickUntilLog(640, 600, "Title: menu open\n", 1)) << Log();
    ASSERT_TRUE(driver.ClickUntilScene(640, 310, 2, 1)) << Log(); // load game
    ASSERT_TRUE(WaitForLog("Save select: shown\n")) << Log();
    // The first slot, then its OK: the main menu, whose reward check grants the anniversary gift.
    ASSERT_TRUE(driver.ActUntil(
        [&](int hold) {
            driver.Click(640, 230, hold);
            driver.Click(318, 230, hold);
        },
        [&] { return driver.LogCount("Scene 5\n") >= 1; }))
        << Log();
    ASSERT_TRUE(WaitForLog("Main menu: shown\n")) << Log();
    ASSERT_TRUE(WaitForLog("Notice: takes a click\n")) << Log();
    ASSERT_TRUE(driver.ClickUntilLog(640, 690, "Notice: closed\n", 1)) << Log();
    ASSERT_TRUE(driver.ClickUntilScene(448, 224, 7, 1)) << Log(); // free battle: the room
    // The room drawn, its fade over: its top bar.
    matchwindow::SFrame frame;
    EXPECT_TRUE(matchwindow::GrabUntil(server, frame, 1200, 500, [](const matchwindow::SFrame& f) {
        return matchwindow::Distance(f.Rgb(640, 5), 0xFFBE64) < 16;
    })) << "the room's top bar";
    if (!frame.rgba.empty())
        testsupport::SaveFramePng("LongMenuRoadMemoryCheck.room", matchwindow::kW, matchwindow::kH, frame.rgba);

    run.process.Signal(SIGTERM);
    ASSERT_TRUE(run.process.Wait(600000));
    const std::string report = testsupport::ReadTextFile(run.stderrFile);
    EXPECT_EQ(run.process.ExitCode(), 0) << report;
    // The program's own summary (a child it forks reports its own).
    EXPECT_NE(report.find("==" + std::to_string(run.process.Pid()) + "== ERROR SUMMARY: 0 errors"), std::string::npos)
        << report;
    EXPECT_NE(Log().find("Exit Application"), std::string::npos);
}

} // namespace
