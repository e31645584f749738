// The shop's list window headless: how cells are scaled, broken into rows and pages, hit and
// clicked, how the tab strip wraps and selects, and what the window does with its clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "shop/arcade_screen.h"
#include "shop/shop_item_window.h"

namespace {

// Drives the shop's list window through simulated input and compares the resulting layout, page,
// tab and button state. This helper makes an unlocked, unsold record for tab 8 unless told
// otherwise. ViewFixture lays such records out in a single view, while WindowFixture puts them
// behind a header with tabs. A click is a button value of 3 followed by Update: whoever uses the
// click lowers it to 2, and a 3 that remains is left for the scene.
SShopItem Item(int32_t id, int32_t cellWidth = 1, std::vector<int32_t> categories = {8})
{
    SShopItem item;
    item.id = id;
    item.cellWidth = cellWidth;
    item.categories = std::move(categories);
    item.unlocked = true;
    item.stock = 1;
    item.currency = 0;
    item.price = 100;
    return item;
}

// The cells point into items and the view points at input, so items must not grow after
// construction and the fixture must not be copied or moved.
struct ViewFixture {
    explicit ViewFixture(std::vector<SShopItem> list) : items(std::move(list)), view(&input)
    {
        for (SShopItem& item : items)
            cells.emplace_back(&item, nullptr);
        view.Show();
    }
    // The view receives pointers to the fixture's own cells, so the scale it chooses can be read
    // from cells afterwards.
    void Fill(SIntRect rect)
    {
        SShopViewItems list{8, {}, rect};
        for (CShopItemWindowItem& cell : cells)
            list.cells.push_back(&cell);
        view.SetItems(list);
    }
    // The page is indexed without a check; it must exist, so confirm the page count first where it
    // is in doubt.
    std::vector<int> RowSizes(int page) const
    {
        std::vector<int> sizes;
        for (const CQZARow& row : view.GetPages()[size_t(page)].GetRows())
            sizes.push_back(row.GetItemCount());
        return sizes;
    }
    std::vector<SShopItem> items;
    std::vector<CShopItemWindowItem> cells;
    SInputState input;
    CShopItemWindowItemView view;
};

// Ids count up from 1000, so the cell at place i has id 1000 + i. Despite the name, the cells can
// be given another width.
std::vector<SShopItem> Singles(int n, int cellWidth = 1)
{
    std::vector<SShopItem> items;
    for (int i = 0; i < n; ++i)
        items.push_back(Item(1000 + i, cellWidth));
    return items;
}

TEST(ShopCells, FramesBySizeAndCopiesKeepTheirOwnItem)
{
    // A cell width of 0 takes the same 484 px frame as a width of 3.
    const struct {
        int cellWidth, width;
    } rows[] = {{1, 154}, {2, 316}, {3, 484}, {0, 484}};
    for (const auto& r : rows) {
        SShopItem item = Item(1, r.cellWidth);
        const CShopItemWindowItem cell(&item, nullptr);
        EXPECT_EQ(cell.GetBaseSize().x, r.width) << r.cellWidth;
        EXPECT_EQ(cell.GetBaseSize().y, 186);
    }
    SShopItem item = Item(5);
    CShopItemWindowItem cell(&item, nullptr);
    // Half of 154 x 186 is 77 x 93, and the 24 px icon becomes 12, which is already even.
    cell.SetScale(0.5f);
    EXPECT_EQ(cell.GetSize(), (SGuiPoint{77, 93}));
    EXPECT_EQ(cell.GetIconSize().x, 12);
    cell.SetScale(0.55f); // round(13.2) = 13, raised to even
    EXPECT_EQ(cell.GetIconSize().x, 14);

    // A cell holding its own copy, copied: the copy shows its own record, not the first cell's.
    const CShopItemWindowItem own(Item(7));
    const CShopItemWindowItem* copy = new CShopItemWindowItem(own);
    // Copying must point the new cell at its own record; a plain member-wise copy would keep the
    // address inside the first cell, which dangles once that cell is gone.
    EXPECT_NE(copy->GetShopItem(), own.GetShopItem());
    EXPECT_EQ(copy->GetShopItem()->id, 7);
    delete copy;
}

TEST(ShopCells, AShortListIsScaledAsTwoFullRowsOfItsFirstCell)
{
    ViewFixture f(Singles(3));
    f.Fill({0, 0, 2000, 400});
    // Twelve singles fill a 2000 px row: 154 + 11 * 164 = 1958 wide, two rows 388 high.
    const float expected = std::min(2000.0f / 1958.0f, 400.0f / 388.0f);
    EXPECT_FLOAT_EQ(f.cells[0].GetScale(), expected);
    EXPECT_EQ(f.view.GetPageCount(), 1);
    EXPECT_EQ(f.view.GetPageLabel().text, "1 / 1");
}

TEST(ShopCells, MoreThanThirteenUnitsFitPageZeroExactlyEvenAboveOne)
{
    ViewFixture f(Singles(20));
    f.Fill({0, 0, 1144, 1000});
    EXPECT_EQ(f.RowSizes(0), (std::vector<int>{7, 7, 6}));
    // Seven singles with 10 px gaps are 7 * 154 + 60 = 1138 wide, and three rows with 16 px gaps
    // are 3 * 186 + 32 = 590 high. The width limits the scale to about 1.005.
    const float expected = std::min(1144.0f / 1138.0f, 1000.0f / 590.0f);
    EXPECT_FLOAT_EQ(f.cells[19].GetScale(), expected);
    EXPECT_GT(expected, 1.0f);
}

TEST(ShopCells, RowsBreakOnlyPastSevenUnitsAndPagesOnlyPastTwoRows)
{
    // Four doubles overflow a 1144 px row at scale 1, but six units may not break it.
    ViewFixture doubles(Singles(5, 2));
    doubles.Fill({0, 0, 1144, 2000});
    // Three doubles make six units and 968 px; a fourth makes 1294 px but still joins the row,
    // bringing it to eight units, and only the fifth starts a new one.
    EXPECT_EQ(doubles.RowSizes(0), (std::vector<int>{4, 1}));

    // A view lower than one cell still takes two rows a page.
    ViewFixture low(Singles(30));
    low.Fill({0, 0, 1144, 100});
    // Two rows of seven make 14 cells a page, so 30 split into 14, 14 and 2. The check ends the
    // test on failure because page 2 is indexed below.
    ASSERT_EQ(low.view.GetPageCount(), 3);
    EXPECT_EQ(low.RowSizes(0), (std::vector<int>{7, 7}));
    EXPECT_EQ(low.RowSizes(2), (std::vector<int>{2}));
    EXPECT_EQ(low.view.GetPageLabel().text, "1 / 3");
}

TEST(ShopCells, ACellOfNoWidthStillEndsTheFitAndAnEmptyViewHasNoLabel)
{
    ViewFixture zero(Singles(2, 0));
    zero.Fill({0, 0, 1144, 319});
    // The cells add no units to a row, so a fit that counts units needs another way to end. The
    // loose bounds only rule out a zero, infinite or undefined scale.
    EXPECT_GT(zero.cells[0].GetScale(), 0.0f);
    EXPECT_LT(zero.cells[0].GetScale(), 10.0f);

    ViewFixture empty({});
    empty.Fill({0, 0, 1144, 319});
    EXPECT_EQ(empty.view.GetPageCount(), 0);
    EXPECT_EQ(empty.view.GetPageLabel().text, "");
    // With no page there is nothing to hit, and the answer is -1; 0 is what a used arrow click
    // returns.
    EXPECT_EQ(empty.view.Update(), -1);
}

TEST(ShopCells, ACellClickIsLeftForTheSceneAndAnArrowClickIsConsumed)
{
    ViewFixture f(Singles(30));
    f.Fill({0, 0, 1144, 100});
    const std::vector<SIntRect> rects = f.view.GetCellRects();
    ASSERT_EQ(rects.size(), 14u);
    // Within the 6 px margin of the second row's first cell, pressed.
    f.input.pointerX = rects[7].left - 5;
    f.input.pointerY = rects[7].top - 5;
    f.input.leftButton = 3;
    // The view answers 100 plus the cell's place, here 7, and not the item's id, which is 1007;
    // the record itself comes from GetClickedItem.
    EXPECT_EQ(f.view.Update(), 107);
    EXPECT_EQ(f.view.GetClickedItem(), &f.items[7]);
    EXPECT_EQ(f.input.leftButton, 3);

    // On page 0 only the next arrow acts.
    const SGuiPoint next = f.view.GetNextArrowCentre();
    // The arrow reaches 70 px from its centre with the edge excluded, so 69 is the last offset
    // that hits.
    f.input.pointerX = next.x + 69;
    f.input.pointerY = next.y;
    f.input.leftButton = 3;
    EXPECT_EQ(f.view.Update(), 0);
    EXPECT_EQ(f.view.GetPage(), 1);
    EXPECT_EQ(f.input.leftButton, 2);
    EXPECT_EQ(f.view.GetPageLabel().text, "2 / 3");
    EXPECT_EQ(f.view.GetClickedItem(), nullptr);

    f.input.pointerX = next.x + 70; // the edge is outside
    f.input.leftButton = 3;
    f.view.Update();
    // Page 2 is still ahead, so a hit would have turned to it; the unchanged page and the button
    // still at 3 show a miss.
    EXPECT_EQ(f.view.GetPage(), 1);
    EXPECT_EQ(f.input.leftButton, 3);
}

// A window over a small catalogue at 1280 x 720, built as the shop scene builds it.
struct WindowFixture {
    explicit WindowFixture(std::vector<SShopItem> list, int tabCount = 12) : items(std::move(list))
    {
        // Built once items and input are in place, since it works on them: tests change f.items
        // and then tell the window by that record's address.
        window = std::make_unique<CShopItemWindow>(items, &input);
        window->SetRect(48, 96, 1232, 580);
        window->SetPadding(20, 30, 20, 20);
        window->Show();
        CShopItemWindowHeader* header = window->GetHeader();
        header->SetTabSize({228, 44});
        // Id 9 is absent, so from the tenth tab on the index and the id differ: index 9 is id 10.
        // The strip's position is an index, whereas SelectTab takes an id. The table also limits
        // tabCount to 12.
        static const int32_t ids[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12};
        for (int i = 0; i < tabCount; ++i) {
            STextObject label;
            label.text = "tab " + std::to_string(ids[i]);
            header->AddTab(SShopTab(ids[i], label, ""));
        }
        header->SelectTab(0);
    }
    // Goes from slot to tab index to id, so the result shows the wrap of the strip from left to
    // right.
    std::vector<int32_t> Shown() const
    {
        const CShopItemWindowHeader* h = window->GetHeader();
        std::vector<int32_t> ids;
        for (int j = 0; j < h->GetShownTabCount(); ++j)
            ids.push_back(h->GetTabs()[size_t(h->TabInSlot(j))].id);
        return ids;
    }
    // Presses one button for a single Update and leaves the other as it was. An unused press stays
    // at 3, so clear it before clicking with the other button.
    void ClickAt(int x, int y, bool right = false)
    {
        input.pointerX = x;
        input.pointerY = y;
        (right ? input.rightButton : input.leftButton) = 3;
        result = window->Update();
    }
    // Declared before the window, as is input, so that both outlive it on destruction.
    std::vector<SShopItem> items;
    SInputState input;
    std::unique_ptr<CShopItemWindow> window;
    int result = 0;
};

TEST(ShopTabs, FiveOfTwelveShowAndTheStripWraps)
{
    WindowFixture f({});
    CShopItemWindowHeader* h = f.window->GetHeader();
    EXPECT_EQ(h->GetShownTabCount(), 5);
    // Five tabs of 228 px fit into 1184 and leave 44 px; 44 / 5 drops to 8, hence 236.
    EXPECT_EQ(h->GetShownTabWidth(), 236); // (1184 - 5 * 228) / 5 shared out
    // Five slots of 236 px cover only 1180, so the last slot takes the remaining 4 px.
    EXPECT_EQ(h->SlotBox(4).right, h->GetContentRect().right);

    h->SetFirstShownTab(10);
    // The first slot is index 10, which is id 11, and after index 11 the strip goes on with index
    // 0.
    EXPECT_EQ(f.Shown(), (std::vector<int32_t>{11, 12, 0, 1, 2}));
    // The left arrow of slot 0 moves the strip and the selection one tab to the left.
    h->SelectTab(11);
    const SIntRect box = h->SlotBox(0);
    f.ClickAt(box.left + 20, box.top + 10);
    EXPECT_EQ(h->GetFirstShownTab(), 9);
    EXPECT_EQ(h->GetSelectedTab().GetId(), 10);
    EXPECT_EQ(f.window->GetFocusedView()->GetTabId(), 10);
    EXPECT_EQ(f.input.leftButton, 2);

    // A tab off the strip becomes its first.
    h->SelectTab(4);
    EXPECT_EQ(h->GetFirstShownTab(), 4);
    h->SelectTab(5); // shown already: the strip stays
    EXPECT_EQ(h->GetFirstShownTab(), 4);
    // An unknown id leaves the selection as it was.
    h->SelectTab(99);
    EXPECT_EQ(h->GetSelectedTab().GetId(), 5);
    EXPECT_EQ(h->FindTab(99), nullptr);

    h->SetTabSize({10, 10});
    EXPECT_EQ(h->GetShownTabWidth() >= 44, true);
}

TEST(ShopTabs, ClicksWaitForTheArcade)
{
    WindowFixture f({});
    CShopItemWindowHeader* h = f.window->GetHeader();
    const SIntRect box = h->SlotBox(2);
    // A global that outlives the test, so it is turned off again below. The second click is the
    // same as the first, which leaves the message box as the only difference.
    g_ArcadeMessageBox.shown = true;
    f.ClickAt(box.left + 100, box.top + 10);
    EXPECT_EQ(h->GetSelectedTab().GetId(), 0);
    g_ArcadeMessageBox.shown = false;
    f.ClickAt(box.left + 100, box.top + 10);
    EXPECT_EQ(h->GetSelectedTab().GetId(), 2);
}

TEST(ShopWindow, TilesOpenTabsItemsGoToTheSceneAndRightClickGoesHome)
{
    SShopItem tile = Item(1, 2, {0});
    tile.homeCategory = 8;
    WindowFixture f({tile, Item(1000), Item(1001)});
    CShopItemWindowItemView* view = f.window->GetFocusedView();
    ASSERT_EQ(view->GetTabId(), 0);
    SIntRect r = view->GetCellRects().at(0);
    f.ClickAt(r.left + 10, r.top + 10);
    // The window used the click itself to open the tile's home tab, so the scene gets 0; a click
    // on an ordinary item gives the scene its id.
    EXPECT_EQ(f.result, 0);
    EXPECT_EQ(f.input.leftButton, 2);
    EXPECT_EQ(f.window->GetHeader()->GetSelectedTab().GetId(), 8);
    ASSERT_EQ(f.window->GetFocusedView()->GetCellRects().size(), 2u);

    r = f.window->GetFocusedView()->GetCellRects()[1];
    f.ClickAt(r.left + 10, r.top + 10);
    EXPECT_EQ(f.result, 1001);
    EXPECT_EQ(f.input.leftButton, 3);

    // The item click was left at 3 and would count as a second left press in the next Update.
    f.input.leftButton = 0;
    // The point lies outside the window, which starts at 48, 96: going home does not depend on
    // where the pointer is.
    f.ClickAt(0, 0, true);
    EXPECT_EQ(f.window->GetHeader()->GetSelectedTab().GetId(), 0);
    EXPECT_EQ(f.input.rightButton, 2);
    f.ClickAt(0, 0, true); // on the home tab a right click does nothing
    EXPECT_EQ(f.input.rightButton, 3);
}

TEST(ShopWindow, TheOwnedFilterHidesBoughtItemsAtOnceAndKeepsTheOrder)
{
    SShopItem owned = Item(1001);
    // A stock of 0 is what the filter treats as owned.
    owned.stock = 0;
    WindowFixture f({Item(1000), owned, Item(1002)});
    f.window->GetHeader()->SelectTab(8);
    const SIntRect filter = f.window->GetFilterBox();
    f.ClickAt(filter.right - 5, filter.top + 12);
    EXPECT_TRUE(f.window->IsOwnedFilterOn());
    EXPECT_EQ(f.window->GetHiddenRows().size(), 1u);
    EXPECT_EQ(f.window->GetFocusedView()->GetCellRects().size(), 2u);

    f.items[2].stock = 0; // bought
    // The window does not watch the records; this call makes it judge the changed one again while
    // the filter stays on.
    f.window->RefreshItem(&f.items[2]);
    EXPECT_EQ(f.window->GetFocusedView()->GetCellRects().size(), 1u);

    f.ClickAt(filter.right - 5, filter.top + 12);
    EXPECT_FALSE(f.window->IsOwnedFilterOn());
    std::vector<int32_t> ids;
    for (const CShopItemWindowItem& row : f.window->GetVisibleRows())
        ids.push_back(row.GetShopItem()->id);
    // The hidden rows return to their old places: 1001 is back between the others and not at the
    // end.
    EXPECT_EQ(ids, (std::vector<int32_t>{1000, 1001, 1002}));
}

TEST(ShopWindow, AnOwnedUnitCardOpensTheUnitViewAndBackReturns)
{
    SShopItem card = Item(3000, 1, {2});
    card.summaryUnitId = 100;
    card.stock = 0;
    // Without categories this record appears in no tab; the unit view finds it by its unitId. Item
    // 3002 has no such unit, so that view holds one cell.
    SShopItem look = Item(3001, 1, {});
    look.unitId = 100;
    WindowFixture f({card, look, Item(3002, 1, {2})});
    f.window->GetHeader()->SelectTab(2);
    const SIntRect r = f.window->GetFocusedView()->GetCellRects().at(0);
    f.ClickAt(r.left + 10, r.top + 10);
    EXPECT_EQ(f.result, 0);
    ASSERT_EQ(f.window->GetFocusedView(), &f.window->GetUnitView());
    EXPECT_EQ(f.window->GetUnitView().GetCellRects().size(), 1u);

    const SGuiPoint back = f.window->GetBackButtonCentre();
    // Near a corner of the button, to check its extent: 73 px to the right and 35 px above the
    // centre still hit.
    f.ClickAt(back.x + 73, back.y - 35);
    EXPECT_EQ(f.window->GetFocusedView(), &f.window->GetTabView());
    EXPECT_EQ(f.window->GetHeader()->GetSelectedTab().GetId(), 2);
}

} // namespace
