// The gallery by clicks, as a process: the built program under Xvfb with a one-slot user.dat whose
// first campaign is reached to its third stage, the main menu's Profile, the gallery tab, a picture
// opened whose caption hides after three still seconds and a click on its back button, a story
// block and an episode whose replay runs in the story scene and comes back to the episode list,
// a track played, the voices of a unit chosen in the picker and one of its lines, and back to the
// main menu with the menu music asked for again. Frames go to build/frames/GalleryRoad.*.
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

// At 1280 x 720, from the layout of the screens: the main menu's Profile item, the profile's
// gallery tab, the gallery's three tabs, its first thumbnail, the first row of its lists (the
// second below it), the sound test's voices tab, the figure above the stop button, the viewer's
// back button, the profile's back button; the unit picker's cell of unit 20003 (column 2, row 1
// of its grid turned by 45 degrees).
constexpr int kProfileItemX = 702, kProfileItemY = 331;
constexpr int kGalleryTabX = 70, kGalleryTabY = 553;
constexpr int kTabY = 173, kStoriesX = 638, kSoundTestX = 799;
constexpr int kThumbX = 489, kThumbY = 253;
constexpr int kRowX = 639, kRowY = 308, kSecondRowY = 369, kStoryRowY = 288;
constexpr int kVoicesX = 738, kVoicesY = 226;
constexpr int kFigureX = 364, kFigureY = 380;
constexpr int kViewerBackX = 1180, kViewerBackY = 690;
constexpr int kBackX = 957, kBackY = 652;
constexpr int kPickerX = 640 + 60 * (2 + 1 - 7), kPickerY = 360 + 60 * (1 - 2);

class GalleryRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (screengrab::CommandOutput("command -v xdotool").empty())
            GTEST_SKIP() << "xdotool is not installed (scripts/deps.sh installs it)";
        dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    }
    void Start(SGameRun& run)
    {
        testsupport::SFixtureSlot slot;
        slot.stages = {{101, 4}, {102, 4}, {103, 4}};
        road::MakeSavedFolder(dir, "road", slot);
        if (!HasFatalFailure())
            road::StartInWindow(run, driver, dir, "road", {"--steam=off"});
    }
    void Capture(const std::string& name)
    {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        if (testsupport::CaptureXWindow(driver.window, rgba, w, h))
            testsupport::SaveFramePng("GalleryRoad." + name, w, h, rgba);
    }
    void RightClick()
    {
        driver.Command("xdotool mousemove --window " + std::to_string(driver.window) +
                       " 640 360 mousedown 3 sleep 0.12 mouseup 3");
    }
    std::string Log() const { return testsupport::ReadTextFile(driver.log); }
    size_t Count(const std::string& what) const { return road::Count(Log(), what); }
    std::string dir;
    road::CRoadDriver driver;
};

TEST_F(GalleryRoad, PicturesStoriesMusicAndVoicesByClicks)
{
    SGameRun run;
    Start(run);
    ASSERT_TRUE(driver.ClickUntilLog(640, 360, "Main menu: shown\n", 1)) << Log();
    ASSERT_TRUE(driver.ClickUntilLog(kProfileItemX, kProfileItemY, "Profile: takes clicks\n", 1)) << Log();
    ASSERT_TRUE(driver.ClickUntilMoreLog(kGalleryTabX, kGalleryTabY, "Profile: tab 4\n")) << Log();
    Capture("pictures");

    // A picture: its caption hides once the pointer has stood still for three seconds.
    ASSERT_TRUE(driver.ClickUntilMoreLog(kThumbX, kThumbY, "Gallery: viewing originalboxart\n")) << Log();
    Capture("viewer");
    ASSERT_TRUE(driver.WaitForLog("Gallery: the viewer's caption hides\n", 1, 30000)) << Log();
    Capture("viewer_still");
    ASSERT_TRUE(driver.ClickUntilMoreLog(kViewerBackX, kViewerBackY, "Gallery: viewer closed\n")) << Log();

    // A story block, an episode replayed in the story scene, and back at the block's episodes.
    ASSERT_TRUE(driver.ClickUntilMoreLog(kStoriesX, kTabY, "Gallery: page 1\n")) << Log();
    ASSERT_TRUE(driver.ClickUntilMoreLog(kRowX, kStoryRowY, "Gallery: story 100 with 7 episodes\n")) << Log();
    Capture("episodes");
    ASSERT_TRUE(driver.ClickUntilMoreLog(kRowX, kStoryRowY, "Gallery: replay of scenario 100")) << Log();
    ASSERT_TRUE(driver.WaitForLog("Scene 8\n", 1, 30000)) << Log();
    ASSERT_TRUE(driver.ActUntil([&] { RightClick(); }, [&] { return Count("Profile: entered on tab 4\n") >= 1; }))
        << Log();
    ASSERT_TRUE(driver.WaitForLog("Gallery: story 100 with 7 episodes\n", 2, 30000)) << Log();
    ASSERT_TRUE(driver.WaitForLog("Profile: takes clicks\n", 2, 30000)) << Log();
    Capture("back_from_the_story");

    // The sound test: a track, then the voices of another unit and one of its lines.
    ASSERT_TRUE(driver.ClickUntilMoreLog(kSoundTestX, kTabY, "Gallery: page 2\n")) << Log();
    ASSERT_TRUE(driver.ClickUntilMoreLog(kRowX, kSecondRowY, "Gallery: playing track 2")) << Log();
    Capture("music");
    ASSERT_TRUE(driver.ClickUntilMoreLog(kVoicesX, kVoicesY, "Gallery: sound test page 1\n")) << Log();
    ASSERT_TRUE(driver.ClickUntilMoreLog(kFigureX, kFigureY, "Gallery: the unit picker\n")) << Log();
    Capture("picker");
    ASSERT_TRUE(driver.ClickUntilMoreLog(kPickerX, kPickerY, "Gallery: voices of unit 20003")) << Log();
    ASSERT_TRUE(driver.ClickUntilMoreLog(kRowX, kRowY, "Gallery: voice of unit 20003")) << Log();
    Capture("voices");

    // Back to the main menu: the menu music is asked for again.
    ASSERT_TRUE(driver.ClickUntilMoreLog(kBackX, kBackY, "Profile: left for scene 5\n")) << Log();
    EXPECT_EQ(Count("Gallery: back to track 1\n"), 1u) << Log();
    ASSERT_TRUE(driver.WaitForLog("Main menu: shown\n", 2, 30000)) << Log();
    run.process.Signal(SIGTERM);
    ASSERT_TRUE(run.process.Wait(20000));
}

} // namespace
