// The action choice's layout, which the hand display draws and the phase-200 handler hit-tests:
// the button list per player state, the row's place and hover boxes, and the hand row.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "match/state/match_camera.h"
#include "match/turn_action_layout.h"
#include "profile/coop_profile_stub.h"
#include "tests/frontend/frontend_fixture.h"
#include "tests/match/match_test_support.h"

namespace {

class TurnActionLayout : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        fetest::SetScreen(1280, 720);
    }
    void TearDown() override
    {
        Profile_SetStubCoopUnlocks(0, {});
        fetest::SetScreen(1280, 720);
        g_MatchCamera.zoom = 0.0f;
        MatchTest::TearDown();
    }
    static void GiveCards(int player, int n)
    {
        g_Players[size_t(player)].hand.assign(size_t(n), SHandCard{150, 0, 1});
    }
};

TEST_F(TurnActionLayout, TheButtonListFollowsThePlayersState)
{
    using List = std::vector<int32_t>;
    EXPECT_EQ(View_ListTurnActionButtons(0), List{33}); // a local human without cards
    GiveCards(0, 2);
    EXPECT_EQ(View_ListTurnActionButtons(0), (List{33, 34}));
    GiveCards(1, 2);
    EXPECT_EQ(View_ListTurnActionButtons(1), List{33}); // a computer holds cards but cannot open them
    g_Players[1].controllerKind = 2;
    EXPECT_EQ(View_ListTurnActionButtons(1), List{33}); // nor can a remote human here
    g_GameMode = GameModeSnowCastle;
    EXPECT_EQ(View_ListTurnActionButtons(0), (List{33, 34, 38}));
    g_GameMode = GameModeCoopBoss;
    Profile_SetStubCoopUnlocks(0, {8, 6});
    EXPECT_EQ(View_ListTurnActionButtons(0), (List{33, 34, 36, 39}));
    EXPECT_TRUE(View_ListTurnActionButtons(7).empty());
    EXPECT_FALSE(View_CanPlayFromHand(-1));
}

TEST_F(TurnActionLayout, ButtonsAndTheirHoverBoxes)
{
    // The row height at 720 and 600 with the board at camera scale 1 (46 pixels of lift); at
    // scale 2 the lift is 23.
    const auto atScale = [](int w, int h, float scale) {
        fetest::SetScreen(w, h);
        g_MatchCamera.zoom = scale * float(h) / 600.0f;
    };
    atScale(1280, 720, 1.0f);
    EXPECT_EQ(View_GetTurnActionRowY(), 456);
    atScale(1280, 720, 2.0f);
    EXPECT_EQ(View_GetTurnActionRowY(), 433);
    atScale(800, 600, 1.0f);
    EXPECT_EQ(View_GetTurnActionRowY(), 380); // 387, held at H - 220
    atScale(1280, 720, 1.0f);

    // Two buttons: 560 and 720; eleven run from 640 - 800 to 640 + 800.
    EXPECT_EQ(View_GetTurnActionButtonX(0, 2), 560);
    EXPECT_EQ(View_GetTurnActionButtonX(1, 2), 720);
    EXPECT_EQ(View_GetTurnActionButtonX(0, 11), -160);
    EXPECT_EQ(View_GetTurnActionButtonX(10, 11), 1440);

    // Strictly inside x - 76 .. x + 76 and y - 60 .. y + 64.
    const int y = 456;
    const std::tuple<int, int, int> points[] = {
        {560, y, 0},       {560 - 75, y, 0}, {560 - 76, y, -1}, {560 + 75, y, 0},
        {560 + 76, y, -1}, {720 - 75, y, 1}, {560, y - 59, 0},  {560, y - 60, -1},
        {560, y + 63, 0},  {560, y + 64, -1}, {640, y, -1},     {720, y + 10, 1},
    };
    for (const auto& [x, py, expected] : points)
        EXPECT_EQ(View_HitTestTurnActionButtons(2, x, py), expected) << x << ", " << py;
    // Every button's centre hits that button.
    for (int n = 1; n <= 11; ++n)
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(View_HitTestTurnActionButtons(n, View_GetTurnActionButtonX(i, n), y), i);
}

TEST_F(TurnActionLayout, TheHandRowSitsLowOnSmallScreens)
{
    g_CurrentPlayer = 0;
    GiveCards(0, 3);
    fetest::SetScreen(800, 600);
    SHandRowLayout row = View_LayOutHandRow(0);
    ASSERT_EQ(row.cards.size(), 3u);
    const int y0 = 600 - int(125.0f * row.scale);
    EXPECT_EQ(row.cards[0].y, y0); // h = 120: the row stays at y0
    // Three cards centred on the screen, evenly spaced (each centre truncated).
    EXPECT_EQ(row.cards[1].x, 400);
    EXPECT_NEAR(row.cards[2].x - row.cards[1].x, row.cards[1].x - row.cards[0].x, 1);

    fetest::SetScreen(800, 609);
    row = View_LayOutHandRow(0);
    EXPECT_EQ(row.cards[0].y, 609 - int(125.0f * row.scale) - 5); // both bottom hands small
    GiveCards(3, 6);
    row = View_LayOutHandRow(0);
    EXPECT_EQ(row.cards[0].y, 609 - int(125.0f * row.scale) - 45);

    // An even count sits either side of the centre.
    fetest::SetScreen(1280, 720);
    GiveCards(0, 4);
    row = View_LayOutHandRow(0);
    EXPECT_NEAR(row.cards[1].x + row.cards[2].x, 2 * 640, 1);
    EXPECT_TRUE(View_LayOutHandRow(9).cards.empty());
}

} // namespace
