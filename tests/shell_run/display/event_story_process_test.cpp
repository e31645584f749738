// The event stories played by the built program under Xvfb, started with --story=ID from the main
// menu: the summer-2018 story 1600 held through with Shift and Ctrl (its music requests in order,
// its timed steps ending by themselves, frames of the beach), and 1901 left by a right click, which
// requests track 61. Frames go to build/frames/EventStoryProcess.*.png.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sstream>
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

class EventStoryProcess : public road::CRoadTest {
protected:
    EventStoryProcess() : road::CRoadTest("EventStoryProcess") {}
    void TearDown() override
    {
        if (started)
            driver.Command("xdotool keyup shift ctrl 2>/dev/null");
        road::CRoadTest::TearDown();
    }
    void Start(int story)
    {
        testsupport::SFixtureSlot slot;
        slot.unit = 103;
        ASSERT_NO_FATAL_FAILURE(road::MakeSavedFolder(dir, "story", slot));
        ASSERT_NO_FATAL_FAILURE(StartCopy("story", {"--steam=off", "--audio=null", "--story=" + std::to_string(story)}));
        // The splash's click leads to the remembered slot's main menu, which starts the story once
        // its title logo is clicked away.
        ASSERT_TRUE(driver.ClickUntilLog(640, 360, "Story " + std::to_string(story) + ": step 1 of ", 1)) << Log();
        EXPECT_EQ(driver.LogCount("Main menu: starts story " + std::to_string(story) + " for --story\n"), 1u);
    }
    // The tracks the story requested, in order.
    std::vector<int> MusicRequests(int story) const
    {
        std::vector<int> tracks;
        std::istringstream in(Log());
        const std::string mark = "Story " + std::to_string(story) + ": music ";
        for (std::string line; std::getline(in, line);)
            if (line.rfind(mark, 0) == 0)
                tracks.push_back(std::stoi(line.substr(mark.size())));
        return tracks;
    }
};

TEST_F(EventStoryProcess, TheSummerStoryPlaysThroughWithItsMusicAndTimedSteps)
{
    Start(1600);
    // Step 3 waits for a click: the beach behind the two speakers.
    ASSERT_TRUE(driver.ClickUntilLog(640, 600, "Story 1600: step 4 of 90\n", 1)) << Log();
    Capture("beach");
    // Held Shift and Ctrl end every line as soon as it is typed out; the timed steps keep their time.
    driver.Command("xdotool keydown --window " + std::to_string(driver.window) + " shift ctrl 2>/dev/null");
    ASSERT_TRUE(driver.WaitForLog("Story 1600: step 23 of 90\n", 1, 120000)) << Log();
    Capture("picture");
    ASSERT_TRUE(driver.WaitForLog("Story 1600: ends\n", 1, 240000)) << Log();
    driver.Command("xdotool keyup shift ctrl 2>/dev/null");
    EXPECT_EQ(driver.LogCount("Story 1600: step "), 90u) << Log();
    EXPECT_EQ(driver.LogCount("Story 1600: skipped\n"), 0u);
    EXPECT_EQ(MusicRequests(1600), (std::vector<int>{3, 0, 0, 4, 0, 0, 0, 3, 0, 5, 0, 0})) << Log();
}

TEST_F(EventStoryProcess, ARightClickLeavesTheChristmasStoryWithTrack61)
{
    Start(1901);
    ASSERT_TRUE(driver.ActUntil(
        [&] { driver.Command("xdotool mousemove --window " + std::to_string(driver.window) + " 640 600 click 3"); },
        [&] { return driver.LogCount("Story 1901: skipped\n") > 0; }))
        << Log();
    ASSERT_TRUE(driver.WaitForLog("Story 1901: music 61\n")) << Log();
    EXPECT_EQ(MusicRequests(1901).front(), 6) << "the opening track";
}

} // namespace
