// The daily challenge window by clicks, as a process: the built program with the embedded services
// and a one-slot save of 2400 stars. The main menu's challenge button opens the window with its
// three challenges (the unit, card and field challenges name what they ask for); a reroll button
// asks for confirmation, a right click closes only the confirmation, yes pays 2000 stars and the
// close button closes the window. Clicks go where the main menu and the window log their buttons.
// Frames go to build/frames/ChallengeWindowRoad.*.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shell/base/user_folder.h"
#include "tests/shell_run/display/road_run.h"
#include "tests/shell_run/display/screen_grab.h"
#include "tests/support/frame_capture.h"
#include "tests/support/window_capture.h"

namespace {

class ChallengeWindowRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (screengrab::CommandOutput("command -v xdotool").empty())
            GTEST_SKIP() << "xdotool is not installed (scripts/deps.sh installs it)";
        dir = testsupport::ScratchDir(testsupport::CurrentTestName());
        testsupport::SFixtureSlot slot;
        slot.unit = 100;
        slot.stars = 2400;
        road::MakeSavedFolder(dir, "challenges", slot);
    }
    void TearDown() override
    {
        if (started)
            road::StopRun(run);
    }
    std::string Log() const { return testsupport::ReadTextFile(driver.log); }
    // The numbers after `key` in the last line that holds it.
    bool Scan(const std::string& key, const char* format, int* a, int* b, int* c = nullptr, int* d = nullptr) const
    {
        const std::string log = Log();
        const size_t at = log.rfind(key);
        if (at == std::string::npos)
            return false;
        const int want = d ? 4 : c ? 3 : 2;
        return std::sscanf(log.c_str() + at + key.size(), format, a, b, c, d) == want;
    }
    void RightClick(int x, int y) const
    {
        driver.Command("xdotool mousemove --window " + std::to_string(driver.window) + " " + std::to_string(x) + " " +
                       std::to_string(y) + " sleep 0.05 mousedown 3 sleep 0.05 mouseup 3");
    }
    void Capture(const std::string& name) const
    {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        if (testsupport::CaptureXWindow(driver.window, rgba, w, h))
            testsupport::SaveFramePng("ChallengeWindowRoad." + name, w, h, rgba);
    }

    std::string dir;
    SGameRun run;
    bool started = false;
    road::CRoadDriver driver;
};

TEST_F(ChallengeWindowRoad, OpenRerollWithConfirmationAndClose)
{
    started = true;
    ASSERT_NO_FATAL_FAILURE(road::StartInWindow(run, driver, dir, "challenges", {"--audio=null"}));
    ASSERT_TRUE(driver.ClickUntilLog(150, 600, "Main menu: shown\n", 1)) << Log();
    int bl = 0, bt = 0, br = 0, bb = 0;
    ASSERT_TRUE(Scan("Main menu: challenge button (", "%d,%d,%d,%d", &bl, &bt, &br, &bb)) << Log();

    // The button opens the window once the services' statistics are in; it lists three rows.
    ASSERT_TRUE(driver.ClickUntilMoreLog((bl + br) / 2, (bt + bb) / 2, "Challenges: row 2, kind ")) << Log();
    const std::string shown = Log();
    for (int row = 0; row < 3; ++row)
        EXPECT_NE(shown.find("Challenges: row " + std::to_string(row) + ", kind "), std::string::npos) << shown;
    EXPECT_EQ(shown.find(" as  or "), std::string::npos) << "a unit challenge without its units' names\n" << shown;
    EXPECT_EQ(shown.find(" or  "), std::string::npos) << shown;
    int left = 0, top = 0, right = 0, bottom = 0, rerollX = 0, y0 = 0, y1 = 0, y2 = 0, closeX = 0, closeY = 0;
    ASSERT_TRUE(Scan("Challenges: window (", "%d,%d,%d,%d", &left, &top, &right, &bottom)) << shown;
    ASSERT_TRUE(Scan("reroll buttons at x ", "%d, y %d %d %d", &rerollX, &y0, &y1, &y2)) << shown;
    ASSERT_TRUE(Scan("close (", "%d,%d", &closeX, &closeY)) << shown;
    EXPECT_EQ((left + right) / 2, 640);
    EXPECT_GE(right - left, 320);
    road::CRoadDriver::PollFor(1000, [] { return false; });
    Capture("window");

    // The first reroll button asks; a right click closes only the confirmation.
    ASSERT_TRUE(driver.ClickUntilMoreLog(rerollX, y0, "Challenges: the reroll of slot 0 asks for confirmation.\n"))
        << Log();
    road::CRoadDriver::PollFor(1000, [] { return false; });
    Capture("confirmation");
    ASSERT_TRUE(driver.ActUntil([&] { RightClick(640, 150); },
                                [&] { return road::Count(Log(), "Challenges: the confirmation closed.\n") >= 1; }))
        << Log();
    EXPECT_EQ(0u, road::Count(Log(), "Challenges: the window closed.\n")) << Log();

    // Asked again, yes pays for the new challenge.
    ASSERT_TRUE(driver.ClickUntilMoreLog(rerollX, y0, "Challenges: the reroll of slot 0 asks for confirmation.\n"))
        << Log();
    ASSERT_TRUE(driver.ClickUntilMoreLog(640 - 75, 360 + 25, "Challenges: slot 0 rerolled; 400 stars left.\n"))
        << Log();

    // The close button closes the window.
    ASSERT_TRUE(driver.ClickUntilMoreLog(closeX, closeY, "Challenges: the window closed.\n")) << Log();
    ASSERT_TRUE(road::StopRun(run));
    started = false;

    // The save keeps the stars left.
    SSaveFileSlots saved;
    const std::string folder = g_SaveFolder;
    g_SaveFolder = dir + "/challenges";
    g_SaveData = SSaveData();
    ASSERT_TRUE(Game_ReadSaveFile(saved));
    g_SaveFolder = folder;
    EXPECT_EQ(400, saved.slots[0].header.Stars());
    g_SaveData = SSaveData();
}

} // namespace
