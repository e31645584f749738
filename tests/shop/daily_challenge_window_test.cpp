// The daily challenge window headless: its size and place, the reroll paid only for a challenge
// that was made, and what right clicks close. Clicks go through the window's input record.
#include <gtest/gtest.h>

#include "online/steam/steam_services.h"
#include "shell/base/display_state.h"
#include "shop/daily_challenge_window.h"
#include "shop/daily_challenges.h"
#include "tests/shop/shop_fixture.h"
#include "tests/support/test_steam.h"

namespace {

// Drives a real window through its Update. The window is built on the fixture's input record, so a
// test writes a click there and then runs one update.
class ChallengeWindow : public shoptest::ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        g_ResolutionWidth = 1280, g_ResolutionHeight = 720;
        // The services have to run before the first update, since that is when the challenges are
        // made. The slots are blanked first, so nothing from an earlier test is taken as still
        // valid.
        testsupport::StartTestSteam();
        for (SDailyChallenge& c : g_DailyChallenges)
            c = SDailyChallenge();
        window = std::make_unique<DailyChallengeWindow>(g_DailyChallenges, input);
        window->Show();
        ASSERT_EQ(window->Update(), 0); // the first update makes the challenges
        ASSERT_FALSE(window->refreshPending);
    }
    void TearDown() override
    {
        // The window goes first, while the services and the shop state it was built on still
        // exist.
        window.reset();
        testsupport::StopTestSteam();
        ShopTest::TearDown();
    }
    // One update with the pointer at (x, y) and a button pressed.
    int Press(int x, int y, bool right = false)
    {
        // Starting from a fresh record drops the button of the previous press, so one update sees
        // one click.
        input = SInputState();
        input.pointerX = input.mouseX = x;
        input.pointerY = input.mouseY = y;
        (right ? input.rightButton : input.leftButton) = INPUT_PRESSED;
        return window->Update();
    }
    int RerollX() const { return window->GetRect().left + window->GetPadding().left + 5; }
    // Rows are 50 apart, a height of 48 and a gap of 2, and the point lies 10 into the row. Slot 1
    // gives 20 + 50 + 10 = 80 below the padded top.
    int RerollY(int slot) const
    {
        return window->GetRect().top + window->GetPadding().top + 20 + slot * 50 + 10;
    }

    SInputState input;
    std::unique_ptr<DailyChallengeWindow> window;
};

TEST_F(ChallengeWindow, ShortTextsGiveTheSmallestWindowInTheMiddle)
{
    // With no text width to fit, the layout falls back to its smallest width of 320.
    window->maxTextWidth = 0;
    window->Layout();
    const SIntRect r = window->GetRect();
    EXPECT_EQ(r.right - r.left, 320);
    // Top and bottom padding of 22 each, three rows of 48 and two gaps of 2 make 192. Without
    // padding the same rows and gaps make 148.
    EXPECT_EQ(r.bottom - r.top, 22 + 22 + 3 * 48 + 2 * 2);
    EXPECT_EQ((r.left + r.right) / 2, 640);
    EXPECT_EQ((r.top + r.bottom) / 2, 360);
    window->SetPadding(0, 0, 0, 0);
    window->Layout();
    EXPECT_EQ(window->GetRect().bottom - window->GetRect().top, 148);
}

TEST_F(ChallengeWindow, ExactlyTheRerollPriceGoesOnYesAndIsSaved)
{
    g_SaveData.Stars = 2000;
    const int64_t expiry = g_DailyChallenges[1].expiry;
    Press(RerollX(), RerollY(1));
    ASSERT_TRUE(window->confirmOpen);
    EXPECT_EQ(window->rerollSlot, 1);
    // The yes button lies left of and below the centre; at 1280 by 720 this click is at (565,
    // 385).
    Press(g_ResolutionWidth / 2 - 75, g_ResolutionHeight / 2 + 25);
    EXPECT_EQ(g_SaveData.Stars, 0);
    EXPECT_FALSE(window->confirmOpen);
    EXPECT_EQ(g_DailyChallenges[1].expiry, expiry) << "a reroll keeps the day it ends";
    // The value in memory is spoiled on purpose, so the 0 read after loading can come only from
    // the saved slot.
    g_SaveData.Stars = 12345;
    ASSERT_TRUE(Game_LoadSaveSlot(0));
    EXPECT_EQ(g_SaveData.Stars, 0);
}

TEST_F(ChallengeWindow, AFailedRerollKeepsTheStarsAndTooFewOpensNothing)
{
    // One star below the price of 2000, so the click does not even open the confirmation.
    g_SaveData.Stars = 1999;
    Press(RerollX(), RerollY(0));
    EXPECT_FALSE(window->confirmOpen);
    g_SaveData.Stars = 2500;
    Press(RerollX(), RerollY(0));
    ASSERT_TRUE(window->confirmOpen);
    testsupport::StopTestSteam(); // the services go away before the answer
    Press(g_ResolutionWidth / 2 - 75, g_ResolutionHeight / 2 + 25);
    // The price is not taken when the reroll fails, even though yes was pressed.
    EXPECT_EQ(g_SaveData.Stars, 2500);
}

TEST_F(ChallengeWindow, RightClicksCloseTheConfirmationThenTheWindow)
{
    g_SaveData.Stars = 5000;
    Press(RerollX(), RerollY(2));
    ASSERT_TRUE(window->confirmOpen);
    // Update returns 0 as long as the window stays open, and a nonzero value once it closes. The
    // first right click is used up by the confirmation.
    EXPECT_EQ(Press(10, 10, true), 0);
    EXPECT_FALSE(window->confirmOpen);
    EXPECT_TRUE(window->IsVisible());
    EXPECT_NE(Press(10, 10, true), 0);
    EXPECT_FALSE(window->IsVisible());
}

TEST_F(ChallengeWindow, CompleteChallengesAreLocked)
{
    g_SaveData.Stars = 5000;
    // Stars are plentiful here, so the finished challenge alone keeps the confirmation shut.
    g_DailyChallenges[0].progress = g_DailyChallenges[0].goal;
    Press(RerollX(), RerollY(0));
    EXPECT_FALSE(window->confirmOpen);
}

} // namespace
