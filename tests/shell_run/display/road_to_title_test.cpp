// The road a player walks from the start, as a process: the built program under Xvfb with a
// fixture user.dat, clicks sent to its window with xdotool, the screens followed through the log
// and a frame of each captured on the way (build/frames/RoadToTheTitle.*).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shell/user_folder.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_process.h"
#include "tests/support/save_fixture.h"
#include "tests/support/test_paths.h"
#include "tests/support/window_capture.h"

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

class RoadToTheTitle : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (Command("command -v xdotool").empty())
            GTEST_SKIP() << "xdotool is not installed (scripts/deps.sh installs it)";
        dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    }

    // Starts the program in the folder `road` (made on the first start) and finds its window.
    void Start(SGameRun& run)
    {
        std::remove((dir + "/road.log").c_str()); // each start writes a log of its own
        ASSERT_TRUE(StartGame(run, dir, "road", {}));
        ASSERT_TRUE(testsupport::WaitForFileText(run.logFile, "Scene 0", 30000))
            << testsupport::ReadTextFile(run.stderrFile);
        const std::string id = Command("xdotool search --sync --onlyvisible --pid " +
                                       std::to_string(run.process.Pid()) + " 2>/dev/null | head -1");
        window = std::stoul(id.empty() ? "0" : id);
        ASSERT_NE(0ul, window);
        Command("xdotool windowfocus --sync " + std::to_string(window) + " 2>/dev/null");
        log = run.logFile;
    }
    // Waits until the log has entered `scene` for the n-th time.
    bool WaitForScene(int scene, size_t n = 1, int timeoutMs = 15000)
    {
        const std::string line = "Scene " + std::to_string(scene) + "\n";
        for (int waited = 0; waited < timeoutMs; waited += 50) {
            if (Count(testsupport::ReadTextFile(log), line) >= n)
                return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }
    void Click(int x, int y)
    {
        const std::string w = std::to_string(window);
        Command("xdotool mousemove --window " + w + " " + std::to_string(x) + " " + std::to_string(y));
        std::this_thread::sleep_for(120ms);
        Command("xdotool mousedown 1");
        std::this_thread::sleep_for(120ms);
        Command("xdotool mouseup 1");
        std::this_thread::sleep_for(120ms);
    }
    // Saves the window as build/frames/RoadToTheTitle.<name>.png and returns the pixel at (x, y).
    uint32_t Capture(const std::string& name, int x = 0, int y = 0)
    {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        if (!testsupport::CaptureXWindow(window, rgba, w, h) || x >= w || y >= h)
            return 0;
        testsupport::SaveFramePng("RoadToTheTitle." + name, w, h, rgba);
        const uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
        return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
    // From the title's logo: a click shows the menu, a second click chooses the strip at y.
    void ChooseStrip(int y)
    {
        Click(640, 600);
        std::this_thread::sleep_for(500ms);
        Click(640, y);
    }
    // Past the splash's opening fade, a click skips the logos.
    void SkipSplash()
    {
        std::this_thread::sleep_for(1500ms);
        Click(640, 360);
    }
    static bool Near(uint32_t rgb, uint32_t expected, int tolerance)
    {
        for (int shift = 0; shift < 24; shift += 8) {
            const int a = int((rgb >> shift) & 0xFF), b = int((expected >> shift) & 0xFF);
            if (a - b > tolerance || b - a > tolerance)
                return false;
        }
        return true;
    }
    void Stop(SGameRun& run)
    {
        run.process.Signal(SIGTERM);
        ASSERT_TRUE(run.process.Wait(20000));
        EXPECT_EQ(0, run.process.ExitCode()) << testsupport::ReadTextFile(run.stderrFile);
    }

    std::string dir, log;
    unsigned long window = 0;
};

// 1280 x 720: strip i of the title at y 360 + 100 i - 150; the save slots at y 230, 360, 490.
TEST_F(RoadToTheTitle, SplashTitleSettingsSaveSlotsAndTheMainMenu)
{
    std::vector<testsupport::SFixtureSlot> slots(3);
    slots[0].used = true;
    slots[0].name = "Anna";
    slots[0].unit = 100;
    slots[0].stars = 120;
    slots[0].cards = 42;
    slots[2].used = true;
    slots[2].name = "Bo";
    slots[2].unit = 20018;
    ASSERT_TRUE(MakeProgramFolder(dir + "/road", TestSettingsFile()));
    ASSERT_TRUE(testsupport::WriteSaveFile(dir + "/road/user.dat", slots, -1));

    SGameRun first;
    Start(first);
    std::this_thread::sleep_for(1500ms); // past the opening fade: the first logo on white
    EXPECT_TRUE(Near(Capture("splash", 5, 5), 0xFFFFFF, 4));
    Click(640, 360); // skips
    ASSERT_TRUE(WaitForScene(1)) << testsupport::ReadTextFile(log);
    std::this_thread::sleep_for(1000ms);
    Capture("title_logo");
    Click(640, 600); // the menu shows
    std::this_thread::sleep_for(700ms);
    EXPECT_TRUE(Near(Capture("title_menu", 200, 30), 0xFFBE64, 4)); // the top bar
    Click(640, 410); // settings
    ASSERT_TRUE(WaitForScene(3));
    std::this_thread::sleep_for(800ms);
    Capture("settings");
    Click(640 + 280, 360 + 266); // back
    ASSERT_TRUE(WaitForScene(1, 2));
    std::this_thread::sleep_for(800ms);
    ChooseStrip(310); // load game
    ASSERT_TRUE(WaitForScene(2));
    std::this_thread::sleep_for(800ms);
    // The first slot's used plate: cream, not the backdrop's gradient.
    EXPECT_FALSE(Near(Capture("save_slots", 640 - 150, 230 + 50), Capture("save_slots", 100, 230 + 50), 10));
    Click(1280 - 16 - 70, 720 - 12 - 27); // BACK
    ASSERT_TRUE(WaitForScene(1, 3));
    std::this_thread::sleep_for(800ms);
    ChooseStrip(310);
    ASSERT_TRUE(WaitForScene(2, 2));
    std::this_thread::sleep_for(800ms);
    Click(640, 230); // slot 0
    std::this_thread::sleep_for(300ms);
    Capture("save_slots_confirm");
    Click(640 - 120, 360 - 100); // OK, above the middle row for slot 0
    ASSERT_TRUE(WaitForScene(5)) << testsupport::ReadTextFile(log);
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(Near(Capture("main_menu", 5, 5), 0x283858, 4)); // the main menu's stand-in
    Stop(first);

    // The slot used last is remembered: the splash goes straight to the main menu.
    SGameRun second;
    Start(second);
    SkipSplash();
    ASSERT_TRUE(WaitForScene(5)) << testsupport::ReadTextFile(log);
    EXPECT_EQ(0u, Count(testsupport::ReadTextFile(log), "Scene 1\n"));
    std::this_thread::sleep_for(500ms);
    Capture("main_menu_again");
    Stop(second);

    // Without the slot used last the splash leads to the title; its exit ends the program with
    // code 0.
    ASSERT_TRUE(testsupport::WriteSaveFile(dir + "/road/user.dat", slots, -1));
    SGameRun third;
    Start(third);
    SkipSplash();
    ASSERT_TRUE(WaitForScene(1));
    std::this_thread::sleep_for(1000ms);
    ChooseStrip(510); // exit
    ASSERT_TRUE(third.process.Wait(20000)) << testsupport::ReadTextFile(log);
    EXPECT_EQ(0, third.process.ExitCode()) << testsupport::ReadTextFile(third.stderrFile);
    EXPECT_TRUE(WaitForScene(14, 1, 100));
}

} // namespace
