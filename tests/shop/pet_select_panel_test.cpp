// The pet select panel headless: its lists in both modes, the cells of a page, pages and their
// buttons, sorting, the opening page, picks and what closes it. Clicks go through the buttons'
// own updates at the pointer.
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/ui/mouse_pointer.h"
#include "shell/base/input_records.h"
#include "shop/pet_ownership.h"
#include "shop/pet_select_panel.h"
#include "tests/shop/shop_fixture.h"

namespace {

// Panel, inventory and g_PetPanelCalls are shared by the whole process, so they are put back both
// before and after a test.
class PetPanel : public shoptest::ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        inventory().UseServices(&services);
        inventory().UpdateAvailability();
        g_PetPanelCalls = {};
        panel().Close();
    }
    void TearDown() override
    {
        panel().Close();
        // A test may have set functions here that refer to its own local variables; they must not
        // stay for the next one.
        g_PetPanelCalls = {};
        inventory().UseServices(nullptr);
        inventory().Reset();
        ShopTest::TearDown();
    }
    static CSteamInventory& inventory() { return Shop_GetSteamInventory(); }
    static CPetSelectPanel& panel() { return Shop_GetPetSelectPanel(); }
    void List(std::vector<SSteamItem> stacks)
    {
        services.script.push_back({1, std::move(stacks)});
        inventory().RefreshItems();
        services.RunCallbacks();
    }
    // The regular pets 37 .. 37 + n - 1 held once each.
    void Own(int n, uint16_t quantity = 1)
    {
        std::vector<SSteamItem> stacks;
        // Definition 1 + i is pet 37 + i, and the instances count from 1.
        for (int i = 0; i < n; ++i)
            stacks.push_back({uint64_t(i + 1), 1 + i, quantity});
        List(stacks);
    }
    // A press of the left button over the button (or at a point outside everything).
    void Click(const CQZALabelButton* button, int32_t px = 5, int32_t py = 5)
    {
        if (button) {
            float x = 0, y = 0, z = 0;
            // GetDrawPosition is not const, while the tests pass const buttons; the cast is there
            // for this call alone.
            const_cast<CQZALabelButton*>(button)->GetDrawPosition(x, y, z);
            px = int32_t(x), py = int32_t(y);
        }
        // The position goes into the pointer globals as well as the input record, so that
        // whichever one is read gives the same point.
        g_PointerX = px, g_PointerY = py;
        SInputState input;
        input.pointerX = input.mouseX = px;
        input.pointerY = input.mouseY = py;
        input.leftButton = INPUT_PRESSED;
        panel().Update(input);
    }
    std::vector<int32_t> Cells() const
    {
        std::vector<int32_t> ids;
        // An empty cell becomes -2, because -1 already stands for the X cell.
        for (const auto& e : panel().entries)
            ids.push_back(e->empty ? -2 : e->petId);
        return ids;
    }

    CScriptedServices services;
};

TEST_F(PetPanel, OnlyTheDefaultPetGivesXPetZeroAndEmptyCells)
{
    panel().Open(100, 150, false);
    ASSERT_TRUE(panel().IsOpen());
    // A page has 16 cells: X, then pet 0, then 14 empty ones.
    std::vector<int32_t> expected(16, -2);
    expected[0] = -1, expected[1] = 0;
    EXPECT_EQ(Cells(), expected);
    EXPECT_TRUE(panel().pageButtons.empty());
    EXPECT_EQ(panel().GetPageCount(), 1);
    EXPECT_EQ(panel().sortButtons.size(), 2u);
}

TEST_F(PetPanel, SixteenEntriesMakeTwoPagesAndTheButtonsStopAtTheEnds)
{
    // Fifteen pets and pet 0 make 16. X takes a cell on each page, leaving 15 for pets, so the
    // last pet moves to a second page.
    Own(15);
    panel().Open(100, 150, false);
    ASSERT_EQ(panel().pets.size(), 16u);
    EXPECT_EQ(panel().GetPageCount(), 2);
    ASSERT_EQ(panel().pageButtons.size(), 2u);
    Click(panel().pageButtons[0].get());
    EXPECT_EQ(panel().page, 0) << "nothing before the first page";
    Click(panel().pageButtons[1].get());
    EXPECT_EQ(panel().page, 1);
    EXPECT_TRUE(panel().IsOnLastPage());
    const std::vector<int32_t> cells = Cells();
    EXPECT_EQ(cells[0], -1);
    // The second page holds X and one pet, and 16 - 2 = 14 cells stay empty.
    EXPECT_EQ(std::count(cells.begin(), cells.end(), -2), 14);
    Click(panel().pageButtons[1].get());
    EXPECT_EQ(panel().page, 1);
}

