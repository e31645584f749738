// Pets as inventory items: the definition maps and their bounds, ownership before and after the
// list loads, the stored choices checked after a refresh, the pets held twice and the event pets'
// stack upkeep.
#include <gtest/gtest.h>

#include "database/pet_table.h"
#include "shop/pet_ownership.h"
#include "tests/shop/shop_fixture.h"

namespace {

// The inventory under test is the shop's shared one, so the fixture hooks its own services in and
// takes them out again, leaving no state for the next test.
class Pets : public shoptest::ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        inventory().UseServices(&services);
        inventory().UpdateAvailability();
        ASSERT_TRUE(inventory().available);
        Shop_SetEditorPetChoice(&editorPet);
    }
    void TearDown() override
    {
        // The shop holds a pointer to editorPet, and the inventory one to services. Both are
        // members of this fixture, so the pointers must be cleared before it is destroyed.
        Shop_SetEditorPetChoice(nullptr);
        inventory().UseServices(nullptr);
        inventory().Reset();
        ShopTest::TearDown();
    }
    static CSteamInventory& inventory() { return Shop_GetSteamInventory(); }
    // The listed stacks become these, through a refresh answered now.
    void List(std::vector<SSteamItem> stacks, bool readable = true)
    {
        SScriptedAnswer answer{1, std::move(stacks)};
        // The result code stays 1; only reading the items fails.
        answer.readable = readable;
        services.script.push_back(answer);
        inventory().RefreshItems();
        services.RunCallbacks();
    }

    CScriptedServices services;
    int32_t editorPet = -1;
};

TEST_F(Pets, ItemDefinitionsMapBothWaysWithOneBound)
{
    // Three ranges: pets 1 to 36 add 7999 (36 gives 8035), pets 37 to 268 subtract 36 (268 gives
    // 232), and pets 8000 to 8005 add 36 (8005 gives 8041). Anything else gives 0.
    const struct {
        int32_t pet, def;
    } toDef[] = {{-1, 0}, {0, 0}, {1, 8000}, {36, 8035}, {37, 1}, {268, 232}, {269, 0}, {286, 0},
                 {287, 0}, {300, 0}, {7999, 0}, {8000, 8036}, {8005, 8041}, {8006, 0}};
    for (const auto& c : toDef)
        EXPECT_EQ(Shop_GetPetItemDef(c.pet), c.def) << c.pet;
    // The same ranges backwards, 232 + 36 = 268 for instance; a definition outside them gives -1,
    // not 0, since 0 is a pet id of its own.
    const struct {
        int32_t def, pet;
    } toPet[] = {{0, -1}, {1, 37}, {232, 268}, {233, -1}, {234, -1}, {7999, -1}, {8000, 1}, {8035, 36},
                 {8036, 8000}, {8041, 8005}, {8042, -1}};
    for (const auto& c : toPet)
        EXPECT_EQ(Shop_GetPetFromItemDef(c.def), c.pet) << c.def;
    // Six definitions share a recipe, so 7 starts 14001. The group from 103 to 106 has just four,
    // which is why 107 already starts 14018.
    const struct {
        int32_t def, recipe;
    } exchanges[] = {{0, 0}, {1, 14000}, {6, 14000}, {7, 14001}, {106, 14017}, {107, 14018}, {232, 14038}, {233, 0}};
    for (const auto& c : exchanges)
        EXPECT_EQ(Shop_GetPetExchangeItemDef(c.def), c.recipe) << c.def;
}

TEST_F(Pets, KindsGiveRarityFloatingAndTheirCaption)
{
    EXPECT_EQ(Shop_GetPetRarity(97), 4); // a barrel
    EXPECT_TRUE(Shop_IsPetIdFloating(97));
    EXPECT_EQ(Shop_GetPetRarity(43), 2); // a chicken
    EXPECT_FALSE(Shop_IsPetIdFloating(43));
    EXPECT_EQ(Shop_GetPetRarity(287), 0);
    EXPECT_FALSE(Shop_IsPetIdFloating(-1));
    EXPECT_EQ(Shop_GetPetKind(139), 21);
    EXPECT_EQ(Shop_GetPetKind(143), 22) << "kind 21 has four colours";
    EXPECT_EQ(Db_GetPetVariant(8003), 3);
}

