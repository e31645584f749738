// A co-op role chosen by clicks, as a process: the built program under Xvfb with a one-slot
// user.dat and the embedded platform services. A first run adds 3000 experience to the guardian
// (--add-stat=300:3000, level 12); the second walks from the main menu through the campaign
// select's free battle to the room's rules page, switches the game mode to co-op, opens the role
// window from the deck page, chooses the guardian (the window says level 12), switches to the
// role's hyper card, closes the window, fills the deck and starts: the intro shows the guardian's
// icon on the local player's card, and the match begins. Frames go to build/frames/CoopRoleRoad.*.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sstream>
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

// At 1280 x 720: the rules page's game-mode button, the deck page's role button, and in the role
// window (three roles: the attacker, the guardian, the support) the guardian's button at the
// middle, the hyper cards' toggle left of the ability list.
constexpr int kModeButtonX = 918, kModeButtonY = 580;
constexpr int kRoleButtonX = 706, kRoleButtonY = 129;
constexpr int kGuardianX = 640, kGuardianY = 190;
constexpr int kToggleX = 440, kToggleY = 360;

uint8_t R(uint32_t c) { return uint8_t(c >> 16); }
uint8_t G(uint32_t c) { return uint8_t(c >> 8); }
uint8_t B(uint32_t c) { return uint8_t(c); }

class CoopRoleRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (screengrab::CommandOutput("command -v xdotool").empty())
            GTEST_SKIP() << "xdotool is not installed (scripts/deps.sh installs it)";
        dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    }
    void Start(SGameRun& run, const std::vector<std::string>& args)
    {
        std::remove((dir + "/road.log").c_str());
        ASSERT_TRUE(StartGame(run, dir, "road", args));
        ASSERT_TRUE(testsupport::WaitForFileText(run.logFile, "Scene 0", 30000))
            << testsupport::ReadTextFile(run.stderrFile);
        ASSERT_TRUE(driver.FindWindow(run.process.Pid()));
        driver.Command("xdotool windowfocus --sync " + std::to_string(driver.window) + " 2>/dev/null");
        driver.log = run.logFile;
    }
    void Stop(SGameRun& run)
    {
        run.process.Signal(SIGTERM);
        ASSERT_TRUE(run.process.Wait(20000));
    }
    // The window's pixels (0xRRGGBB by point), saved as a frame when `name` is given.
    bool Grab(const std::string& name)
    {
        int w = 0, h = 0;
        if (!testsupport::CaptureXWindow(driver.window, rgba, w, h))
            return false;
        width = w;
        height = h;
        if (!name.empty())
            testsupport::SaveFramePng("CoopRoleRoad." + name, w, h, rgba);
        return true;
    }
    // Grabs until `shows` holds of the window (10 s at most: a log line comes before the frame
    // that shows it, and the tests' copies draw one frame of three), and saves the last grab.
    template <typename Shows>
    bool GrabUntil(const std::string& name, Shows shows)
    {
        bool grabbed = false;
        road::CRoadDriver::PollFor(10000, [&] { return (grabbed = Grab("")) && shows(); });
        if (grabbed)
            testsupport::SaveFramePng("CoopRoleRoad." + name, width, height, rgba);
        return grabbed;
    }
    uint32_t Rgb(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return 0;
        const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
        return uint32_t(rgba[i]) << 16 | uint32_t(rgba[i + 1]) << 8 | rgba[i + 2];
    }
    // The share of the box's pixels that are the guardian's blue.
    double BlueShare(int x0, int y0, int x1, int y1) const
    {
        int n = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all) {
                const uint32_t c = Rgb(x, y);
                n += B(c) > 150 && B(c) > R(c) + 60 && B(c) > G(c) + 30;
            }
        return all ? double(n) / all : 0.0;
    }
    std::string Log() const { return testsupport::ReadTextFile(driver.log); }
    // The log's line that begins with `text`, empty when there is none.
    std::string Line(const std::string& text) const
    {
        const std::string all = Log();
        const size_t at = all.find(text);
        if (at == std::string::npos)
            return {};
        return all.substr(at, all.find('\n', at) - at);
    }
    std::string dir;
    road::CRoadDriver driver;
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
};

