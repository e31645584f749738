// The profile by clicks, as a process: the built program under Xvfb with a one-slot user.dat and
// the online services off, the main menu's Profile, each tab in turn, the binder's next spread and
// an enlarged card, the statistics tab's sign-in picture, and back to the main menu by a right
// click. The screens are followed through the log; frames go to build/frames/ProfileRoad.*.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/shell_run/display/road_driver.h"
#include "tests/shell_run/display/screen_grab.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_process.h"
#include "tests/support/save_fixture.h"
#include "tests/support/test_paths.h"
#include "tests/support/window_capture.h"

namespace {

// At 1280 x 720: the main menu's Profile item, the tab column (tab k at y 261 + 73 k), the binder's
// next-spread button and its first card, from the layout of the screens.
constexpr int kProfileItemX = 702, kProfileItemY = 331;
constexpr int kTabX = 70, kTabY0 = 261, kTabStep = 73;
constexpr int kNextSpreadX = 757, kNextSpreadY = 584;
constexpr int kFirstCardX = 387, kFirstCardY = 260;

class ProfileRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (screengrab::CommandOutput("command -v xdotool").empty())
            GTEST_SKIP() << "xdotool is not installed (scripts/deps.sh installs it)";
        dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    }
    void Start(SGameRun& run)
    {
        std::vector<testsupport::SFixtureSlot> slots(3);
        slots[0].used = true;
        slots[0].name = "Anna";
        slots[0].unit = 100;
        ASSERT_TRUE(MakeProgramFolder(dir + "/road", TestSettingsFile()));
        ASSERT_TRUE(testsupport::WriteSaveFile(dir + "/road/user.dat", slots, 0));
        std::remove((dir + "/road.log").c_str());
        ASSERT_TRUE(StartGame(run, dir, "road", {"--steam=off"}));
        ASSERT_TRUE(testsupport::WaitForFileText(run.logFile, "Scene 0", 30000))
            << testsupport::ReadTextFile(run.stderrFile);
        ASSERT_TRUE(driver.FindWindow(run.process.Pid()));
        driver.Command("xdotool windowfocus --sync " + std::to_string(driver.window) + " 2>/dev/null");
        driver.log = run.logFile;
    }
    void Capture(const std::string& name)
    {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        if (testsupport::CaptureXWindow(driver.window, rgba, w, h))
            testsupport::SaveFramePng("ProfileRoad." + name, w, h, rgba);
    }
    std::string Log() const { return testsupport::ReadTextFile(driver.log); }
    std::string dir;
    road::CRoadDriver driver;
};

TEST_F(ProfileRoad, TheMainMenusProfileEachTabAndBack)
{
    SGameRun run;
    Start(run);
    // The last slot is remembered: the splash's click leads to the main menu.
    ASSERT_TRUE(driver.ClickUntilLog(640, 360, "Main menu: shown\n", 1)) << Log();
    ASSERT_TRUE(driver.ClickUntilLog(kProfileItemX, kProfileItemY, "Profile: takes clicks\n", 1)) << Log();
    Capture("playinfo");
    for (int tab : {1, 2, 3, 4, 5, 0}) {
        ASSERT_TRUE(driver.ClickUntilMoreLog(kTabX, kTabY0 + kTabStep * tab, "Profile: tab " + std::to_string(tab) + "\n"))
            << tab << "\n" << Log();
        Capture("tab" + std::to_string(tab));
    }
    EXPECT_EQ(1u, road::Count(Log(), "Profile: the sign-in picture\n")) << "the services are off";
    // The binder: the next spread, then a card enlarged and closed by a press.
    ASSERT_TRUE(driver.ClickUntilMoreLog(kTabX, kTabY0 + kTabStep, "Profile: tab 1\n")) << Log();
    ASSERT_TRUE(driver.ClickUntilMoreLog(kNextSpreadX, kNextSpreadY, "Profile: binder spread 1\n")) << Log();
    ASSERT_TRUE(driver.ClickUntilMoreLog(kFirstCardX, kFirstCardY, "Profile: card ")) << Log();
    Capture("zoom");
    ASSERT_TRUE(driver.ClickUntilMoreLog(640, 360, "Profile: zoom closed\n")) << Log();
    // A right click leaves for the main menu.
    ASSERT_TRUE(driver.ActUntil(
        [&] {
            driver.Command("xdotool mousemove --window " + std::to_string(driver.window) +
                           " 640 360 mousedown 3 sleep 0.12 mouseup 3");
        },
        [&] { return road::Count(Log(), "Main menu: shown\n") >= 2; }))
        << Log();
    EXPECT_EQ(1u, road::Count(Log(), "Profile: left for scene 5\n"));
    run.process.Signal(SIGTERM);
    ASSERT_TRUE(run.process.Wait(20000));
}

} // namespace
