// Tooltips: the size around the text, the nine placements held inside the screen, the show delay
// on the test's clock, and the item picker's rows, hover, pick and close.
#include <algorithm>

#include "frontend/ui/tooltip.h"
#include "frontend/ui/tooltip_item_select.h"
#include "tests/frontend/ui_fixture.h"

namespace {

// A tooltip of the given size whose top-left corner is the anchor.
void Place(CQZATooltip& t, int x, int y, int w, int h)
{
    t.SetRect(x, y, x + w, y + h);
}

SItemSelectEntry Item(int id, int w, int h)
{
    SItemSelectEntry e;
    e.id = id;
    e.texture = g_HudInfoSheet;
    e.normal = {0, 0, w - 1, h - 1};
    e.hovered = {w, 0, 2 * w - 1, h - 1};
    return e;
}

} // namespace

using Tooltips = UiTest;

TEST_F(Tooltips, SizeFollowsTheTextWithPaddingAndAMinimum)
{
    CQZATooltip t;
    EXPECT_FALSE(t.IsVisible());
    EXPECT_EQ(-1, t.Update());
    EXPECT_EQ((SIntRect{22, 22, 22, 22}), t.GetPadding());
    t.SetPosition(100, 100);
    t.SetText("Hi", 6, 400, 200);
    // Shorter than 64 - 44 px: the minimum width holds; the height is the text's and the padding.
    EXPECT_EQ(64, t.GetWidth());
    EXPECT_EQ(std::max(64, 44 + Text_GetScaledHeight(t.GetText(), nullptr)), t.GetHeight());
    EXPECT_EQ((SGuiPoint{100, 100}), t.GetPosition());
    const std::string longer = "Fight the computer players on any field";
    t.SetText(longer, 6, 600, 200);
    const int tw = Text_GetVisualWidth(t.GetText());
    ASSERT_GT(tw, 100);
    EXPECT_EQ(44 + tw, t.GetWidth());
    EXPECT_EQ(tw, t.GetTextRect().right);
    t.Show();
    EXPECT_EQ(0, t.Update());
    t.Clear();
    EXPECT_FALSE(t.IsVisible());
    EXPECT_TRUE(t.GetText().text.empty());
    EXPECT_EQ(6, t.GetPlacement());
}

TEST_F(Tooltips, SameTextKeepsItsPlacement)
{
    CQZATooltip t;
    t.SetText("Shop", 3, 400, 100);
    EXPECT_EQ(3, t.GetPlacement());
    t.SetText("Shop", 8, 400, 100);
    EXPECT_EQ(3, t.GetPlacement());
    t.SetText("Profile", 8, 400, 100);
    EXPECT_EQ(8, t.GetPlacement());
}

TEST_F(Tooltips, NinePlacementsAroundTheAnchor)
{
    // Anchor (500, 300), 200 x 100, offset (5, 7).
    const SIntRect expected[9] = {
        {400, 250, 600, 350}, {295, 250, 495, 350}, {295, 193, 495, 293},
        {400, 193, 600, 293}, {505, 193, 705, 293}, {505, 250, 705, 350},
        {505, 307, 705, 407}, {400, 307, 600, 407}, {295, 307, 495, 407},
    };
    CQZATooltip t;
    t.SetOffset(5, 7);
    for (int code = 0; code < 9; ++code) {
        Place(t, 500, 300, 200, 100);
        t.SetPlacement(code);
        EXPECT_EQ(expected[code], t.GetPlacedRect()) << code;
    }
}

TEST_F(Tooltips, PlacedInsideTheScreenWithATenPixelMargin)
{
    struct Case {
        int x, y, w, h, placement;
        SIntRect placed;
    };
    const Case cases[] = {
        {1270, 700, 200, 100, 6, {1070, 610, 1270, 710}}, // past the right and bottom edges
        {5, 3, 200, 100, 6, {10, 10, 210, 110}},          // past the left and top edges
        {100, 50, 200, 100, 2, {10, 10, 210, 110}},       // placed up and left, off the screen
        {600, 300, 1500, 900, 0, {10, 10, 1510, 910}},    // larger than the screen: left, top win
        {640, 360, 200, 100, 6, {640, 360, 840, 460}},    // inside: unchanged
    };
    CQZATooltip t;
    for (const Case& c : cases) {
        Place(t, c.x, c.y, c.w, c.h);
        t.SetPlacement(c.placement);
        EXPECT_EQ(c.placed, t.GetPlacedRect()) << c.x << "," << c.y;
    }
}

TEST_F(Tooltips, ShownOnlyAfterSixHundredMilliseconds)
{
    CQZATooltip t;
    t.SetPosition(200, 200);
    t.SetText("Manual", 6, 400, 100);
    t.Show();
    t.RestartShowDelay();
    uitest::g_Now += 599;
    EXPECT_TRUE(Draws([&] { t.Draw(); }).empty());
    uitest::g_Now += 1;
    const auto log = Draws([&] { t.Draw(); });
    // The nine frame pieces, then the text.
    ASSERT_GT(log.size(), 9u);
    EXPECT_FLOAT_EQ(200.0f, Quad(log[1]).left);
    // Restarting the delay hides it again; hidden or without text it never shows.
    t.RestartShowDelay();
    EXPECT_TRUE(Draws([&] { t.Draw(); }).empty());
    uitest::g_Now += 600;
    t.Hide();
    EXPECT_TRUE(Draws([&] { t.Draw(); }).empty());
    CQZATooltip empty;
    empty.Show();
    uitest::g_Now += 600;
    EXPECT_TRUE(Draws([&] { empty.Draw(); }).empty());
}

