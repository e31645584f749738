// A seasonal event made current from the command line, as a process: the built program under Xvfb
// with the embedded platform services and a save whose Christmas 2018 event is past its opening
// story. With --community-stat=STAT_EVT_XMAS2018:1 the main menu opens the event's banner strip by
// itself, to be read to its end: NEXT to the last page, then OK closes it; the event button opens it
// again, STORY lists the stories and the opening one starts. Without the statistic no event shows.
// Frames go to build/frames/EventBannerProcess.*.png.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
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

// At 1280 x 720: the strip's button row (its close in the middle, NEXT right of it, STORY at the
// left), the first story of its list, and the main menu's event button.
constexpr int kRowY = 492, kCloseX = 640, kNextX = 780, kStoryX = 320;
constexpr int kFirstStoryX = 450, kFirstStoryY = 552;
constexpr int kEventButtonX = 728, kEventButtonY = 492;

class EventBannerProcess : public road::CRoadTest {
protected:
    EventBannerProcess() : road::CRoadTest("EventBannerProcess") {}
    // The save: one slot, the Christmas 2018 event's opening story seen (progress 0).
    void Start(const std::vector<std::string>& args)
    {
        testsupport::SFixtureSlot slot;
        slot.unit = 100;
        CQZAEvent* xmas = Season_GetEventById(6);
        ASSERT_NE(xmas, nullptr);
        xmas->SetProgress(0);
        road::MakeSavedFolder(dir, "menu", slot);
        xmas->Reset(false, -1);
        if (HasFatalFailure())
            return;
        StartCopy("menu", args);
    }
    // The number after `text` in its first line, -1 without one.
    int NumberAfter(const std::string& text) const
    {
        const std::string all = Log();
        const size_t at = all.find(text);
        return at == std::string::npos ? -1 : std::atoi(all.c_str() + at + text.size());
    }
};

TEST_F(EventBannerProcess, TheStripOpensByItselfIsReadToItsEndAndReplaysTheOpeningStory)
{
    Start({"--community-stat=STAT_EVT_XMAS2018:1"});
    // The splash's click leads to the remembered slot's main menu, whose entry opens the strip.
    ASSERT_TRUE(driver.ClickUntilLog(640, 360, "Banner strip: opened, ", 1)) << Log();
    const int pages = NumberAfter("Banner strip: opened, ");
    ASSERT_GT(pages, 2) << Log();
    EXPECT_NE(Log().find("Banner strip: opened, " + std::to_string(pages) + " pages, must read\n"), std::string::npos);
    // Must read: NEXT page by page to the last one; only then OK closes the strip.
    for (int page = 2; page <= pages; ++page) {
        ASSERT_TRUE(driver.ClickUntilLog(kNextX, kRowY,
                                         "Banner strip: next, page " + std::to_string(page) + " of " +
                                             std::to_string(pages) + "\n",
                                         1))
            << Log();
        if (page == 2)
            Capture("page2");
    }
    EXPECT_EQ(Log().find("Banner strip: closed"), std::string::npos) << "closed before its last page";
    Capture("last");
    ASSERT_TRUE(driver.ClickUntilLog(kCloseX, kRowY, "Banner strip: closed, ", 1)) << Log();
    EXPECT_EQ(driver.LogCount("Banner strip: closed, "), 1u);
    // The event button opens it again, no longer to be read through.
    ASSERT_TRUE(driver.ClickUntilLog(kEventButtonX, kEventButtonY, "Main menu: event 6's banner opened\n", 1)) << Log();
    ASSERT_TRUE(driver.WaitForLog("Banner strip: opened, " + std::to_string(pages) + " pages\n")) << Log();
    ASSERT_TRUE(driver.ClickUntilLog(kStoryX, kRowY, "Banner strip: story list, page 1 of ", 1)) << Log();
    Capture("stories");
    ASSERT_TRUE(driver.ClickUntilLog(kFirstStoryX, kFirstStoryY, "Banner strip: story 1900 chosen\n", 1)) << Log();
    ASSERT_TRUE(driver.WaitForLog("Story 1900: step 1 of ")) << Log();
}

TEST_F(EventBannerProcess, WithoutTheStatisticNoEventShows)
{
    Start({});
    ASSERT_TRUE(driver.ClickUntilLog(640, 360, "Main menu: rewards checked, ", 1)) << Log();
    // The event button's place takes no click for an event; the menu goes on to the campaign
    // select at the next click, so the first one has been seen.
    driver.Click(kEventButtonX, kEventButtonY);
    ASSERT_TRUE(driver.ClickUntilMoreLog(702, 224, "Campaign select: takes clicks\n")) << Log();
    EXPECT_EQ(driver.LogCount("Banner strip: opened"), 0u) << Log();
    EXPECT_EQ(driver.LogCount("Main menu: event "), 0u) << Log();
}

} // namespace
