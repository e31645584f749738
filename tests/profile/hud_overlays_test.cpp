// The HUD's other pieces in the draw log: the action countdown's clock, the chapter counter and
// the party items' countdown, the recent cards with the hovered one enlarged, the network-wait
// panel's dots and buttons, the spectator badge and the hand display's crosses and waits.
#include <gtest/gtest.h>

#include "ingame_events/party_items.h"
#include "matchview/card_picture_cache.h"
#include "matchview/hand_display.h"
#include "matchview/hud_overlays.h"
#include "matchview/network_wait.h"
#include "match/turn_action_layout.h"
#include "match/state/online_session.h"
#include "profile/coop_profile_stub.h"
#include "shell/base/frame_globals.h"
#include "tests/matchview/hud_fixture.h"

namespace {

using hudtest::SPiece;

class HudOverlays : public hudtest::HudBench {
protected:
    void TearDown() override
    {
        g_PartyItemsEnabled = 0;
        g_OnlineMatchNotice = SOnlineMatchNotice();
        g_LobbyMembers.clear();
        g_RecentCards.clear();
        Profile_SetStubCoopUnlocks(0, {});
        HudBench::TearDown();
    }
};

TEST_F(HudOverlays, TheActionCountdownRunsOnlyWhileRunning)
{
    CPlayerIdleTimer& timer = P(0).idleTimer;
    timer.Start(30);
    g_FrameDeltaMs = 25.0f;
    for (int i = 0; i < 4; ++i)
        timer.Update();
    EXPECT_FLOAT_EQ(timer.elapsed, 0.1f);
    timer.SetRunning(false);
    timer.Update();
    EXPECT_FLOAT_EQ(timer.elapsed, 0.1f);
    timer.SetRunning(true);
    timer.Update();
    EXPECT_FLOAT_EQ(timer.elapsed, 0.125f);

    // Shown: the stopwatch of the colour index, moved 150 inwards; auto-play shows its mark.
    P(1).autoPlay = 1;
    const auto info = From(Record(View_DrawActionCountdowns), g_HudInfoSheet);
    const auto watch0 = WithSource(info, 375, 99), watch1 = WithSource(info, 442, 99);
    ASSERT_EQ(watch0.size(), 1u);
    EXPECT_EQ(watch0[0].l, 250 - 33);
    ASSERT_EQ(watch1.size(), 1u);
    EXPECT_EQ(watch1[0].l, 1180 - 150 - 33);
    const auto mark = WithSource(info, 320, 260);
    ASSERT_EQ(mark.size(), 1u);
    EXPECT_EQ(mark[0].colour, 0xFFFF736Du);
}

TEST_F(HudOverlays, TheChapterCounterAndThePartyItemsCountdown)
{
    g_ChapterCounter = 7;
    g_PartyItemsEnabled = 1;
    auto digits = WithSource(From(Record(View_DrawTurnCounter), g_BattleSheet), 36 * 7, 50);
    EXPECT_EQ(digits.size(), 1u);
    EXPECT_EQ(WithSource(From(Record(View_DrawTurnCounter), g_BattleSheet), 36 * 3, 50).size(), 1u); // 10 - 7
    g_ChapterCounter = 10; // from chapter 10 on the countdown is gone
    const auto battle = From(Record(View_DrawTurnCounter), g_BattleSheet);
    EXPECT_EQ(battle.size(), 3u); // the label and the two digits of 10
    EXPECT_EQ(WithSource(battle, 340, 196).size(), 1u);
}

TEST_F(HudOverlays, OnlyTheHoveredRecentCardIsEnlarged)
{
    g_RecentCards = {{0, -1}, {150, 1}, {151, 2}, {0, -1}};
    // Unhovered: four small cards (two of them backs), nothing at size 2.
    const auto small = Record(View_DrawRecentCards);
    EXPECT_EQ(From(small, g_CardBackTextures[1]).size(), 2u);
    EXPECT_TRUE(g_CardPictureCaches[2].empty());
    g_MatchState.hudInput.hoverIndex = 2000 + 1;
    Record(View_DrawRecentCards);
    EXPECT_EQ(g_CardPictureCaches[2].size(), 1u);
    EXPECT_EQ(g_CardPictureCaches[2].count(150), 1u);
    View_ClearCardPictureCaches();
    for (int hovered : {2000, 2003, 2007, 1}) { // card 0 is never enlarged, nor a missing entry
        g_MatchState.hudInput.hoverIndex = hovered;
        Record(View_DrawRecentCards);
        EXPECT_TRUE(g_CardPictureCaches[2].empty()) << hovered;
        EXPECT_TRUE(From(Record(View_DrawRecentCards), g_CardBackTextures[2]).empty()) << hovered;
    }
}

TEST_F(HudOverlays, TheNetworkWaitPanel)
{
    EXPECT_TRUE(Record(View_DrawNetworkWait).empty());
    // Kind 4 shows its text without dots; kind 10 with ten dots.
    g_OnlineMatchNotice.kind = 4;
    EXPECT_TRUE(WithSource(From(Record(View_DrawNetworkWait), g_PrepareSheets[1]), 420, 0).empty());
    g_OnlineMatchNotice.kind = 10;
    EXPECT_EQ(WithSource(From(Record(View_DrawNetworkWait), g_PrepareSheets[1]), 420, 0).size(), 10u);
    // Kind 12: the two answer buttons (shadow and button each) from 1000 ms of the notice on.
    g_OnlineMatchNotice.kind = 12;
    g_OnlineMatchNotice.updatesSinceRaised = 59;
    EXPECT_TRUE(From(Record(View_DrawNetworkWait), g_PrepareSheets[2]).empty());
    g_OnlineMatchNotice.updatesSinceRaised = 60;
    g_MatchState.hudInput.hoverIndex = 1012;
    const auto buttons = From(Record(View_DrawNetworkWait), g_PrepareSheets[2]);
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_EQ(buttons[0].colour, 0x80000000u);
    EXPECT_EQ(buttons[1].colour, 0xFF7F7F7Fu);
    EXPECT_EQ(buttons[3].colour, 0xFFFFFFFFu);
}

TEST_F(HudOverlays, TheSpectatorBadgeCountsWatchers)
{
    EXPECT_TRUE(Record(View_DrawSpectatorBadge).empty());
    g_LobbyMembers.assign(7, SLobbyMember());
    for (size_t i = 4; i < 7; ++i)
        g_LobbyMembers[i].state = 2;
    const auto info = From(Record(View_DrawSpectatorBadge), g_HudInfoSheet);
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[1].st, 30 * 3 + 74);
}

