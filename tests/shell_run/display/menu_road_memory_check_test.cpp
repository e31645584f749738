// The start of the road through the menus in a window under Valgrind's memcheck: the built
// program on a private X server, with a save whose first slot is used (and none used last), starts
// up in its window, is clicked with xdotool from the splash to the title, draws the title, and is
// asked to close. Valgrind must report no error and nothing definitely or indirectly lost (system
// libraries' and the OpenGL driver's own allocations are listed in tests/data/valgrind/). Every
// frame is drawn on the software rasteriser under Valgrind, about one frame in two seconds on a
// loaded machine (label long): each press is held longer than a frame, and a click the screen was
// not ready for is given again. The road on to the main menu and the room takes hundreds of such
// frames more (see docs/development.md, Memory checks).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/game_process.h"
#include "tests/support/save_fixture.h"
#include "tests/support/test_paths.h"

// Last: it brings in Xlib, whose macros would clash with the headers above.
#include "tests/shell_run/display/match_window.h"

namespace {

using namespace std::chrono_literals;

std::string Command(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        pclose(pipe);
    }
    return out;
}

size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class LongMenuRoadMemoryCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::system("command -v valgrind >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "valgrind is not installed";
        if (Command("command -v xdotool").empty())
            GTEST_SKIP() << "xdotool is not installed (scripts/deps.sh installs it)";
        dir = testsupport::ScratchDir(testsupport::CurrentTestName());
        ASSERT_TRUE(server.Start(dir, {}, "1600x900")) << "no X server could be started";
        display = "DISPLAY=" + server.Name() + " ";
    }

    bool InScene(int scene, size_t n) const
    {
        return Count(testsupport::ReadTextFile(run.logFile), "Scene " + std::to_string(scene) + "\n") >= n;
    }
    // A press held longer than a slow frame (the game reads the button's state once a frame), at
    // the window's point.
    void Click(int x, int y)
    {
        Command(display + "xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " +
                std::to_string(y) + " mousedown 1 sleep 3 mouseup 1");
    }
    // Clicks each of the points in turn, with six seconds after each, until the log has entered
    // `scene` for the n-th time; at most ten minutes.
    bool ClickUntilScene(const std::vector<std::pair<int, int>>& points, int scene, size_t n = 1)
    {
        const auto end = std::chrono::steady_clock::now() + 10min;
        while (std::chrono::steady_clock::now() < end && run.process.Running())
            for (const auto& [x, y] : points) {
                Click(x, y);
                for (int waited = 0; waited < 6000 && !InScene(scene, n); waited += 100)
                    std::this_thread::sleep_for(100ms);
                if (InScene(scene, n))
                    return true;
            }
        return false;
    }
    std::string dir, display;
    testsupport::CXServer server;
    SGameRun run;
    unsigned long window = 0;
};

// 1280 x 720: the splash takes a click; the title's backdrop is neither the splash's white nor
// black at its top middle.
TEST_F(LongMenuRoadMemoryCheck, TheWindowSplashAndTitleUnderValgrindLeakNothing)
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
    ASSERT_TRUE(run.process.Start(
        "/usr/bin/env",
        {"valgrind", "--leak-check=full", "--error-exitcode=3", "--errors-for-leak-kinds=definite,indirect",
         "--show-leak-kinds=definite,indirect", "--num-callers=30",
         "--suppressions=" + testsupport::FixtureDir() + "/valgrind/system_libraries.supp",
         run.programDir + "/vesk", "--log", run.logFile, "--audio=null"},
        {"XDG_RUNTIME_DIR=" + dir, "VESK_MESSAGE_BOX=log", "SDL_AUDIODRIVER=dummy", "DISPLAY=" + server.Name()}, dir,
        run.stderrFile));
    ASSERT_TRUE(testsupport::WaitForFileText(run.logFile, "Scene 0\n", 240000))
        << testsupport::ReadTextFile(run.stderrFile);
    const std::string id = Command(display + "xdotool search --sync --onlyvisible --pid " +
                                   std::to_string(run.process.Pid()) + " 2>/dev/null | head -1");
    window = std::stoul(id.empty() ? "0" : id);
    ASSERT_NE(0ul, window);

    ASSERT_TRUE(ClickUntilScene({{640, 360}}, 1)) << testsupport::ReadTextFile(run.logFile); // the title
    // The title drawn, then closed as by its window's box.
    matchwindow::SFrame frame;
    EXPECT_TRUE(matchwindow::GrabUntil(server, frame, 3000, 100, [](const matchwindow::SFrame& f) {
        return matchwindow::Distance(f.Rgb(640, 5), 0xFFFFFF) > 40 && matchwindow::Distance(f.Rgb(640, 5), 0) > 40;
    })) << "the title's backdrop";
    run.process.Signal(SIGTERM);
    ASSERT_TRUE(run.process.Wait(600000));
    const std::string report = testsupport::ReadTextFile(run.stderrFile);
    EXPECT_EQ(run.process.ExitCode(), 0) << report;
    // The program's own summary (a child it forks reports its own).
    EXPECT_NE(report.find("==" + std::to_string(run.process.Pid()) + "== ERROR SUMMARY: 0 errors"), std::string::npos)
        << report;
    EXPECT_NE(testsupport::ReadTextFile(run.logFile).find("Exit Application"), std::string::npos);
}

} // namespace