TEST_F(PetPanel, SortingByNameTwiceReversesTheOrder)
{
    Own(10);
    panel().Open(100, 150, false);
    const std::vector<int32_t> ascending = panel().pets;
    // The panel opens sorted by name, so a click on that same button reverses the order instead of
    // choosing a new one.
    Click(panel().sortButtons[0].get());
    EXPECT_TRUE(panel().sortDescending);
    EXPECT_EQ(panel().pets, std::vector<int32_t>(ascending.rbegin(), ascending.rend()));
    Click(panel().sortButtons[0].get());
    EXPECT_EQ(panel().pets, ascending);
    // By rarity: ascending, and equal rarities by descending id.
    panel().Sort(1, false);
    // Compares neighbours only, which is enough to prove the whole order.
    for (size_t i = 1; i < panel().pets.size(); ++i) {
        const int32_t a = panel().pets[i - 1], b = panel().pets[i];
        EXPECT_TRUE(Shop_GetPetRarity(a) < Shop_GetPetRarity(b) || (Shop_GetPetRarity(a) == Shop_GetPetRarity(b) && a > b))
            << a << " before " << b;
    }
}

TEST_F(PetPanel, XStoresNoPetWithoutChoosingAndAPetIsChosen)
{
    Own(3);
    // Own(3) gives pets 37, 38 and 39, so the saved one is held.
    g_SaveData.SelectedPet = 38;
    panel().Open(100, 150, false);
    EXPECT_EQ(panel().GetSelectedPet(), 38);
    Click(&panel().entries[0]->button);
    EXPECT_EQ(g_SaveData.SelectedPet, -1);
    EXPECT_FALSE(panel().TakeChosenFlag());
    EXPECT_TRUE(panel().IsOpen()) << "a pick does not close the panel";
    // Cell 0 is X, so this is the second pet by name. Its id is read from the entry and not
    // written out, because it depends on the names.
    const SPetSelectEntry& second = *panel().entries[2];
    Click(&second.button);
    EXPECT_EQ(g_SaveData.SelectedPet, second.petId);
    // Taking the flag also clears it, so the second call returns false.
    EXPECT_TRUE(panel().TakeChosenFlag());
    EXPECT_FALSE(panel().TakeChosenFlag());
}

TEST_F(PetPanel, InTheRoomThePickGoesToTheEditor)
{
    Own(3);
    // The room's pet (39) and the saved one (37) differ, so the test can tell which of them the
    // panel reads and which it writes.
    int32_t editorPet = 39, roomPet = 39;
    g_PetPanelCalls.editsRoom = [] { return true; };
    g_PetPanelCalls.editorPet = [&] { return editorPet; };
    // Sets both variables, so that editorPet, which the panel asks for, follows the pick.
    g_PetPanelCalls.storeRoomPet = [&](int32_t pet) { editorPet = roomPet = pet; };
    g_SaveData.SelectedPet = 37;
    panel().Open(100, 150, false);
    EXPECT_EQ(panel().GetSelectedPet(), 39);
    Click(&panel().entries[1]->button);
    EXPECT_EQ(roomPet, panel().entries[1]->petId);
    EXPECT_EQ(g_SaveData.SelectedPet, 37);
}

TEST_F(PetPanel, ItOpensOnTheSavedPetsPage)
{
    // With pet 0 there are 21 pets: 15 on the first page and 6 on the second, so the last one is
    // on page index 1.
    Own(20);
    panel().Open(100, 150, false);
    const int32_t last = panel().pets.back();
    panel().Close();
    g_SaveData.SelectedPet = last;
    // The page is chosen on opening, so the panel has to be closed and opened again after the save
    // changes.
    panel().Open(100, 150, false);
    EXPECT_EQ(panel().page, 1);
    const std::vector<int32_t> cells = Cells();
    EXPECT_NE(std::find(cells.begin(), cells.end(), last), cells.end());
}

TEST_F(PetPanel, ClicksOutsideAndRightClicksClose)
{
    panel().Open(100, 150, false);
    Click(nullptr, 5, 5);
    EXPECT_FALSE(panel().IsOpen());
    panel().Open(100, 150, false);
    // Built by hand, since Click presses the left button.
    SInputState input;
    g_PointerX = 300, g_PointerY = 250;
    input.rightButton = INPUT_PRESSED;
    panel().Update(input);
    EXPECT_FALSE(panel().IsOpen());
}

TEST_F(PetPanel, TheExchangeModeListsOnlyPetsHeldTwice)
{
    // Each pet is held once, so there is nothing to exchange and Open leaves the panel closed.
    Own(2);
    panel().Open(100, 150, true);
    EXPECT_FALSE(panel().IsOpen()) << "nothing held twice";
    // These are pets 37, 43 and 49, held 2, 1 and 3 times; 43 drops out.
    List({{1, 1, 2}, {2, 7, 1}, {3, 13, 3}});
    panel().Open(100, 150, true);
    ASSERT_TRUE(panel().IsOpen());
    EXPECT_EQ(panel().pets, (std::vector<int32_t>{37, 49}));
    EXPECT_EQ(panel().GetSelectedPet(), -1);
    EXPECT_FALSE(panel().entries[0]->button.IsEnabled()) << "no pet is no choice here";
    Click(&panel().entries[0]->button);
    EXPECT_EQ(panel().GetSelectedPet(), -1);
    // The cell shows the quantity held, as text. Which pet comes first depends on the sorting, so
    // the expected number is chosen by its id.
    EXPECT_EQ(panel().entries[1]->count, std::to_string(panel().entries[1]->petId == 37 ? 2 : 3));
}

} // namespace