TEST_F(HudOverlays, CrossesAndWaitsOfTheTurnActions)
{
    g_CurrentPlayer = 0;
    P(0).hand = {SHandCard{150, 0, 1}};
    P(0).cardPlayed = 1;
    EXPECT_TRUE(View_IsTurnActionCrossed(0, 34));
    P(0).cardPlayed = 0;
    EXPECT_FALSE(View_IsTurnActionCrossed(0, 34));
    EXPECT_TRUE(View_IsTurnActionCrossed(0, 36)); // outside the co-op mode
    EXPECT_TRUE(View_IsTurnActionCrossed(0, 43));
    EXPECT_TRUE(View_IsTurnActionCrossed(0, 38)); // outside the snow-castle mode
    EXPECT_FALSE(View_IsTurnActionCrossed(0, 33));

    // Waits: 7 is one digit centred on the button, 12 puts its units at x - 5 .. x + 31.
    g_GameMode = GameModeCoopBoss;
    Profile_SetStubCoopUnlocks(0, {6, 12});
    P(0).abilityCooldowns[0] = 7;
    P(0).abilityCooldowns[1] = 12;
    const std::vector<int32_t> list = View_ListTurnActionButtons(0);
    ASSERT_EQ(list, (std::vector<int32_t>{33, 34, 39, 40}));
    const auto quads = Record(View_DrawHandDisplay);
    const int y = View_GetTurnActionRowY(), n = 4;
    const int x2 = View_GetTurnActionButtonX(2, n), x3 = View_GetTurnActionButtonX(3, n);
    const auto seven = WithSource(From(quads, g_BattleSheet), 36 * 7, 50);
    ASSERT_EQ(seven.size(), 1u);
    EXPECT_EQ((std::vector<int>{seven[0].l, seven[0].t, seven[0].r, seven[0].b}),
              (std::vector<int>{x2 - 18, y + 27, x2 + 18, y + 63}));
    const auto two = WithSource(From(quads, g_BattleSheet), 36 * 2, 50), one = WithSource(From(quads, g_BattleSheet), 36, 50);
    ASSERT_EQ(two.size(), 1u);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(two[0].l, x3 - 5);
    EXPECT_EQ(two[0].r, x3 + 31);
    EXPECT_EQ(one[0].l, x3 - 5 - 30);
    // Crossed while waiting: one cross on each of the two ability buttons.
    const auto crosses = From(quads, g_NoSelectMark);
    ASSERT_EQ(crosses.size(), 2u);
    EXPECT_EQ(crosses[0].l, x2 - 60);
    // The buttons stand where the hit boxes are: each button's centre hits it.
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(View_HitTestTurnActionButtons(n, View_GetTurnActionButtonX(i, n), y), i);
    // On another player's turn no button is drawn, the hand row still is (backs for the cards the
    // local player may not see).
    g_GameMode = GameModeStandard;
    g_CurrentPlayer = 1;
    P(1).hand = {SHandCard{150, 0, 1}};
    const auto other = Record(View_DrawHandDisplay);
    EXPECT_TRUE(From(other, g_NoSelectMark).empty());
    EXPECT_EQ(From(other, g_CardBackTextures[1]).size(), 1u);
}

} // namespace
