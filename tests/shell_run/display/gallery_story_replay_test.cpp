// The summer-2018 opening story replayed from the gallery by clicks, as a process: the built
// program under Xvfb with a save whose summer-2018 event has been played (its story block is on the
// gallery's second story page), the main menu's Profile, the gallery tab, the stories tab, the last
// page, the block and its episode; the story is clicked on, then held through with Shift and Ctrl
// to its end (every step, its music requests in order, the timed steps ending by themselves), and
// the scene goes back to the block's episodes. Frames go to build/frames/GalleryStoryReplay.*.
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <string>
#include <vector>

#include "shell/seasonal_events.h"
#include "tests/shell_run/display/road_run.h"
#include "tests/shell_run/display/screen_grab.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_process.h"
#include "tests/support/save_fixture.h"
#include "tests/support/test_paths.h"
#include "tests/support/window_capture.h"

namespace {

// At 1280 x 720: the main menu's Profile item, the profile's gallery tab, the gallery's stories
// tab, the list's first and fourth rows, and the pager's last-page button beside the list.
constexpr int kProfileItemX = 702, kProfileItemY = 331;
constexpr int kGalleryTabX = 70, kGalleryTabY = 553;
constexpr int kStoriesX = 638, kTabY = 173;
constexpr int kRowX = 639, kFirstRowY = 289, kFourthRowY = 473;
constexpr int kLastPageX = 874, kLastPageY = 532;

class GalleryStoryReplay : public ::testing::Test {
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
            driver.Command("xdotool keyup shift ctrl 2>/dev/null");
            road::StopRun(run);
        }
    }
    // A slot that reached the Toren blocks, and the summer-2018 event played (progress 0: its
    // opening story seen), which puts the event's story block in the gallery.
    void Start()
    {
        testsupport::SFixtureSlot slot;
        slot.unit = 103;
        slot.stages = {{101, 4}, {102, 4}, {103, 4}};
        CQZAEvent* summer = Season_GetEventById(3);
        ASSERT_NE(summer, nullptr);
        summer->SetProgress(0);
        road::MakeSavedFolder(dir, "replay", slot);
        summer->Reset(false, -1);
        if (HasFatalFailure())
            return;
        road::StartInWindow(run, driver, dir, "replay", {"--steam=off", "--audio=null"});
        started = !HasFatalFailure();
    }
    bool Grab(std::vector<uint8_t>& rgba, int& w, int& h) const
    {
        return testsupport::CaptureXWindow(driver.window, rgba, w, h) && w == 1280 && h == 720;
    }
    void Capture(const std::string& name) const
    {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        if (testsupport::CaptureXWindow(driver.window, rgba, w, h))
            testsupport::SaveFramePng("GalleryStoryReplay." + name, w, h, rgba);
    }
    // The pixels of the list's fourth row.
    std::vector<uint8_t> FourthRow() const
    {
        std::vector<uint8_t> rgba, row;
        int w = 0, h = 0;
        if (!Grab(rgba, w, h))
            return row;
        for (int y = kFourthRowY - 20; y < kFourthRowY + 20; ++y)
            row.insert(row.end(), rgba.begin() + (size_t(y) * size_t(w) + 470) * 4,
                       rgba.begin() + (size_t(y) * size_t(w) + 810) * 4);
        return row;
    }
    // True once the fourth row differs from `from` and holds still over two captures (`row`).
    bool Settled(const std::vector<uint8_t>& from, std::vector<uint8_t>& row) const
    {
        const std::vector<uint8_t> a = FourthRow();
        if (a.empty() || a == from || FourthRow() != a)
            return false;
        row = a;
        return true;
    }
    std::vector<int> MusicRequests() const
    {
        std::vector<int> tracks;
        std::istringstream in(Log());
        const std::string mark = "Story 1600: music ";
        for (std::string line; std::getline(in, line);)
            if (line.rfind(mark, 0) == 0)
                tracks.push_back(std::stoi(line.substr(mark.size())));
        return tracks;
    }
    std::string Log() const { return testsupport::ReadTextFile(driver.log); }
    std::string dir;
    SGameRun run;
    bool started = false;
    road::CRoadDriver driver;
};

TEST_F(GalleryStoryReplay, TheSummerStoryFromTheGalleryPlaysToItsEndAndComesBack)
{
    Start();
    ASSERT_TRUE(started);
    ASSERT_TRUE(driver.ClickUntilLog(640, 360, "Main menu: shown\n", 1)) << Log();
    ASSERT_TRUE(driver.ClickUntilLog(kProfileItemX, kProfileItemY, "Profile: takes clicks\n", 1)) << Log();
    // Each page is drawn before the next click: its fourth row has changed and holds still.
    const std::vector<uint8_t> profile = FourthRow();
    ASSERT_FALSE(profile.empty());
    ASSERT_TRUE(driver.ClickUntilMoreLog(kGalleryTabX, kGalleryTabY, "Profile: tab 4\n")) << Log();
    std::vector<uint8_t> pictures;
    ASSERT_TRUE(road::CRoadDriver::PollFor(30000, [&] { return Settled(profile, pictures); }));
    ASSERT_TRUE(driver.ClickUntilMoreLog(kStoriesX, kTabY, "Gallery: page 1\n")) << Log();

    // The story list's last page: the fourth row, once the first page is drawn, changes from the
    // first page's block to the event's.
    std::vector<uint8_t> firstPage, lastPage;
    ASSERT_TRUE(road::CRoadDriver::PollFor(30000, [&] { return Settled(pictures, firstPage); }));
    ASSERT_TRUE(driver.ClickUntil(kLastPageX, kLastPageY, [&] { return Settled(firstPage, lastPage); })) << Log();
    Capture("stories");
    ASSERT_TRUE(driver.ClickUntilMoreLog(kRowX, kFourthRowY, "Gallery: story 1600 with 1 episodes\n")) << Log();
    EXPECT_EQ(driver.LogCount("Gallery: story "), 1u) << "no other block was opened on the way\n" << Log();
    ASSERT_TRUE(driver.ClickUntilMoreLog(kRowX, kFirstRowY, "Gallery: replay of scenario 1600")) << Log();

    // Step 3 waits for a click; held Shift and Ctrl then end every line once it is typed out, and
    // the timed steps keep their time.
    ASSERT_TRUE(driver.ClickUntilLog(640, 600, "Story 1600: step 4 of 90\n", 1)) << Log();
    Capture("beach");
    driver.Command("xdotool keydown --window " + std::to_string(driver.window) + " shift ctrl 2>/dev/null");
    ASSERT_TRUE(driver.WaitForLog("Story 1600: step 23 of 90\n", 1, 120000)) << Log();
    Capture("picture");
    ASSERT_TRUE(driver.WaitForLog("Story 1600: ends\n", 1, 240000)) << Log();
    driver.Command("xdotool keyup shift ctrl 2>/dev/null");
    EXPECT_EQ(driver.LogCount("Story 1600: step "), 90u) << Log();
    EXPECT_EQ(driver.LogCount("Story 1600: skipped\n"), 0u);
    EXPECT_EQ(MusicRequests(), (std::vector<int>{3, 0, 0, 4, 0, 0, 0, 3, 0, 5, 0, 0})) << Log();

    // Back at the block's episodes in the profile.
    ASSERT_TRUE(driver.WaitForLog("Gallery: story 1600 with 1 episodes\n", 2, 30000)) << Log();
    ASSERT_TRUE(driver.WaitForLog("Profile: takes clicks\n", 2, 30000)) << Log();
    Capture("back");
}

} // namespace