TEST_F(Tooltips, PickerRowsBalanceAndKeepTheItemOrder)
{
    // 84 px cells with the 16 px spacing: eight fit in the 900 px limit, ten make 5 + 5.
    CQZAItemSelectTooltip picker;
    picker.Clear();
    for (int i = 0; i < 10; ++i)
        picker.AddItem(Item(i, 84, 60));
    ASSERT_EQ(2u, picker.GetRows().size());
    EXPECT_EQ(5u, picker.GetRows()[0].size());
    EXPECT_EQ(5u, picker.GetRows()[1].size());
    EXPECT_EQ(44 + 5 * 84 + 4 * 16, picker.GetWidth());
    EXPECT_EQ(44 + 2 * 60 + 16, picker.GetHeight());

    // Cells of other sizes move to the second row in order: the cell after the first row's last
    // is the next item's.
    CQZAItemSelectTooltip mixed;
    mixed.Clear();
    for (int i = 0; i < 9; ++i)
        mixed.AddItem(Item(i, 80 + i, 40 + i));
    ASSERT_EQ(2u, mixed.GetRows().size());
    const auto& rows = mixed.GetRows();
    EXPECT_LE(int(rows[0].size()) - int(rows[1].size()), 1);
    int item = 0;
    for (const auto& row : rows)
        for (const SGuiPoint& cell : row) {
            EXPECT_EQ(80 + item, cell.x) << item;
            ++item;
        }
    EXPECT_EQ(9, item);

    EXPECT_EQ(-1, picker.GetItem(10).id);
    EXPECT_EQ(nullptr, picker.GetItem(-1).texture);
    EXPECT_EQ(3, picker.GetItem(3).id);
    // A single cell wider than the limit gets a row of its own, never an empty one before it.
    CQZAItemSelectTooltip wide;
    wide.Clear();
    wide.AddItem(Item(0, 1000, 40));
    wide.AddItem(Item(1, 40, 40));
    ASSERT_EQ(2u, wide.GetRows().size());
    EXPECT_EQ(1u, wide.GetRows()[0].size());
}

TEST_F(Tooltips, PickerHoversPicksAndCloses)
{
    CQZAItemSelectTooltip picker;
    picker.Clear();
    picker.SetOffset(0, 0);
    picker.SetPlacement(6);
    picker.SetPosition(100, 100);
    for (int i = 0; i < 4; ++i)
        picker.AddItem(Item(i, 50, 50));
    EXPECT_EQ(-1, picker.Update()); // hidden
    picker.Show();
    const SIntRect placed = picker.GetPlacedRect();
    const int cellX = placed.left + 22, cellY = placed.top + 22;

    SInputState in;
    struct Step {
        int x, y, left, right;
        int result, hovered;
        bool visible;
    };
    const Step steps[] = {
        {cellX + 25, cellY + 25, 0, 0, -1, 0, true},          // over item 0
        {cellX + 66 + 25, cellY + 25, 0, 0, -1, 1, true},     // over item 1
        {cellX, cellY + 25, 0, 0, -1, -1, true},              // on item 0's edge: not inside
        {cellX + 50 + 8, cellY + 25, 0, 0, -1, -1, true},     // in the spacing
        {cellX + 2 * 66 + 10, cellY + 10, 3, 0, 2, 2, false}, // a click picks item 2
    };
    for (const Step& s : steps) {
        in.pointerX = s.x;
        in.pointerY = s.y;
        in.leftButton = s.left;
        in.rightButton = s.right;
        picker.SetInputState(in);
        EXPECT_EQ(s.result, picker.Update()) << s.x;
        EXPECT_EQ(s.hovered, picker.GetHoveredItem()) << s.x;
        EXPECT_EQ(s.visible, picker.IsVisible()) << s.x;
    }
    // A right click anywhere closes it.
    picker.Show();
    in = SInputState();
    in.pointerX = cellX + 25;
    in.pointerY = cellY + 25;
    in.rightButton = 3;
    picker.SetInputState(in);
    EXPECT_EQ(-2, picker.Update());
    EXPECT_FALSE(picker.IsVisible());
}

TEST_F(Tooltips, PickerKeepOpenZoneFollowsItsOwnRectangle)
{
    // Placement 2 puts the picker above and left of its corner; the zone that keeps it open
    // stays 31 px right of the rectangle and a picker's height plus 31 px above it.
    CQZAItemSelectTooltip picker;
    picker.Clear();
    picker.SetPosition(900, 600);
    for (int i = 0; i < 3; ++i)
        picker.AddItem(Item(i, 50, 50));
    picker.Show();
    const SIntRect r = picker.GetRect();
    const int height = 44 + 50;
    struct Case {
        int x, y;
        int result;
    };
    const Case cases[] = {
        {r.left + 31, r.top - height - 31, -1},      // the zone's corner: stays open
        {r.right + 31, r.bottom - height - 31, -1},  // the opposite corner
        {r.left + 30, r.top - height - 31, -2},      // just left of the zone
        {r.right + 31, r.bottom - height - 30, -2},  // just below it
    };
    for (const Case& c : cases) {
        picker.Show();
        SInputState in;
        in.pointerX = c.x;
        in.pointerY = c.y;
        in.leftButton = 3;
        picker.SetInputState(in);
        EXPECT_EQ(c.result, picker.Update()) << c.x << "," << c.y;
    }
    // Drawn: the frame and one quad per cell; the text part of the tooltip has nothing to show.
    picker.Show();
    const auto log = Draws([&] { picker.DrawItems(); });
    EXPECT_EQ(9u + 3u, log.size());
    EXPECT_TRUE(Draws([&] { picker.Draw(); }).empty()); // no text
}
