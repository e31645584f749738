// Queries over the player records: reversal, visibility, stop effects, meetings, ranges, the
// board-event test and the card-row layout.
#include <gtest/gtest.h>

#include "board/panel_objects.h"
#include "board/panel_records.h"
#include "match/state/player_queries.h"
#include "rules/card_effects.h"
#include "tests/match/match_test_support.h"

namespace {

using matchtest::Effect;

class PlayerQueries : public matchtest::MatchTest {};

TEST_F(PlayerQueries, ValidIndicesIncludeBossRecords)
{
    EXPECT_TRUE(Match_IsValidPlayerIndex(3));
    EXPECT_FALSE(Match_IsValidPlayerIndex(4));
    EXPECT_FALSE(Match_IsValidPlayerIndex(-1));
    // The check follows the size of g_Players, not a fixed four, so index 4 becomes valid once a
    // fifth record exists.
    g_Players.emplace_back();
    EXPECT_TRUE(Match_IsValidPlayerIndex(4));
}

TEST_F(PlayerQueries, MovementReversesOnAnOddCount)
{
    // The stacks of 1103 and 2505 and the held copies of 1043 are added up, and an odd sum
    // reverses. For unit 100, 2 + 0 + 1 = 3 does, while 1 + 1 = 2 does not. Unit 20030 with the
    // same 2 + 0 + 1 is not reversed, because held copies do not count for it.
    const struct {
        int32_t unit;
        int stacks1103;
        int stacks2505;
        int held1043;
        bool reversed;
    } cases[] = {
        {100, 3, 0, 0, true}, {100, 2, 0, 0, false}, {100, 2, 0, 1, true},  {20030, 2, 0, 1, false},
        {100, 1, 1, 0, false}, {100, 0, 0, 1, true}, {100, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        CInGamePlayer& p = P(0);
        p.unitId = c.unit;
        p.statusEffects.clear();
        // Added only when the count is above zero, so that zero means the status is absent, not
        // present with no stacks.
        if (c.stacks1103)
            p.statusEffects.push_back(Effect(1103, 99, c.stacks1103));
        if (c.stacks2505)
            p.statusEffects.push_back(Effect(2505, 99, c.stacks2505));
        // Replaces the hand with that many copies of 1043; a count of zero empties it.
        p.hand.assign(size_t(c.held1043), SHandCard{1043, 0, 1});
        EXPECT_EQ(Match_IsMovementReversed(0), c.reversed)
            << c.unit << ": " << c.stacks1103 << "+" << c.stacks2505 << "+" << c.held1043;
    }
    EXPECT_FALSE(Match_IsMovementReversed(9));
}

TEST_F(PlayerQueries, HandCardVisibility)
{
    // In mode 0 the owner sees the card and others do not; status 1010 on the owner, or a flipped
    // card, turns that round. Board event 9 hides the card even from a viewer who would otherwise
    // see it. In mode 3 another player sees it too, until 1010 hides it from them.
    const struct {
        int mode;
        bool owner;     // the viewer is the owner, else player 1
        bool has1010;
        bool flipped;
        bool event9;
        bool visible;
    } cases[] = {
        {0, true, false, false, false, true},  {0, false, false, false, false, false},
        {0, true, true, false, false, false},  {0, false, true, false, false, true},
        {0, true, false, true, false, false},  {0, false, false, true, false, true},
        {0, true, false, false, true, false},  {0, false, true, false, true, false},
        {3, false, false, false, false, true}, {3, false, true, false, false, false},
    };
    for (const auto& c : cases) {
        g_GameMode = c.mode;
        P(0).statusEffects.clear();
        if (c.has1010)
            P(0).statusEffects.push_back(Effect(1010));
        P(0).hand = {SHandCard{150, uint8_t(c.flipped), 1}};
        g_ActiveBoardEvents.clear();
        if (c.event9)
            g_ActiveBoardEvents.push_back({9, 1});
        // The arguments are the viewer, the owner and the index in the owner's hand.
        EXPECT_EQ(Match_IsHandCardVisible(c.owner ? 0 : 1, 0, 0), c.visible)
            << "mode " << c.mode << " owner " << c.owner << " 1010 " << c.has1010 << " flipped " << c.flipped
            << " event9 " << c.event9;
    }
    EXPECT_FALSE(Match_IsHandCardVisible(0, 0, 1)) << "an index outside the hand";
    EXPECT_FALSE(Match_IsHandCardVisible(0, 7, 0)) << "an invalid owner";
}

TEST_F(PlayerQueries, PanelStopEffect)
{
    // Unit 10021 gets no effect from kinds 5 and 9, but 2650 gives it back 5 and 2688 gives it
    // back 9. Status 764 cancels kind 8 and leaves 22 working.
    const struct {
        int32_t unit;
        int32_t status;
        int32_t kind;
        bool effect;
    } cases[] = {
        {100, 0, 8, true},    {10021, 0, 5, false}, {10021, 0, 9, false}, {10021, 0, 4, true},
        {100, 764, 8, false}, {100, 764, 22, true}, {100, 2689, 5, true}, {10021, 2688, 9, true},
        {10021, 2650, 5, true},
    };
    for (const auto& c : cases) {
        P(1).unitId = c.unit;
        P(1).statusEffects.clear();
        if (c.status)
            P(1).statusEffects.push_back(Effect(c.status));
        g_Board.panels[7].SetBaseKind(c.kind);
        EXPECT_EQ(Match_PanelTakesEffect(P(1), 7), c.effect) << c.unit << " status " << c.status << " kind " << c.kind;
    }
    // Kind 25 is ice: the unit slides on, so the panel has no stop effect.
    g_Board.panels[7].SetBaseKind(25);
    EXPECT_FALSE(Match_PanelTakesEffect(P(1), 7)) << "an icy panel";
    EXPECT_FALSE(Match_PanelTakesEffect(P(1), 25)) << "a panel outside the board";
    // A fifth record stands for a boss. Kind 8 does nothing for it, but 7 still does, so bosses
    // are not excluded from panels altogether.
    g_Players.emplace_back();
    g_Players[4].playerIndex = 4;
    g_Board.panels[7].SetBaseKind(8);
    EXPECT_FALSE(Match_PanelTakesEffect(g_Players[4], 7)) << "a boss record";
    g_Board.panels[7].SetBaseKind(7);
    EXPECT_TRUE(Match_PanelTakesEffect(g_Players[4], 7));
}

// Ice is the kind a panel shows now: a timed kind change to ice slides, an ice panel changed to
// another kind does not; an ice object makes any panel icy.
TEST_F(PlayerQueries, IcyPanelsByTheirCurrentKind)
{
    // A kind change hides the base kind in both directions: 1 changed to 25 is icy, 25 changed to
    // 1 is not. The last case adds an ice object, which wins over the kind shown.
    const struct {
        int32_t base;
        int32_t changedTo; // 0: no kind change
        bool iceObject;
        bool icy;
    } cases[] = {
        {1, 0, false, false}, {25, 0, false, true}, {1, 25, false, true},
        {25, 1, false, false}, {25, 7, false, false}, {1, 7, true, true},
    };
    for (const auto& c : cases) {
        CPanel& panel = g_Board.panels[7];
        // A fresh panel, because kind changes and objects from the previous case would otherwise
        // stay on it.
        panel = CPanel();
        panel.SetBaseKind(c.base);
        if (c.changedTo)
            panel.PushKindChange(Board_MakeKindChange(c.changedTo, 3, false));
        if (c.iceObject)
            panel.AddObject(CPanelCardObject(3507, 1, 0, panel.GetPosition()));
        EXPECT_EQ(Match_IsPanelIcy(7), c.icy) << "base " << c.base << " changed to " << c.changedTo;
        // Ice is the only thing that stops the effect for this unit, so the two queries must be
        // exact opposites.
        EXPECT_EQ(Match_PanelTakesEffect(P(1), 7), !c.icy) << "base " << c.base << " changed to " << c.changedTo;
    }

    // Card 1006 changes the board's kinds for three turns: what it turns to ice slides, the real
    // ice it turns to something else no longer does.
    g_Board.panels[7].ClearCardObjects();
    // Half the board starts as ice and half as kind 1, so the card can change panels in both
    // directions.
    for (size_t n = 0; n < g_Board.panels.size(); ++n)
        g_Board.panels[n].SetBaseKind(n % 2 ? 25 : 1);
    SCardEffectRoll roll;
    roll.actingPlayer = 0;
    roll.otherPlayer = -1;
    Rule_ResolveCardEffect(0, 1006, roll);
    int turnedToIce = 0, iceTurnedAway = 0;
    for (size_t n = 0; n < g_Board.panels.size(); ++n) {
        const CPanel& panel = g_Board.panels[n];
        // Panels without a kind change say nothing about the card.
        if (panel.kindChanges.empty())
            continue;
        EXPECT_EQ(Match_IsPanelIcy(int(n)), panel.GetCurrentKind() == 25) << "panel " << n;
        turnedToIce += panel.GetBaseKind() != 25 && panel.GetCurrentKind() == 25;
        iceTurnedAway += panel.GetBaseKind() == 25 && panel.GetCurrentKind() != 25;
    }
    // Without these two counts the loop could pass with one direction never having occurred.
    EXPECT_GT(turnedToIce, 0);
    EXPECT_GT(iceTurnedAway, 0);
}

TEST_F(PlayerQueries, MeetingAnotherUnit)
{
    EXPECT_TRUE(Match_CanMeetPlayer(0, 1));
    // The conditions pile up on the same records from here on: 751 blocks the meeting, 135 lifts
    // that block, and 0 hp blocks it again in spite of 135.
    P(1).statusEffects.push_back(Effect(751));
    EXPECT_FALSE(Match_CanMeetPlayer(0, 1));
    P(1).statusEffects.push_back(Effect(135));
    EXPECT_TRUE(Match_CanMeetPlayer(0, 1)) << "135 overrides";
    P(1).hp = 0;
    EXPECT_FALSE(Match_CanMeetPlayer(0, 1)) << "knocked out";
    // This status sits on player 0, the one asking, and blocks the meeting with player 2, who has
    // no status set here.
    P(0).statusEffects.push_back(Effect(137));
    EXPECT_FALSE(Match_CanMeetPlayer(0, 2));
    EXPECT_FALSE(Match_CanMeetPlayer(0, 6));

    g_GameMode = GameModeCoopBoss;
    P(0).teamId = P(3).teamId = 1;
    EXPECT_FALSE(Match_CanMeetPlayer(0, 3)) << "a teammate at full HP";
    // Player 0 still carries 137, so a hurt teammate in co-op can be met in spite of it.
    P(3).hp = 2;
    EXPECT_TRUE(Match_CanMeetPlayer(0, 3));
}

TEST_F(PlayerQueries, DistancesAndSquareRanges)
{
    // Panel 12 is column 2, row 2, and panel 0 is the corner. Their distance is 2, not 4, because
    // a diagonal step counts as one; that makes the ranges squares.
    P(0).panel = 12; // centre of the 5 x 5 board
    P(1).panel = 0;
    P(2).panel = 13;
    P(3).panel = 12;
    P(3).hp = 0;
    EXPECT_EQ(Match_GetPanelDistance(P(0), 1), 2);
    EXPECT_EQ(Match_GetPanelDistance(P(0), 0), 0);
    // Range 0 with both flags off lists player 0 itself and player 3, who is knocked out on the
    // same panel. The first flag leaves out the player asking, the second those at 0 hp, as the
    // next two lines show.
    EXPECT_EQ(Match_ListPlayersInRange(P(0), 0, false, false), (std::vector<int32_t>{0, 3}));
    EXPECT_EQ(Match_ListPlayersInRange(P(0), 1, true, true), (std::vector<int32_t>{2}));
    EXPECT_EQ(Match_ListPlayersInRange(P(0), 2, true, false), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(PlayerQueries, BoardEventsOfTheMatch)
{
    // Event 5 is enabled because one of the three settings names it; 3 appears in none of them.
    g_MatchState.boardEventSettingA = 2;
    g_MatchState.boardEventSettingB = 5;
    g_MatchState.boardEventSettingC = 0;
    EXPECT_TRUE(Match_IsBoardEventEnabled(5));
    EXPECT_FALSE(Match_IsBoardEventEnabled(3));
    g_IsCampaignStage = 1;
    g_CampaignStageId = 101;
    g_Board.boardEventFlags = 0x2000;
    EXPECT_TRUE(Match_IsBoardEventEnabled(3)) << "a campaign stage reads the field's flags";
    // Setting B still holds 5, so this shows that a campaign stage ignores the settings instead of
    // adding the flags to them.
    EXPECT_FALSE(Match_IsBoardEventEnabled(5));
    g_CampaignStageId = 0;
    g_MatchState.boardEventSettingA = g_MatchState.boardEventSettingB = 0;
}

TEST(CardRowLayout, ScalesToTheScreen)
{
    // The arguments are the number of cards, the card size (0 small, 1 medium), and the screen's
    // width and height.
    const SCardRowLayout narrow = Match_FitCardRowLayout(3, 2, 800, 600);
    EXPECT_FLOAT_EQ(narrow.scale, 0.58f);
    EXPECT_FLOAT_EQ(narrow.spacing, 200.0f);
    const SCardRowLayout wide = Match_FitCardRowLayout(3, 2, 1920, 1080);
    EXPECT_FLOAT_EQ(wide.scale, 0.7f);
    EXPECT_FLOAT_EQ(wide.spacing, 248.0f);
    // Ten small cards at 1920: scale 1.0 (capped), 900 px of cards fit; spacing 50.
    const SCardRowLayout small = Match_FitCardRowLayout(10, 0, 1920, 1080);
    EXPECT_FLOAT_EQ(small.scale, 1.0f);
    EXPECT_FLOAT_EQ(small.spacing, 50.0f);
    // Ten medium cards at 800: 0.58 x 180 x 10 = 1044 > 800 shrinks by (244 / 10) / 180.
    const SCardRowLayout squeezed = Match_FitCardRowLayout(10, 1, 800, 600);
    // Ten cards of 104.4 px overrun the screen by 244 px. The share per card is a whole number, 24
    // and not 24.4, so the scale is about 0.447 and the spacing about 80.4 px. The tolerance is
    // tight enough to tell the two apart.
    EXPECT_NEAR(squeezed.scale, 0.58f - 24.0f / 180.0f, 1e-5);
    EXPECT_NEAR(squeezed.spacing, squeezed.scale * 180.0f, 1e-4);
}

} // namespace
