// A pet picked in the look editor by clicks, as a process: the built program with the embedded
// services, whose store this test gives definition 8007 (pet 8) through the services' core before
// the start. Profile, the avatar tab's look editor, its Pet button, pet 8's cell in the pet panel,
// a click beside the panel and BACK: the save holds pet 8. After a restart the room's deck page
// draws pet 8 beside the player's unit, in its cream base colour. Frames go to
// build/frames/LookEditorPetRoad.*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/steam/service_core.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "tests/shell_run/display/road_run.h"
#include "tests/shell_run/display/screen_grab.h"
#include "tests/support/frame_capture.h"
#include "tests/support/window_capture.h"

namespace {

// At 1280 x 720 (the splash is clicked away at (150, 600), where no menu item lies): the main
// menu's Profile item, the profile's tab column (the avatar tab is 3) and
// its BACK button.
constexpr int kProfileItemX = 702, kProfileItemY = 331;
constexpr int kTabX = 70, kAvatarTabY = 261 + 73 * 3;
constexpr int kBackX = 963, kBackY = 628;
// Pet 8's item, and its base shape's colour (the tint table in docs/pets.md).
constexpr int32_t kPet = 8, kPetItem = 8007;
constexpr int kCreamR = 0xFA, kCreamG = 0xEF, kCreamB = 0xDC;

// The point the last line starting with `prefix` gives for `key` ("... key=(x,y) ..." or, with an
// empty key, the first "(x,y)" after the prefix).
bool LastPoint(const std::string& log, const std::string& prefix, const std::string& key, int& x, int& y)
{
    const size_t line = log.rfind(prefix);
    if (line == std::string::npos)
        return false;
    const std::string text = log.substr(line, log.find('\n', line) - line);
    const size_t at = key.empty() ? text.find('(') : text.find(" " + key + "=(");
    if (at == std::string::npos)
        return false;
    return std::sscanf(text.c_str() + text.find('(', at) + 1, "%d,%d", &x, &y) == 2;
}

class LookEditorPetRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (screengrab::CommandOutput("command -v xdotool").empty())
            GTEST_SKIP() << "xdotool is not installed (scripts/deps.sh installs it)";
        dir = testsupport::ScratchDir(testsupport::CurrentTestName());
        testsupport::SFixtureSlot slot;
        slot.unit = 100;
        road::MakeSavedFolder(dir, "pet", slot);
    }
    void TearDown() override { Stop(); }
    void Start()
    {
        started = true;
        road::StartInWindow(run, driver, dir, "pet", {"--audio=null"});
    }
    void Stop()
    {
        if (started)
            road::StopRun(run);
        started = false;
    }
    std::string Log() const { return testsupport::ReadTextFile(driver.log); }
    bool GrantInStore(int32_t definition) const
    {
        CSteamServiceCore core;
        SSteamCoreConfig config;
        config.databasePath = dir + "/pet/services.db";
        if (!core.Start(config))
            return false;
        const SteamId user = core.LocalUser();
        if (!core.SignIn(user, "Anna"))
            return false;
        const bool granted = core.Grant(user, definition, 1);
        core.SignOut(user);
        return granted;
    }
    // Slot 0's pet in the save file, -2 when it cannot be read.
    int32_t SavedPet() const
    {
        SSaveFileSlots saved;
        const std::string folder = g_SaveFolder;
        g_SaveFolder = dir + "/pet";
        g_SaveData = SSaveData();
        const bool read = Game_ReadSaveFile(saved);
        const int32_t pet = read && !g_SaveData.SlotPets.empty() ? g_SaveData.SlotPets[0] : -2;
        g_SaveFolder = folder;
        g_SaveData = SSaveData();
        return pet;
    }
    void Capture(const std::string& name, std::vector<uint8_t>& rgba, int& w, int& h) const
    {
        if (testsupport::CaptureXWindow(driver.window, rgba, w, h))
            testsupport::SaveFramePng("LookEditorPetRoad." + name, w, h, rgba);
    }
    void Capture(const std::string& name) const
    {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        Capture(name, rgba, w, h);
    }
    // Pixels of pet 8's cream in the rectangle (x0, y0)-(x1, y1) of a frame.
    static int CreamPixels(const std::vector<uint8_t>& rgba, int w, int h, int x0, int y0, int x1, int y1)
    {
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, h); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, w); ++x) {
                const uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
                if (std::abs(p[0] - kCreamR) <= 6 && std::abs(p[1] - kCreamG) <= 6 && std::abs(p[2] - kCreamB) <= 6)
                    ++n;
            }
        return n;
    }

    std::string dir;
    SGameRun run;
    bool started = false;
    road::CRoadDriver driver;
};

