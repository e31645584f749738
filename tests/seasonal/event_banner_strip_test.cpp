/*
 * Drives an event banner strip of three pages and two story buttons one frame at a time, with a
 * pointer position and button states, and checks what the strip does with them. Each frame builds
 * a new input, hands it to the update and returns it as the update left it, so a press that was
 * taken comes back as held. The strip answers the pointer only once it is almost fully open, so
 * most tests open it with a run of idle frames first. Started stories are recorded through a
 * replaced service.
 */
#include <gtest/gtest.h>

#include <vector>

#include "seasonal/event_banner_strip.h"
#include "shell/base/display_state.h"

namespace {

class BannerStrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pointer positions used in the tests are worked out for this size, whose centre is
        // (640, 360).
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
        Season_InitEventBannerStrip(s);
        for (int i = 0; i < 3; ++i)
            Season_AddBannerPage(s, new CQZAEventBannerPage("page"));
        Season_AddBannerStoryButton(s, new CQZAEventBannerStoryButton(1300, 0, "first"));
        Season_AddBannerStoryButton(s, new CQZAEventBannerStoryButton(1301, 5, "second"));
        // The lambda captures nothing and so cannot reach the fixture object; that is why the
        // record is static and has to be emptied for each test.
        g_BannerStripServices.startStory = [](int32_t scenario, int32_t field) { s_Started.push_back({scenario, field}); };
        s_Started.clear();
    }
    void TearDown() override { g_BannerStripServices.startStory = nullptr; }

    // Opens the strip and lets it come fully in.
    void OpenFully()
    {
        Season_OpenEventBanner(s);
        SInputState idle;
        // 20 updates are enough to pass the 0.9 at which the buttons start to answer; 17 are not,
        // as the test of the opening shows.
        for (int i = 0; i < 20; ++i)
            Season_UpdateEventBanner(s, idle);
    }
    // One frame with the pointer at (x, y) and the buttons' states.
    SInputState Frame(int x, int y, int left = 0, int right = 0)
    {
        SInputState in;
        in.pointerX = x;
        in.pointerY = y;
        in.leftButton = left;
        in.rightButton = right;
        Season_UpdateEventBanner(s, in);
        return in;
    }
    // The buttons' row: H / 2 + v + 100 .. + 164.
    int Row() const { return 720 / 2 + s.verticalOffset + 130; }

    CEventBannerStrip s;
    static std::vector<std::pair<int32_t, int32_t>> s_Started;
};
std::vector<std::pair<int32_t, int32_t>> BannerStrip::s_Started;

// Centres of the strip's buttons in x: close in the middle, previous and next 140 to its sides,
// the story button 320 to the left.
constexpr int kCx = 640, kPrevX = 640 - 140, kNextX = 640 + 140, kStoryX = 640 - 320;

TEST_F(BannerStrip, AStripThatMustBeReadClosesOnlyFromItsLastPage)
{
    Season_SetBannerMustRead(s);
    OpenFully();
    EXPECT_EQ(Frame(kCx, Row()).leftButton, 0);
    EXPECT_EQ(s.hover, -1) << "no close button while it must be read";
    EXPECT_EQ(Frame(kCx, Row(), 0, INPUT_PRESSED).rightButton, INPUT_HELD) << "the right press is taken";
    EXPECT_TRUE(s.open) << "but does not close it";
    Frame(kPrevX, Row());
    EXPECT_EQ(s.hover, -1) << "no previous on page 0";
    // Two separate presses lead from page 0 to page 2, the last of three.
    Frame(kNextX, Row(), INPUT_PRESSED);
    Frame(kNextX, Row(), INPUT_PRESSED);
    EXPECT_EQ(s.pageIndex, 2);
    EXPECT_FALSE(s.mustRead) << "the last page was shown";
    Frame(kNextX, Row());
    EXPECT_EQ(s.hover, -1) << "no next on the last page";
    Frame(kPrevX, Row(), INPUT_PRESSED);
    EXPECT_EQ(s.pageIndex, 1);
    // The strip is on page 1 again, yet the close button works: having shown the last page once is
    // enough, and going back does not bring the must-read state back.
    const SInputState in = Frame(kCx, Row(), INPUT_PRESSED);
    EXPECT_EQ(in.leftButton, INPUT_HELD) << "consumed";
    EXPECT_FALSE(s.open);
}

