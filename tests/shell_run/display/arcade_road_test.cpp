// The capsule arcade by clicks, as a process: the built program under Xvfb with the embedded
// services and a fresh save (the main menu's day grant gives three tokens). Shop, the home page's
// arcade tile, Play: the machine runs on the screen through its crane to the flash by itself,
// and clicks skip the reveal. After a
// restart the services still list the prize, and a common prize's 10 vorns are in user.dat.
// Frames go to build/frames/ArcadeRoad.*.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

#include "shell/base/user_folder.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "tests/shell_run/display/road_run.h"
#include "tests/shell_run/display/screen_grab.h"
#include "tests/support/frame_capture.h"
#include "tests/support/window_capture.h"

namespace {

constexpr int kShopItemX = 490, kShopItemY = 331; // the main menu's Shop at 1280 x 720
constexpr int kArcadeTile = 810;
constexpr const char* kTokenGrant = "Inventory: promotion 12010 granted ";

struct SPoint {
    int x = 0, y = 0;
};

// The cell of `id` in the last page the shop logs ("Shop page P cells: id=(l,t,r,b) ...").
bool LastPageCentre(const std::string& log, int id, SPoint& centre)
{
    const size_t line = log.rfind("Shop page ");
    if (line == std::string::npos)
        return false;
    const std::string page = log.substr(line, log.find('\n', line) - line);
    const std::string key = " " + std::to_string(id) + "=(";
    const size_t at = page.find(key);
    int l = 0, t = 0, r = 0, b = 0;
    if (at == std::string::npos || std::sscanf(page.c_str() + at + key.size(), "%d,%d,%d,%d", &l, &t, &r, &b) != 4)
        return false;
    centre = {(l + r) / 2, (t + b) / 2};
    return true;
}

class ArcadeRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (screengrab::CommandOutput("command -v xdotool").empty())
            GTEST_SKIP() << "xdotool is not installed (scripts/deps.sh installs it)";
        dir = testsupport::ScratchDir(testsupport::CurrentTestName());
        testsupport::SFixtureSlot slot;
        slot.unit = 103;
        road::MakeSavedFolder(dir, "arcade", slot);
    }
    void TearDown() override { Stop(); }
    void Start()
    {
        started = true;
        road::StartInWindow(run, driver, dir, "arcade", {"--audio=null"});
    }
    void Stop()
    {
        if (started)
            road::StopRun(run);
        started = false;
    }
    std::string Log() const { return testsupport::ReadTextFile(driver.log); }
    void Capture(const std::string& name) const
    {
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;
        if (testsupport::CaptureXWindow(driver.window, rgba, w, h))
            testsupport::SaveFramePng("ArcadeRoad." + name, w, h, rgba);
    }
    // The quantity the services' store holds of a definition.
    int Stored(int definition) const
    {
        int quantity = 0;
        sqlite3* db = nullptr;
        if (sqlite3_open((dir + "/arcade/services.db").c_str(), &db) == SQLITE_OK) {
            const std::string sql = "SELECT SUM(quantity) FROM items WHERE definition = " + std::to_string(definition);
            sqlite3_exec(
                db, sql.c_str(),
                [](void* to, int, char** values, char**) {
                    if (values[0])
                        *static_cast<int*>(to) = std::atoi(values[0]);
                    return 0;
                },
                &quantity, nullptr);
        }
        sqlite3_close(db);
        return quantity;
    }
    std::string dir;
    SGameRun run;
    road::CRoadDriver driver;
    bool started = false;
};

TEST_F(ArcadeRoad, ThreeTokensPlayTheMachineAndThePrizeStays)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(driver.ClickUntilLog(150, 600, "Main menu: shown\n", 1)) << Log();
    ASSERT_TRUE(driver.WaitForLog(kTokenGrant, 1)) << Log();
    ASSERT_TRUE(driver.ClickUntilMoreLog(kShopItemX, kShopItemY, "Shop: state 50 -> 100.\n")) << Log();
    SPoint tile;
    ASSERT_TRUE(road::CRoadDriver::PollFor(10000, [&] { return LastPageCentre(Log(), kArcadeTile, tile); })) << Log();
    ASSERT_TRUE(driver.ClickUntilMoreLog(tile.x, tile.y, "Arcade: greeting")) << Log();
    // The button's place is logged while the tab's first frame is drawn, before it is on the screen.
    ASSERT_TRUE(driver.WaitForLog("Arcade: the tab is on the screen.\n", 1, 20000)) << Log();
    Capture("idle");
    const std::string log = Log();
    const size_t at = log.rfind("Arcade: play button at (");
    SPoint play;
    ASSERT_EQ(std::sscanf(log.c_str() + at, "Arcade: play button at (%d, %d)", &play.x, &play.y), 2) << log;

    ASSERT_TRUE(driver.ClickUntilMoreLog(play.x, play.y, "Arcade: play requested.\n")) << Log();
    ASSERT_TRUE(driver.WaitForLog("Arcade: the machine starts for prize ", 1, 30000)) << Log();
    // The zoom into the dome, the crane's steps and the flash, all without a click (the crane
    // ends its phase by itself), then the reveal.
    ASSERT_TRUE(driver.WaitForLog("Arcade: machine phase 6.\n", 1, 30000)) << Log();
    Capture("machine");
    ASSERT_TRUE(driver.WaitForLog("Arcade: the crane's step 4.\n", 1, 120000)) << Log();
    ASSERT_TRUE(driver.WaitForLog("Arcade: machine phase 7.\n", 1, 120000)) << Log();
    ASSERT_TRUE(driver.WaitForLog("Arcade: the prize is shown.\n", 1, 10000)) << Log();
    Capture("prize");
    // Clicks skip the machine to its reveal and the reveal to its end.
    ASSERT_TRUE(driver.ClickUntil(play.x, play.y, [&] { return road::Count(Log(), "Arcade: the machine ends.\n") >= 1; }))
        << Log();
    Capture("after");
    const std::string played = Log();
    const size_t prizeAt = played.find("Arcade: the machine starts for prize ");
    int prize = 0;
    ASSERT_EQ(std::sscanf(played.c_str() + prizeAt, "Arcade: the machine starts for prize %d", &prize), 1);
    const bool common = prize < 1 || prize > 232;
    Stop();

    // After a restart the services list the prize and the tokens are spent; a common prize's
    // vorns are in the save.
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(driver.ClickUntilLog(150, 600, "Main menu: shown\n", 1)) << Log();
    Stop();
    EXPECT_GE(Stored(prize), 1) << prize;
    EXPECT_EQ(Stored(10000), 0);
    SSaveFileSlots saved;
    const std::string folder = g_SaveFolder;
    g_SaveFolder = dir + "/arcade";
    g_SaveData = SSaveData();
    ASSERT_TRUE(Game_ReadSaveFile(saved));
    g_SaveFolder = folder;
    EXPECT_EQ(g_SaveData.Vorns, common ? 10 : 0) << prize;
    g_SaveData = SSaveData();
}

} // namespace
