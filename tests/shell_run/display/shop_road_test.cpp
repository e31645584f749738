// The shop by clicks, as a process: the built program with a one-slot user.dat of 2500 stars (and
// 100 vorns for the crate) and the online services off. The main menu's Shop opens the shop's home
// page, whose tiles and frame must be on the screen (not the black of the main menu's fade); the
// Misc tile, the first die, OK and a click buy it, and the exit button leads back to the main menu.
// After a restart the die is owned (the shop refuses it with help line 14), the save holds dice
// skin 4 and 500 stars, and a discount, which needs a level of the platform services, asks for them
// (help line 17). A crate bought for vorns opens on the screen and a click after its prize returns
// to the list. Cells are clicked at the rectangles the list window logs. Frames go to
// build/frames/ShopRoad.*.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/base/user_folder.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "tests/shell_run/display/road_driver.h"
#include "tests/shell_run/display/screen_grab.h"
#include "tests/shell_run/display/shop_page_cells.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_process.h"
#include "tests/support/save_fixture.h"
#include "tests/support/test_paths.h"
#include "tests/support/window_capture.h"

namespace {

// At 1280 x 720: the main menu's Shop item, the shop's exit button (W - 105, H - 82) and the
// confirmation's OK for a die (cx - 120, cy + 240).
constexpr int kShopItemX = 490, kShopItemY = 331;
constexpr int kExitX = 1280 - 105, kExitY = 720 - 82;
constexpr int kDiceOkX = 640 - 120, kDiceOkY = 360 + 240;
constexpr int kOkX = 640 - 120, kOkY = 360 + 180;
constexpr int kVornGoodsTile = 802, kFirstCrate = 7000;
constexpr int kMiscTile = 807, kFirstDie = 1000, kFirstDiscount = 100;
constexpr uint32_t kWood = 0x7A4A28u;      // a cell frame's border
constexpr uint32_t kCrateWood = 0x966032u; // the crate's boards

using road::LastPageCell;
using road::SRect;

// Every cell the last page lists.
std::vector<SRect> LastPageCells(const std::string& log)
{
    std::vector<SRect> cells;
    const size_t line = log.rfind("Shop page ");
    if (line == std::string::npos)
        return cells;
    std::istringstream page(log.substr(line, log.find('\n', line) - line));
    std::string word;
    while (page >> word) {
        SRect r;
        int id = 0;
        if (std::sscanf(word.c_str(), "%d=(%d,%d,%d,%d)", &id, &r.left, &r.top, &r.right, &r.bottom) == 5)
            cells.push_back(r);
    }
    return cells;
}

bool Near(const uint8_t* p, uint32_t rgb, int tolerance)
{
    return std::abs(int(p[0]) - int(rgb >> 16 & 0xFF)) <= tolerance &&
           std::abs(int(p[1]) - int(rgb >> 8 & 0xFF)) <= tolerance && std::abs(int(p[2]) - int(rgb & 0xFF)) <= tolerance;
}

class ShopRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (screengrab::CommandOutput("command -v xdotool").empty())
            GTEST_SKIP() << "xdotool is not installed (scripts/deps.sh installs it)";
        dir = testsupport::ScratchDir(testsupport::CurrentTestName());
        slots.resize(3);
        slots[0].used = true;
        slots[0].name = "Anna";
        slots[0].unit = 100;
        slots[0].stars = 2500;
        ASSERT_TRUE(MakeProgramFolder(dir + "/shop", TestSettingsFile()));
        ASSERT_TRUE(testsupport::WriteSaveFile(dir + "/shop/user.dat", slots, 0));
    }
    void Start(SGameRun& run, const std::string& logName)
    {
        std::remove((dir + "/shop.log").c_str());
        ASSERT_TRUE(StartGame(run, dir, "shop", {"--steam=off"}));
        ASSERT_TRUE(testsupport::WaitForFileText(run.logFile, "Scene 0", 30000))
            << testsupport::ReadTextFile(run.stderrFile);
        ASSERT_TRUE(driver.FindWindow(run.process.Pid()));
        driver.Command("xdotool windowfocus --sync " + std::to_string(driver.window) + " 2>/dev/null");
        driver.log = run.logFile;
        logCopy = dir + "/" + logName;
    }
    void Stop(SGameRun& run)
    {
        std::ofstream(logCopy) << Log();
        run.process.Signal(SIGTERM);
        ASSERT_TRUE(run.process.Wait(20000));
    }
    std::vector<uint8_t> Grab(int& w, int& h) const
    {
        std::vector<uint8_t> rgba;
        if (!testsupport::CaptureXWindow(driver.window, rgba, w, h))
            rgba.clear();
        return rgba;
    }
    // The window once two grabs in a row are alike (the page has settled), at most a few seconds.
    void Capture(const std::string& name) const
    {
        int w = 0, h = 0;
        std::vector<uint8_t> rgba = Grab(w, h);
        road::CRoadDriver::PollFor(5000, [&] {
            std::vector<uint8_t> next = Grab(w, h);
            const bool alike = !next.empty() && screengrab::ChangedShare(rgba, next) < 0.002;
            rgba.swap(next);
            return alike;
        });
        if (!rgba.empty())
            testsupport::SaveFramePng("ShopRoad." + name, w, h, rgba);
    }
    std::string Log() const { return testsupport::ReadTextFile(driver.log); }
    // From the splash to the main menu (the last slot is remembered; the click is given where the
    // main menu has no item, in case it is given again once the menu shows), then the Shop item
    // until the shop takes clicks.
    void OpenTheShop()
    {
        ASSERT_TRUE(driver.ClickUntilLog(150, 600, "Main menu: shown\n", road::Count(Log(), "Main menu: shown\n") + 1))
            << Log();
        ASSERT_TRUE(driver.ClickUntilMoreLog(kShopItemX, kShopItemY, "Shop: state 50 -> 100.\n")) << Log();
    }
    // Clicks the cell of `id` on the page shown until the log holds `after` once more.
    void ClickCell(int id, const std::string& after)
    {
        const SRect cell = LastPageCell(Log(), id);
        ASSERT_FALSE(cell.Empty()) << id << "\n" << Log();
        ASSERT_TRUE(driver.ClickUntilMoreLog(cell.CentreX(), cell.CentreY(), after)) << id << "\n" << Log();
    }

    std::vector<testsupport::SFixtureSlot> slots;
    std::string dir, logCopy;
    road::CRoadDriver driver;
};