TEST_F(BannerStrip, NoInputWhileItIsStillOpening)
{
    Season_OpenEventBanner(s);
    SInputState idle;
    for (int i = 0; i < 17; ++i)
        Season_UpdateEventBanner(s, idle);
    ASSERT_LE(s.opening, 0.9f);
    // The press comes back as pressed, not held, so whatever lies under the strip can still use
    // it.
    EXPECT_EQ(Frame(kCx, Row(), INPUT_PRESSED).leftButton, INPUT_PRESSED);
    EXPECT_TRUE(s.open);
    EXPECT_EQ(s.hover, -1);
    // With the 17 idle updates and the press, these make 21 updates.
    for (int i = 0; i < 3; ++i)
        Frame(kCx, Row());
    EXPECT_EQ(s.hover, 0) << "above 0.9 the close button answers";
}

TEST_F(BannerStrip, TheStoryListStartsAStoryOrClosesOnAClickOutside)
{
    OpenFully();
    Frame(kStoryX, Row(), INPUT_PRESSED);
    ASSERT_TRUE(s.storyListOpen);
    // Button i is hovered for cx - 390 < x < cx + 10 and yi - 44 < y < yi, yi = H/2 + v + 174 + 60 i - lift.
    const int y1 = 720 / 2 + 40 + 174 + 60 - 20;
    Frame(kCx - 100, y1);
    EXPECT_EQ(s.storyHover, 1);
    // x = 840 is right of the buttons, which end at 650; the x = 540 used above lies between 250
    // and 650.
    Frame(kCx + 200, y1, INPUT_PRESSED);
    EXPECT_FALSE(s.storyListOpen) << "a click outside closes the list";
    EXPECT_TRUE(s.open) << "and not the strip";
    EXPECT_TRUE(s_Started.empty());
    // The click outside closed the list, so it has to be opened again before a story can be
    // picked.
    Frame(kStoryX, Row(), INPUT_PRESSED);
    Frame(kCx - 100, y1, INPUT_PRESSED);
    ASSERT_EQ(s_Started.size(), 1u);
    EXPECT_EQ(s_Started[0], std::make_pair(1301, 5));
}

TEST_F(BannerStrip, ARightPressWhileClosedIsTaken)
{
    ASSERT_FALSE(s.open);
    EXPECT_EQ(Frame(10, 10, 0, INPUT_PRESSED).rightButton, INPUT_HELD);
    EXPECT_FALSE(s.open);
    EXPECT_EQ(Frame(10, 10, INPUT_PRESSED).leftButton, INPUT_PRESSED) << "a left press is not";
}

TEST_F(BannerStrip, AVerticalOffsetMovesTheButtonsAndTheListDown)
{
    Season_SetBannerVerticalOffset(s, 40);
    OpenFully();
    // With an offset of 40 the row covers y from 500 to 564, so 490 misses it and 530 hits it.
    Frame(kCx, 720 / 2 + 130);
    EXPECT_EQ(s.hover, -1) << "the old row is empty";
    Frame(kCx, 720 / 2 + 40 + 130);
    EXPECT_EQ(s.hover, 0);
    EXPECT_EQ(Season_GetBannerCentreY(s), 720 / 2 + 40 - 40) << "the band's centre does not move";
}

TEST_F(BannerStrip, NewContentReplacesPagesAndButtons)
{
    // Must-read and fully open are set first so that the checks below see the new content reset
    // both.
    Season_SetBannerMustRead(s);
    OpenFully();
    Season_SetBannerContent(s, nullptr, {{100, SUnitLook()}});
    EXPECT_TRUE(s.pages.empty());
    EXPECT_TRUE(s.storyButtons.empty());
    EXPECT_EQ(s.opening, 0.0f);
    ASSERT_EQ(s.figureLooks.size(), 1u);
    EXPECT_TRUE(Season_GetFirstByte(s));
    EXPECT_FALSE(s.mustRead) << "a rebuild ends the old must-read state";
}

} // namespace
