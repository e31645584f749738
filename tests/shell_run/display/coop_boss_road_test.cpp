// A co-op boss chosen in the room, as a process: the built program under Xvfb with a one-slot
// user.dat and the embedded platform services walks from the main menu through the campaign
// select's free battle to the room's rules page, switches the game mode to co-op, chooses the
// next boss (the ball) and the next difficulty (2) with the rule arrows, fills the deck and starts:
// the ball joins the match at level 2 and announces its first action on the board. Frames go to
// build/frames/CoopBossRoad.*.png.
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

// At 1280 x 720: the rules page's game-mode button and, in co-op, its rule arrows: the boss's next
// arrow and below it the difficulty's.
constexpr int kModeButtonX = 918, kModeButtonY = 580;
constexpr int kBossNextX = 1233, kBossNextY = 571;
constexpr int kLevelNextX = 1233, kLevelNextY = 596;

class CoopBossRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (screengrab::CommandOutput("command -v xdotool").empty())
            GTEST_SKIP() << "xdotool is not installed (scripts/deps.sh installs it)";
        dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    }
    void TearDown() override
    {
        if (started) {
            run.process.Signal(SIGTERM);
            if (!run.process.Wait(20000)) {
                run.process.Signal(SIGKILL);
                run.process.Wait(5000);
            }
        }
    }
    void Capture(const std::string& name)
    {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        if (testsupport::CaptureXWindow(driver.window, rgba, w, h))
            testsupport::SaveFramePng("CoopBossRoad." + name, w, h, rgba);
    }
    std::string Log() const { return testsupport::ReadTextFile(driver.log); }
    std::string dir;
    SGameRun run;
    bool started = false;
    road::CRoadDriver driver;
};

TEST_F(CoopBossRoad, TheBallChosenInTheRoomJoinsAtLevelTwoAndAnnouncesItsFirstAction)
{
    std::vector<testsupport::SFixtureSlot> slots(3);
    slots[0].used = true;
    slots[0].name = "Anna";
    slots[0].unit = 100;
    // Cards a co-op deck may hold, within the first role's deck points.
    slots[0].savedDeck = {250, 162, 163, 163, 151, 202, 202, 201, 201, 150};
    ASSERT_TRUE(MakeProgramFolder(dir + "/road", TestSettingsFile()));
    ASSERT_TRUE(testsupport::WriteSaveFile(dir + "/road/user.dat", slots, 0));
    std::remove((dir + "/road.log").c_str());
    ASSERT_TRUE(StartGame(run, dir, "road", {}));
    started = true;
    ASSERT_TRUE(testsupport::WaitForFileText(run.logFile, "Scene 0", 30000)) << testsupport::ReadTextFile(run.stderrFile);
    ASSERT_TRUE(driver.FindWindow(run.process.Pid()));
    driver.Command("xdotool windowfocus --sync " + std::to_string(driver.window) + " 2>/dev/null");
    driver.log = run.logFile;

    ASSERT_TRUE(driver.ClickUntilLog(640, 360, "Main menu: shown\n", 1)) << Log();
    ASSERT_TRUE(driver.OpenTheLocalRoom()) << Log();
    ASSERT_TRUE(driver.ClickUntilMoreLog(kModeButtonX, kModeButtonY, "Room: game mode 3\n")) << Log();
    ASSERT_TRUE(driver.ClickUntilLog(kBossNextX, kBossNextY, "Room: co-op boss 1 at level 1\n", 1)) << Log();
    ASSERT_TRUE(driver.ClickUntilLog(kLevelNextX, kLevelNextY, "Room: co-op boss 1 at level 2\n", 1)) << Log();
    Capture("rules");
    ASSERT_TRUE(driver.LeaveTheRulesPage()) << Log();
    ASSERT_TRUE(driver.FillTheDeck()) << Log();
    ASSERT_TRUE(driver.StartTheMatch()) << Log();
    ASSERT_TRUE(driver.WaitForLog("Co-op: boss type 1 (unit 10027) at level 2 joins as player 4.")) << Log();
    // The first round's announcement (mode 2) of boss 0.
    ASSERT_TRUE(driver.WaitForLog("Co-op: boss 0, mode 2, action ", 1, 120000)) << Log();
    Capture("announcement");
}

} // namespace