TEST_F(ShopRoad, ADieBoughtByClicksStaysThePlayersAfterARestart)
{
    SGameRun run;
    ASSERT_NO_FATAL_FAILURE(Start(run, "first.log"));
    ASSERT_NO_FATAL_FAILURE(OpenTheShop());

    // The shop's home page is on the screen: its tiles' wooden frames at both ends of their price
    // row, and hardly any black (the main menu's fade to black is what a frame never presented
    // leaves in the window).
    const std::vector<SRect> tiles = LastPageCells(Log());
    ASSERT_GE(tiles.size(), 8u) << Log();
    auto shown = [&] {
        int w = 0, h = 0;
        const std::vector<uint8_t> rgba = Grab(w, h);
        if (rgba.empty() || w != 1280 || h != 720)
            return false;
        auto at = [&](int x, int y) { return &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4]; };
        size_t black = 0;
        for (size_t i = 0; i < rgba.size(); i += 4)
            black += rgba[i] < 16 && rgba[i + 1] < 16 && rgba[i + 2] < 16;
        if (black * 10 > rgba.size() / 4)
            return false;
        for (const SRect& c : tiles) {
            const int y = c.top + (c.bottom - c.top) * 160 / 186;
            bool left = false, right = false;
            for (int x = c.left; x < c.left + 4; ++x)
                left = left || Near(at(x, y), kWood, 30);
            for (int x = c.right - 4; x < c.right; ++x)
                right = right || Near(at(x, y), kWood, 30);
            if (!left || !right)
                return false;
        }
        return true;
    };
    const bool homeShown = road::CRoadDriver::PollFor(20000, shown);
    Capture("home");
    ASSERT_TRUE(homeShown) << "the shop's home page never showed";

    // Misc, the first die, OK: the die is bought, the help line says so, the die is shown.
    ASSERT_NO_FATAL_FAILURE(ClickCell(kMiscTile, "Shop page 1 cells:"));
    Capture("misc");
    ASSERT_NO_FATAL_FAILURE(ClickCell(kFirstDie, "Shop: state 100 -> 150.\n"));
    Capture("confirm");
    ASSERT_TRUE(driver.ClickUntilMoreLog(kDiceOkX, kDiceOkY, "Shop: bought item 1000")) << Log();
    EXPECT_EQ(1u, road::Count(Log(), "Shop: bought item 1000 for 2000 in currency 0; 500 stars and 0 vorns left.\n"))
        << Log();
    EXPECT_EQ(1u, road::Count(Log(), "Shop: help line 31.\n")) << Log();
    Capture("bought");
    // A click below the window (or the time) ends the die's show; the exit button leads to the main
    // menu.
    ASSERT_TRUE(driver.ClickUntil(700, 700, [&] { return road::Count(Log(), "Shop: state 220 -> 100.\n") >= 1; }))
        << Log();
    ASSERT_TRUE(driver.ClickUntilMoreLog(kExitX, kExitY, "Shop: closed.\n")) << Log();
    ASSERT_TRUE(driver.WaitForLog("Main menu: shown\n", 2)) << Log();
    Stop(run);

    // The save holds the die and the stars left.
    SSaveFileSlots saved;
    const std::string folder = g_SaveFolder;
    g_SaveFolder = dir + "/shop";
    g_SaveData = SSaveData();
    ASSERT_TRUE(Game_ReadSaveFile(saved));
    g_SaveFolder = folder;
    ASSERT_TRUE(saved.slots[0].header.Used());
    EXPECT_EQ(500, saved.slots[0].header.Stars());
    bool dice4 = false;
    for (const SOwnedItemEntry& e : g_SaveData.OwnedDice)
        dice4 = dice4 || e.id == 4;
    EXPECT_TRUE(dice4) << g_SaveData.OwnedDice.size() << " dice";
    g_SaveData = SSaveData();

    // After a restart the die is owned: the shop refuses it with help line 14.
    SGameRun again;
    ASSERT_NO_FATAL_FAILURE(Start(again, "second.log"));
    ASSERT_NO_FATAL_FAILURE(OpenTheShop());
    ASSERT_NO_FATAL_FAILURE(ClickCell(kMiscTile, "Shop page 1 cells:"));
    ASSERT_NO_FATAL_FAILURE(ClickCell(kFirstDie, "Shop: help line 14.\n"));
    // Without the platform services a level item (the first discount) asks for them.
    ASSERT_NO_FATAL_FAILURE(ClickCell(kFirstDiscount, "Shop: help line 17.\n"));
    EXPECT_EQ(0u, road::Count(Log(), "Shop: bought item")) << Log();
    Stop(again);
}

