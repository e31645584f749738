// What the pointer points at on the match's HUD: a player's window in its corner, a card of the
// hand row of the player with that turn slot, a recent card above the bottom right window, or the
// boss's portrait on the co-op panel.
#include <gtest/gtest.h>

#include "match/hud_input.h"
#include "match/state/coop_profile_calls.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "shell/base/display_state.h"
#include "tests/match/match_test_support.h"

namespace {

// The profile's answer, as the test sets it.
bool s_OnPortrait = false;
bool OnPortrait()
{
    return s_OnPortrait;
}

class HudHover : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        m_Width = g_ResolutionWidth;
        m_Height = g_ResolutionHeight;
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
        // Record 2 plays in turn slot 0 and record 0 in slot 2: the rows follow the slots.
        P(0).turnSlot = 2;
        P(2).turnSlot = 0;
        for (int i = 0; i < 4; ++i)
            P(i).hand.assign(3, SHandCard{120 + i});
        P(3).hand[1].cardId = 0; // an empty place
        g_RecentCards.assign(3, SRecentCard{130, 1});
    }
    void TearDown() override
    {
        g_ResolutionWidth = m_Width;
        g_ResolutionHeight = m_Height;
        g_RecentCards.clear();
        MatchTest::TearDown();
    }
    int HoverAt(int x, int y)
    {
        g_MatchInput.mouseX = x;
        g_MatchInput.mouseY = y;
        g_HudHover = -1;
        Match_UpdateHudHover();
        return g_HudHover;
    }
    int m_Width = 0, m_Height = 0;
};

TEST_F(HudHover, ThePointerFindsTheWindowCardOrRecentCardUnderIt)
{
    struct SCase {
        int x, y, hover;
    };
    const SCase cases[] = {
        {50, 90, 0},      {1250, 650, 3},   {1200, 20, 1},    {20, 700, 2},   // the four windows
        {190, 155, 102},  {130, 136, 100},  {130, 178, 100},  {130, 135, -1}, // slot 0's row and its edges
        {130, 179, -1},   {1150, 155, 200}, {1090, 170, 202},                 // slot 1's row
        {160, 695, 301},  {1150, 695, 400}, {1120, 695, -1},                  // the bottom rows; an empty place
        {1220, 510, 2001}, {1260, 489, 2000}, {1260, 540, -1}, {1200, 510, -1}, // the recent cards
        {640, 360, -1},   {220, 155, -1},                                     // nothing; past the hand
    };
    for (const SCase& c : cases)
        EXPECT_EQ(HoverAt(c.x, c.y), c.hover) << c.x << ", " << c.y;
}

TEST_F(HudHover, AMatchWaitingForItsPeersHoversNothing)
{
    g_OnlineMatchNotice.kind = 3;
    EXPECT_EQ(HoverAt(50, 90), -1);
    EXPECT_EQ(HoverAt(190, 155), -1);
    EXPECT_EQ(HoverAt(1220, 510), -1);
    g_OnlineMatchNotice = SOnlineMatchNotice();
}

TEST_F(HudHover, TheBossPortraitShowsTheBossWindowInTheCoopModeOnly)
{
    SCoopProfileCalls calls;
    calls.isPointerOnBossPortrait = &OnPortrait;
    Match_SetCoopProfileCalls(calls);
    s_OnPortrait = true;
    EXPECT_EQ(HoverAt(190, 155), 102) << "not in the standard mode";
    g_GameMode = GameModeCoopBoss;
    EXPECT_EQ(HoverAt(190, 155), 4) << "the portrait ends the test before the hand rows";
    g_OnlineMatchNotice.kind = 3;
    EXPECT_EQ(HoverAt(640, 60), 4) << "whatever the network does";
    g_OnlineMatchNotice = SOnlineMatchNotice();
    s_OnPortrait = false;
    EXPECT_EQ(HoverAt(190, 155), 102);
    g_GameMode = GameModeStandard;
    Match_SetCoopProfileCalls(SCoopProfileCalls());
}

} // namespace