TEST_F(CoopRoleRoad, TheGuardianAtLevelTwelveIntoACoopMatch)
{
    std::vector<testsupport::SFixtureSlot> slots(3);
    slots[0].used = true;
    slots[0].name = "Anna";
    slots[0].unit = 100;
    // Cards a co-op deck may hold, within the guardian's deck points.
    slots[0].savedDeck = {250, 162, 163, 163, 151, 202, 202, 201, 201, 150};
    ASSERT_TRUE(MakeProgramFolder(dir + "/road", TestSettingsFile()));
    ASSERT_TRUE(testsupport::WriteSaveFile(dir + "/road/user.dat", slots, 0));
    {
        SGameRun first;
        Start(first, {"--add-stat=300:3000"});
        ASSERT_TRUE(testsupport::WaitForFileText(first.logFile, "Statistic 300: 0 -> 3000", 30000)) << Log();
        Stop(first);
    }
    SGameRun run;
    Start(run, {});
    ASSERT_TRUE(driver.ClickUntilLog(640, 360, "Main menu: shown\n", 1)) << Log();
    ASSERT_TRUE(driver.OpenTheLocalRoom()) << Log();
    ASSERT_TRUE(driver.ClickUntilMoreLog(kModeButtonX, kModeButtonY, "Room: game mode 3\n")) << Log();
    ASSERT_TRUE(driver.LeaveTheRulesPage()) << Log();

    ASSERT_TRUE(driver.ClickUntilMoreLog(kRoleButtonX, kRoleButtonY, "Room: the co-op role window opened\n")) << Log();
    ASSERT_TRUE(driver.ClickUntilMoreLog(kGuardianX, kGuardianY, "Co-op role window: role 1 ")) << Log();
    EXPECT_EQ(Line("Co-op role window: role 1 "), "Co-op role window: role 1 at level 12, experience 3000");
    // The class bar in the guardian's colour under the buttons.
    ASSERT_TRUE(GrabUntil("window", [&] { return BlueShare(400, 230, 880, 262) > 0.0; }));
    EXPECT_GT(BlueShare(400, 230, 880, 262), 0.0) << std::hex << Rgb(640, 245);
    ASSERT_TRUE(driver.ClickUntilMoreLog(kToggleX, kToggleY, "Co-op role window: the role's hyper card on\n"))
        << Log();
    ASSERT_TRUE(Grab("roleHyper"));
    ASSERT_TRUE(driver.ActUntil(
        [&] {
            driver.Command("xdotool mousemove --window " + std::to_string(driver.window) +
                           " 640 360 mousedown 3 sleep 0.12 mouseup 3");
        },
        [&] { return road::Count(Log(), "Co-op role window: closed\n") >= 1; }))
        << Log();

    ASSERT_TRUE(Grab("deck"));
    ASSERT_TRUE(driver.FillTheDeck()) << Log();
    const size_t matches = driver.LogCount("Scene 12\n");
    ASSERT_TRUE(driver.ClickUntilMoreLog(560, 140, "Room: the intro runs\n")) << Log();
    ASSERT_TRUE(driver.WaitForLog("Room: intro place ")) << Log();
    // The local player's card: its place, and the guardian's icon under its portrait.
    int place = -1;
    std::istringstream lines(Log());
    for (std::string line; std::getline(lines, line);)
        if (line.find("Room: intro place ") == 0 && line.find(" of kind 1,") != std::string::npos) {
            place = std::stoi(line.substr(18));
            EXPECT_NE(line.find("co-op role 1 at level 12"), std::string::npos) << line;
        }
    ASSERT_GE(place, 0) << Log();
    const int x = 640 - 285 + 190 * place, y = 360 + (place % 2 == 1 ? 20 : 0);
    ASSERT_TRUE(GrabUntil("intro", [&] { return BlueShare(x - 80, y + 85, x - 80 + 38, y + 85 + 38) > 0.2; }));
    EXPECT_GT(BlueShare(x - 80, y + 85, x - 80 + 38, y + 85 + 38), 0.2) << "place " << place;
    ASSERT_TRUE(driver.WaitForScene(12, matches + 1)) << Log();
    Stop(run);
}

} // namespace
