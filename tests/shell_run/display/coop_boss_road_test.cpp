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

#include "tests/shell_run/display/road_run.h"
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

class CoopBossRoad : public road::CRoadTest {
protected:
    CoopBossRoad() : road::CRoadTest("CoopBossRoad") {}
};

TEST_F(CoopBossRoad, TheBallChosenInTheRoomJoinsAtLevelTwoAndAnnouncesItsFirstAction)
{
    testsupport::SFixtureSlot slot;
    slot.unit = 100;
    // Cards a co-op deck may hold, within the first role's deck points.
    slot.savedDeck = {250, 162, 163, 163, 151, 202, 202, 201, 201, 150};
    ASSERT_NO_FATAL_FAILURE(road::MakeSavedFolder(dir, "road", slot));
    ASSERT_NO_FATAL_FAILURE(StartCopy("road", {}));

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
