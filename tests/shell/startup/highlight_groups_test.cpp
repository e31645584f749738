/*
 * Checks the coloured panel highlights, the collecting of panels and players in an area, the panel
 * layout, the visit counters and the seeded panel pick. Tests make a board of a given size, punch
 * holes by setting a panel's kind to PanelNone, call one board function and compare the panel
 * lists or overlays. Panels are numbered row by row, so panel = row * width + column. Holes and
 * numbers off the board must not appear in any of the expected lists.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/highlight_groups.h"
#include "match/panel_player_rules.h"
#include "tests/board/board_test_support.h"

namespace {

using boardtest::BoardTest;
using List = std::vector<int32_t>;

TEST_F(BoardTest, SettingAGroupKeepsRealPanelsSortedWithoutRepeats)
{
    boardtest::MakeBoard(11, 11);
    SHighlightColour red = Board_MakeHighlightColour(0.5f, 1, 0, 0, true);
    // The board has 121 panels, so -1 and 999 are dropped, the repeated 2 and 5 are merged, and
    // the rest is sorted. The overlay is stored in each panel under the group's number, here 3.
    EXPECT_EQ(Board_SetHighlightGroup(3, {5, 2, 5, -1, 999, 2}, true, false, red), 0);
    EXPECT_EQ(Board_GetHighlightGroup(3)->panelList, (List{2, 5}));
    EXPECT_TRUE(g_Board.panels[5].ColourOverlay(3).IsActive());
    EXPECT_FALSE(g_Board.panels[6].ColourOverlay(3).IsActive());

    // With false as the third argument the new panels join the old ones: {2, 5} and {9, 2} give
    // {2, 5, 9}. With true, as in the calls around it, the list is replaced.
    Board_SetHighlightGroup(3, {9, 2}, false, false, red);
    EXPECT_EQ(Board_GetHighlightGroup(3)->panelList, (List{2, 5, 9}));

    g_Board.panels[10].SetBaseKind(PanelNone);
    Board_SetHighlightGroup(3, {10, 1}, true, false, red);
    EXPECT_EQ(Board_GetHighlightGroup(3)->panelList, (List{1}));

    // Group numbers out of range are turned away, with 0 returned for -1 and the number itself for
    // 15. There is no group 15 to look up afterwards.
    EXPECT_EQ(Board_SetHighlightGroup(-1, {1}, true, false, red), 0);
    EXPECT_EQ(Board_SetHighlightGroup(15, {1}, true, false, red), 15);
    EXPECT_EQ(Board_GetHighlightGroup(15), nullptr);
}

TEST_F(BoardTest, DimmingVeilsEveryPanelButTheListedOnes)
{
    boardtest::MakeBoard(4, 4);
    SHighlightColour blue = Board_MakeHighlightColour(1, 0, 0, 1, false);
    // The fourth argument asks for dimming. Panel 5 gets the group's colour, whose last component
    // is 1, while an unlisted panel gets a steady veil with 0.6 as its first component and no
    // blue.
    Board_SetHighlightGroup(2, {5}, true, true, blue);
    EXPECT_FLOAT_EQ(g_Board.panels[0].ColourOverlay(2).colour[0], 0.6f);
    EXPECT_FLOAT_EQ(g_Board.panels[0].ColourOverlay(2).colour[3], 0.0f);
    EXPECT_EQ(g_Board.panels[0].ColourOverlay(2).pulse, 0);
    EXPECT_FLOAT_EQ(g_Board.panels[5].ColourOverlay(2).colour[3], 1.0f);
}

TEST_F(BoardTest, ClearingAllStopsEveryOverlayAndResetsEveryGroup)
{
    boardtest::MakeBoard(4, 4);
    Board_SetHighlightGroup(1, {1, 2}, true, false, SHighlightColour());
    Board_SetHighlightGroup(7, {3}, true, true, SHighlightColour());
    // -1 means every group. Group 7 was set with dimming, so its overlays lie on unlisted panels
    // too, and clearing only the panels in the lists would leave them active.
    Board_ClearHighlight(-1);
    for (const CPanel& p : g_Board.panels)
        for (const auto& o : p.colourOverlays)
            EXPECT_FALSE(o.IsActive());
    for (const SHighlightGroup& g : g_Board.highlightGroups) {
        EXPECT_FALSE(g.active);
        EXPECT_TRUE(g.panelList.empty());
    }
}

// A 5 x 4 board with holes (kind 0) at 7 and 13:
//   0  1  2  3  4
//   5  6  .  8  9
//  10 11 12  . 14
//  15 16 17 18 19
class AreaTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        boardtest::MakeBoard(5, 4);
        g_Board.panels[7].SetBaseKind(PanelNone);
        g_Board.panels[13].SetBaseKind(PanelNone);
    }
};

TEST_F(AreaTest, SquaresStayOnTheGridAndSkipTheInnerSquare)
{
    struct Row {
        int centre, range, inner;
        List expected;
    };
    // A panel is taken when the larger of its row and column distances is at most range and at
    // least inner. From panel 12, in row 2 and column 2, range 2 with inner 2 gives just the outer
    // ring, without the row below the board. A centre off the board gives an empty list.
    const Row rows[] = {
        {0, 1, 1, {1, 5, 6}},
        {0, 1, 0, {0, 1, 5, 6}},
        {4, 1, 1, {3, 8, 9}},   // no wrap into the next row
        {5, 1, 1, {0, 1, 6, 10, 11}},
        {12, 1, 1, {6, 8, 11, 16, 17, 18}},
        {12, 2, 2, {0, 1, 2, 3, 4, 5, 9, 10, 14, 15, 19}},
        {-1, 1, 0, {}},
        {20, 1, 0, {}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Board_CollectPanelsInArea(AreaSquare, r.centre, r.range, r.inner), r.expected)
            << r.centre << " " << r.range << " " << r.inner;
}

TEST_F(AreaTest, CrossesGoLeftRightUpDownAndSkipTheNearCells)
{
    // The lists are not sorted: the centre comes first, then left, right, up and down. From 12
    // with range 2 and inner 2, the neighbours at distance 1 are skipped, but the centre stays.
    EXPECT_EQ(Board_CollectCrossArea(12, 2, 2), (List{12, 10, 14, 2}));  // two rows down is off the board
    EXPECT_EQ(Board_CollectCrossArea(6, 1, 0), (List{6, 5, 1, 11}));    // 7 is a hole
    EXPECT_EQ(Board_CollectCrossArea(7, 1, -1), (List{6, 8, 2, 12}));   // the hole itself is skipped
    EXPECT_EQ(Board_CollectCrossArea(9, 2, 0), (List{9, 8, 4, 14, 19}));
    EXPECT_TRUE(Board_CollectPanelsInArea(3, 6, 1, 0).empty());
}

TEST_F(AreaTest, PlayersInAnAreaCountOncePerLivingUnit)
{
    boardtest::AddPlayers(4);
    g_Players[0].panel = 6;
    g_Players[1].panel = 6;
    g_Players[2].panel = 11;
    g_Players[3].panel = 6;
    g_Players[3].hp = 0;
    // With false the result holds unit numbers, with true the panel of each unit, so panel 6
    // appears twice for units 0 and 1. Unit 3 stands there as well but has no hp left.
    EXPECT_EQ(Board_CollectPlayersInArea(AreaSquare, 6, 1, 0, false), (List{0, 1, 2}));
    EXPECT_EQ(Board_CollectPlayersInArea(AreaSquare, 6, 1, 0, true), (List{6, 6, 11}));
    EXPECT_TRUE(Board_CollectPlayersInArea(3, 6, 1, 0, false).empty());
}

TEST_F(BoardTest, PanelsAreLaidOutOnTheCentredGrid)
{
    // Neighbouring panels are 64 apart and the grid is centred on the origin: 13 columns span 12 *
    // 64 = 768, so x runs from -384 to 384, and 10 rows span 576, so y runs from -288 to 288.
    boardtest::MakeBoard(13, 10);
    SVector3 first = g_Board.panels[0].GetPosition();
    SVector3 last = g_Board.panels[129].GetPosition();
    EXPECT_FLOAT_EQ(first.x, -384.0f);
    EXPECT_FLOAT_EQ(first.y, -288.0f);
    EXPECT_FLOAT_EQ(last.x, 384.0f);
    EXPECT_FLOAT_EQ(last.y, 288.0f);
    // In an 11 x 11 grid, 60 = 5 * 11 + 5 is the middle cell, so it lies on the origin.
    SVector3 c = Board_CellPosition(60, 11, 11);
    EXPECT_FLOAT_EQ(c.x, 0.0f);
    EXPECT_FLOAT_EQ(c.y, 0.0f);
    // A grid that does not match its panels is left alone.
    g_Board.width = 0;
    g_Board.panels[0].SetPosition(Board_Vector(1, 1, 1));
    Board_LayoutPanels();
    EXPECT_FLOAT_EQ(g_Board.panels[0].GetPosition().x, 1.0f);
}

TEST_F(BoardTest, VisitCountersRestartAndSaturate)
{
    boardtest::MakeBoard(2, 1);
    g_Board.panels[0].visited = 1;
    g_Board.panels[1].turnsSinceVisit = INT32_MAX;
    // A visited panel restarts at 0 and loses its flag, so the second update counts it up to 1. A
    // counter at INT32_MAX stays there, since adding one would overflow.
    Board_UpdateVisitCounters();
    EXPECT_EQ(g_Board.panels[0].turnsSinceVisit, 0);
    EXPECT_EQ(g_Board.panels[0].visited, 0);
    EXPECT_EQ(g_Board.panels[1].turnsSinceVisit, INT32_MAX);
    Board_UpdateVisitCounters();
    EXPECT_EQ(g_Board.panels[0].turnsSinceVisit, 1);
}

TEST_F(BoardTest, TheSeededPanelIsTheSameForTheSameSeed)
{
    boardtest::MakeBoard(0, 0);
    EXPECT_EQ(Board_PickSeededRandomPanel(7, true), -1);
    boardtest::MakeBoard(11, 11);
    // The even panels become holes, so an odd result shows that the pick kept to real panels.
    for (int i = 0; i < 121; i += 2)
        g_Board.panels[size_t(i)].SetBaseKind(PanelNone);
    int a = Board_PickSeededRandomPanel(12345, true);
    EXPECT_EQ(a, Board_PickSeededRandomPanel(12345, true));
    EXPECT_EQ(a % 2, 1);
    // Pinned: peers on every machine must agree on it.
    EXPECT_EQ(a, 101);
    EXPECT_EQ(Board_PickSeededRandomPanel(12345, false), 9);
}

} // namespace