// A crate for 40 of the 100 vorns: OK opens it at once, the box shakes and bursts on the screen,
// and a click after its prize shows returns to the list.
TEST_F(ShopRoad, ACrateBoughtByClicksOpensOnTheScreen)
{
    slots[0].vorns = 100;
    ASSERT_TRUE(testsupport::WriteSaveFile(dir + "/shop/user.dat", slots, 0));
    SGameRun run;
    ASSERT_NO_FATAL_FAILURE(Start(run, "crate.log"));
    ASSERT_NO_FATAL_FAILURE(OpenTheShop());
    ASSERT_NO_FATAL_FAILURE(ClickCell(kVornGoodsTile, "Shop page 1 cells:"));
    ASSERT_NO_FATAL_FAILURE(ClickCell(kFirstCrate, "Shop: state 100 -> 150.\n"));
    Capture("crate_confirm");
    ASSERT_TRUE(driver.ClickUntilMoreLog(kOkX, kOkY, "Shop: bought item 7000")) << Log();
    EXPECT_EQ(1u, road::Count(Log(), "Shop: bought item 7000 for 40 in currency 1; 2500 stars and 60 vorns left.\n"))
        << Log();
    EXPECT_EQ(1u, road::Count(Log(), "Shop: help line 34.\n")) << Log();
    // The opening runs by itself to its prize (state 350); the box is on the screen, its wood
    // right of the middle, in (cx - 56, cy - 356)-(cx + 456, cy + 156).
    ASSERT_TRUE(driver.WaitForLog("Shop: state 300 -> 350.\n", 1, 30000)) << Log();
    auto crateShown = [&] {
        int w = 0, h = 0;
        const std::vector<uint8_t> rgba = Grab(w, h);
        if (rgba.empty() || w != 1280 || h != 720)
            return false;
        int wood = 0;
        for (int y = 360 - 40; y < 360 + 100; ++y)
            for (int x = 640 + 120; x < 640 + 280; ++x)
                wood += Near(&rgba[(size_t(y) * size_t(w) + size_t(x)) * 4], kCrateWood, 24);
        return wood > 2000;
    };
    const bool crate = road::CRoadDriver::PollFor(10000, crateShown);
    Capture("crate");
    EXPECT_TRUE(crate) << "the crate's box never showed";
    ASSERT_TRUE(driver.ClickUntil(700, 700, [&] { return road::Count(Log(), "Shop: state 350 -> 100.\n") >= 1; }))
        << Log();
    Stop(run);
}

} // namespace
