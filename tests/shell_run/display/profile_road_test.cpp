// The profile by clicks, as a process: the built program under Xvfb with a one-slot user.dat.
// With the online services off: the main menu's Profile, each tab in turn, the binder's next spread
// and an enlarged card, the statistics tab's sign-in picture, and back to the main menu by a right
// click; the avatar tab's unit picker, another unit, BACK: the main menu's figure is that unit, and
// so is the avatar after a restart. With the services on, a save of Toren's with 12 games and 5
// wins added lists Toren first on the statistics page. The screens are followed through the log;
// frames go to build/frames/ProfileRoad.*.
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

// At 1280 x 720: the main menu's Profile item, the tab column (tab k at y 261 + 73 k), the binder's
// next-spread button and its first card, from the layout of the screens.
constexpr int kProfileItemX = 702, kProfileItemY = 331;
constexpr int kTabX = 70, kTabY0 = 261, kTabStep = 73;
constexpr int kNextSpreadX = 757, kNextSpreadY = 584;
constexpr int kFirstCardX = 387, kFirstCardY = 260;
// The avatar tab's figure (a click on it opens the unit picker), a cell of the picker (column 2,
// row 1 of its turned grid) and the profile's BACK button under the avatar tab's panel.
constexpr int kAvatarFigureX = 700, kAvatarFigureY = 320;
constexpr int kPickerCellX = 640 + 60 * (2 + 1 - 7), kPickerCellY = 360 + 60 * (1 - 2);
constexpr int kBackX = 963, kBackY = 628;

class ProfileRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (screengrab::CommandOutput("command -v xdotool").empty())
            GTEST_SKIP() << "xdotool is not installed (scripts/deps.sh installs it)";
        dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    }
    // A program folder with a one-slot save of `unit`'s, owning the cards given.
    void MakeFolder(int32_t unit, const std::vector<int32_t>& cards = {})
    {
        testsupport::SFixtureSlot slot;
        slot.unit = unit;
        slot.savedDeck = cards;
        road::MakeSavedFolder(dir, "road", slot);
    }
    void Start(SGameRun& run, const std::vector<std::string>& args = {"--steam=off"}, bool newFolder = true)
    {
        if (newFolder)
            MakeFolder(100);
        if (HasFatalFailure())
            return;
        road::StartInWindow(run, driver, dir, "road", args);
    }
    void Capture(const std::string& name)
    {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        if (testsupport::CaptureXWindow(driver.window, rgba, w, h))
            testsupport::SaveFramePng("ProfileRoad." + name, w, h, rgba);
    }
    // Captures once the window's pixel (x, y) passes `test` (a drawn frame may follow the update
    // that logged the screen); false when it does not come in time.
    template <typename Test>
    bool CaptureWhen(const std::string& name, int x, int y, Test test)
    {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        const bool seen = road::CRoadDriver::PollFor(10000, [&] {
            if (!testsupport::CaptureXWindow(driver.window, rgba, w, h) || x >= w || y >= h)
                return false;
            const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 4;
            return test(rgba[i], rgba[i + 1], rgba[i + 2]);
        });
        if (!rgba.empty())
            testsupport::SaveFramePng("ProfileRoad." + name, w, h, rgba);
        return seen;
    }
    std::string Log() const { return testsupport::ReadTextFile(driver.log); }
    // The main menu's Profile from the splash, then tab t.
    void OpenTab(int t)
    {
        ASSERT_TRUE(driver.ClickUntilLog(640, 360, "Main menu: shown\n", 1)) << Log();
        ASSERT_TRUE(driver.ClickUntilLog(kProfileItemX, kProfileItemY, "Profile: takes clicks\n", 1)) << Log();
        ASSERT_TRUE(driver.ClickUntilMoreLog(kTabX, kTabY0 + kTabStep * t, "Profile: tab " + std::to_string(t) + "\n"))
            << Log();
    }
    void Stop(SGameRun& run)
    {
        run.process.Signal(SIGTERM);
        ASSERT_TRUE(run.process.Wait(20000));
    }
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

TEST_F(ProfileRoad, AnotherAvatarIsTheMainMenusFigureAndStaysAfterARestart)
{
    SGameRun run;
    Start(run);
    OpenTab(3);
    EXPECT_EQ(1u, road::Count(Log(), "Profile: the avatar is unit 100\n"));
    ASSERT_TRUE(driver.ClickUntilMoreLog(kAvatarFigureX, kAvatarFigureY, "Unit picker: open\n")) << Log();
    Capture("picker");
    ASSERT_TRUE(driver.ClickUntilMoreLog(kPickerCellX, kPickerCellY, "Profile: avatar unit ")) << Log();
    const std::string log = Log();
    const size_t at = log.find("Profile: avatar unit ");
    const int unit = std::stoi(log.substr(at + 21));
    ASSERT_NE(unit, 100) << "the cell holds another unit";
    Capture("avatar");
    const std::string kept = "Profile: avatar unit " + std::to_string(unit) + " kept, the save written\n";
    const std::string figure = "Main menu: the figure shows unit " + std::to_string(unit) + "\n";
    ASSERT_TRUE(driver.ClickUntilLog(kBackX, kBackY, "Main menu: shown\n", 2)) << Log();
    EXPECT_EQ(1u, road::Count(Log(), kept)) << Log();
    EXPECT_EQ(1u, road::Count(Log(), figure)) << Log();
    Capture("menu");
    Stop(run);

    // The next run begins where the save left it.
    SGameRun again;
    Start(again, {"--steam=off"}, false);
    OpenTab(3);
    EXPECT_EQ(1u, road::Count(Log(), figure)) << Log();
    EXPECT_EQ(1u, road::Count(Log(), "Profile: the avatar is unit " + std::to_string(unit) + "\n")) << Log();
    Stop(again);
}

TEST_F(ProfileRoad, TorensGamesAndWinsLeadTheStatisticsPage)
{
    MakeFolder(103, {59}); // Toren's own card: Toren is among the avatar units
    SGameRun run;
    Start(run, {"--add-stat=35:12", "--add-stat=50:5"}, false);
    ASSERT_TRUE(driver.WaitForLog("Statistic 50: ")) << Log();
    OpenTab(5);
    EXPECT_EQ(1u, road::Count(Log(), "Profile: the statistics page\n")) << Log();
    EXPECT_EQ(1u, road::Count(Log(), "Profile: the first row: unit 103, 12, 5, 41.67%\n")) << Log();
    // The page's orange banner over the table.
    EXPECT_TRUE(CaptureWhen("stats", 800, 190, [](int r, int g, int b) { return r > 200 && g > 90 && g < 180 && b < 100; }));
    Stop(run);
}

} // namespace