TEST_F(Pets, EveryPetIsOwnedUntilTheListLoadsThenOnlyThoseHeld)
{
    EXPECT_TRUE(Shop_IsPetOwned(150));
    EXPECT_TRUE(Shop_IsPetOwned(5000)) << "not a pet, but nothing is known yet";
    EXPECT_FALSE(Shop_IsPetOwned(287));
    // Definition 114 is pet 150 (114 + 36), and 8006 is pet 7 (7 + 7999), listed with nothing in
    // it.
    List({{1, 114, 1}, {2, 8006, 0}});
    EXPECT_TRUE(Shop_IsPetOwned(150));
    EXPECT_FALSE(Shop_IsPetOwned(151));
    EXPECT_FALSE(Shop_IsPetOwned(7)) << "an empty stack owns nothing";
    EXPECT_FALSE(Shop_IsPetOwned(269)) << "past the last made item";
    for (int32_t always : {-1, 0})
        EXPECT_TRUE(Shop_IsPetOwned(always));
}

TEST_F(Pets, TheStoredChoicesAreCheckedAfterEveryRealRefresh)
{
    Shop_RefreshPets();
    g_SaveData.SelectedPet = 150;
    editorPet = 40;
    // An unreadable answer leaves the list unloaded: both choices stand.
    List({}, false);
    EXPECT_FALSE(inventory().loaded);
    EXPECT_EQ(g_SaveData.SelectedPet, 150);
    EXPECT_EQ(editorPet, 40);
    // The list now holds pet 150, so the saved choice stands, while pet 40 would need definition 4
    // and is cleared.
    List({{1, 114, 1}});
    EXPECT_EQ(g_SaveData.SelectedPet, 150);
    EXPECT_EQ(editorPet, -1);
    // The stack is now pet 40, so the saved pet 150 is no longer held.
    List({{1, 4, 1}});
    EXPECT_EQ(g_SaveData.SelectedPet, -1);
    g_SaveData.SelectedPet = 150;
    // Called directly, without a refresh, the check still clears the choice and reports it by
    // returning false.
    EXPECT_FALSE(Shop_ValidateSelectedPets());
    EXPECT_EQ(g_SaveData.SelectedPet, -1);
}

TEST_F(Pets, DuplicatesAreTheFirstColoursHeldTwice)
{
    // Definition 1 is pet 37, held twice in one stack; the two single stacks of 107 add up to two
    // of pet 143. Definition 7 is held just once, and 2 is not a first colour, so its 9 do not
    // count.
    List({{1, 1, 2}, {2, 7, 1}, {3, 103, 3}, {4, 107, 1}, {5, 107, 1}, {6, 227, 5}, {7, 2, 9}});
    EXPECT_EQ(Shop_ListDuplicatePets(), (std::vector<int32_t>{37, 139, 143, 263}));
    EXPECT_TRUE(Shop_HasDuplicatePets());
    List({{1, 1, 1}});
    EXPECT_FALSE(Shop_HasDuplicatePets());
}

TEST_F(Pets, EventPetUpkeepKeepsTheLargestStackWithAQuantity)
{
    // Three stacks of 8012, the first listed one stale; two of 8000 (not an event pet's first colour).
    List({{1, 8012, 0}, {2, 8012, 1}, {3, 8012, 2}, {4, 8000, 1}, {5, 8000, 1}, {6, 8036, 0}, {7, 8036, 1}});
    // Drops the refresh made by List, so that what follows is the upkeep's own work.
    services.calls.clear();
    Shop_RemoveDuplicateEventPetStacks();
    // Of the 8012 stacks the one with 2 stays and the one with 1 is used up. The empty stacks cost
    // no call, and 8036 has a single stack with a quantity, so nothing is taken from it.
    ASSERT_EQ(services.CountCalls("consume"), 1);
    for (const auto& call : services.calls)
        if (std::string(call.what) == "consume") {
            EXPECT_EQ(call.instances, (std::vector<uint64_t>{2}));
            EXPECT_EQ(call.quantities, (std::vector<uint32_t>{1}));
        }
}

TEST_F(Pets, EventPetUpkeepWaitsForTheListAndTheMerges)
{
    Shop_RemoveDuplicateEventPetStacks();
    EXPECT_TRUE(services.calls.empty()) << "never loaded";
}

} // namespace