TEST_F(LookEditorPetRoad, APetPickedInTheLookEditorIsSavedAndStandsBesideTheUnitInTheRoom)
{
    ASSERT_TRUE(GrantInStore(kPetItem));
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(driver.ClickUntilLog(150, 600, "Main menu: shown\n", 1)) << Log();
    ASSERT_TRUE(driver.WaitForLog("Inventory: refreshed, ")) << Log();
    ASSERT_TRUE(driver.ClickUntilLog(kProfileItemX, kProfileItemY, "Profile: takes clicks\n", 1)) << Log();
    ASSERT_TRUE(driver.ClickUntilMoreLog(kTabX, kAvatarTabY, "Profile: tab 3\n")) << Log();
    ASSERT_TRUE(driver.WaitForLog("Look editor: the Pet button at (")) << Log();
    int x = 0, y = 0;
    ASSERT_TRUE(LastPoint(Log(), "Look editor: the Pet button at ", "", x, y)) << Log();
    ASSERT_TRUE(driver.ClickUntilMoreLog(x, y, "Pets: the pet panel opens with ")) << Log();
    ASSERT_TRUE(driver.WaitForLog("Pets: page 1 cells:")) << Log();
    ASSERT_TRUE(LastPoint(Log(), "Pets: page 1 cells:", std::to_string(kPet), x, y))
        << "pet 8 is held, so the panel lists it\n" << Log();
    Capture("panel");
    ASSERT_TRUE(driver.ClickUntilMoreLog(x, y, "Pets: pet 8 chosen.")) << Log();
    Capture("picked");
    // A click beside the panel closes it; BACK leaves the profile with the choice.
    ASSERT_TRUE(driver.ClickUntilMoreLog(1200, 100, "Look editor: the pet panel is closed.")) << Log();
    ASSERT_TRUE(driver.ClickUntilLog(kBackX, kBackY, "Main menu: shown\n", 2)) << Log();
    EXPECT_EQ(1u, road::Count(Log(), "Profile: avatar unit 100 kept, the save written\n")) << Log();
    Stop();
    EXPECT_EQ(SavedPet(), kPet);

    // After a restart the room's deck page draws the pet beside the unit.
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(driver.ClickUntilLog(150, 600, "Main menu: shown\n", 1)) << Log();
    ASSERT_TRUE(driver.WaitForLog("Inventory: refreshed, ")) << Log();
    ASSERT_TRUE(driver.OpenTheLocalRoom()) << Log();
    ASSERT_TRUE(driver.LeaveTheRulesPage()) << Log();
    ASSERT_TRUE(driver.WaitForLog("Figure: pet 8 drawn in scene 7 at (")) << Log();
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const std::string log = Log();
    const size_t at = log.rfind("Figure: pet 8 drawn in scene 7 at (");
    ASSERT_EQ(4, std::sscanf(log.c_str() + at, "Figure: pet 8 drawn in scene 7 at (%d,%d)-(%d,%d)", &x0, &y0, &x1, &y1));
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    const bool seen = road::CRoadDriver::PollFor(10000, [&] {
        return testsupport::CaptureXWindow(driver.window, rgba, w, h) && CreamPixels(rgba, w, h, x0, y0, x1, y1) >= 20;
    });
    if (!rgba.empty())
        testsupport::SaveFramePng("LookEditorPetRoad.room", w, h, rgba);
    EXPECT_TRUE(seen) << "pet 8's cream in (" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ")";
    Stop();
    EXPECT_EQ(SavedPet(), kPet);
}

} // namespace
