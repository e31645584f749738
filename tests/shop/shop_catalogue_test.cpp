// The catalogue's money and availability: the discount table and its rounding, paying in each
// currency, the platform- and level-bound items, the season packs' flag bytes, the pets' guards,
// the crate judged by its test kind, damaged stock entries, and the progress labels.
#include <algorithm>

#include "online/steam/steam_services.h"
#include "database/roster.h"
#include "platform/steam/steam_test_hooks.h"
#include "platform/steam/service_core.h"
#include "shell/base/save_keys.h"
#include "shell/seasonal_events.h"
#include "tests/shop/shop_fixture.h"

namespace {

using namespace shoptest;
using testsupport::SetTestStat;
using testsupport::StartTestSteam;

// Checks how the shop turns an item id, the save, the platform's statistics and the player's level
// into a price, a lock and a stock. Each test starts from the base fixture's new save with no
// platform running and level 0, then writes the state it needs before making a record, because the
// record is judged from that state. Single items go through Make; the tests of the whole list call
// Shop_BuildCatalogue or fill g_ShopItems by hand. Shared globals put in place here, such as stub
// events, are taken back within the test.
class ShopCatalogue : public ShopTest {};

// Tells only that the built list holds a record, which may still be locked or sold out. The list
// starts empty, so the answer means something only after Shop_BuildCatalogue.
bool Listed(int32_t id)
{
    return Shop_FindCatalogueItem(id) != nullptr;
}

TEST_F(ShopCatalogue, StrongestOwnedDiscountAppliesToStarPricesOnly)
{
    EXPECT_EQ(Shop_GetDiscountPercent(), 100) << "no platform, no discount";
    StartTestSteam();
    struct Row {
        int32_t stat8, stat10, stat12;
        int percent;
    };
    // The percentage is the share still paid, and the discounts do not add up: with statistics 8
    // and 10 both set the result is 80, not 70. The rows with a lone 10 or 12 show that the
    // stronger ones do not need the weaker.
    const Row rows[] = {{0, 0, 0, 100}, {1, 0, 0, 90}, {1, 1, 0, 80}, {0, 1, 0, 80}, {1, 1, 1, 70}, {0, 0, 1, 70}};
    for (const Row& r : rows) {
        SetTestStat(8, r.stat8);
        SetTestStat(10, r.stat10);
        SetTestStat(12, r.stat12);
        EXPECT_EQ(Shop_GetDiscountPercent(), r.percent) << r.stat8 << r.stat10 << r.stat12;
    }
    // At 70 %: the fraction is dropped; vorn, candy and event prices stay.
    const std::pair<int32_t, int32_t> prices[] = {{200, 2450}, {5300, 69999}, {7000, 40}, {4100, 20}, {5100, 50}};
    // The 69999 pins the rounding: a base of 99999 gives 99999 * 70 / 100 = 69999.3, and rounding
    // up would give 70000.
    for (const auto& [id, price] : prices) {
        SShopItem item = Make(id);
        Shop_SetItemPrice(item, 70);
        EXPECT_EQ(item.price, price) << id;
    }
}

TEST_F(ShopCatalogue, EachCurrencyAffordsAndPaysFromItsOwnCounter)
{
    CQZAEvent event7;
    Season_SetStubEvent(7, &event7);
    // The counter is changed by a difference, so the wanted total is reached by adding what is
    // lacking: going from 29 to 45 adds 16. Widening n first keeps the subtraction from
    // overflowing 32 bits.
    auto eventHolds = [&event7](int32_t n) { event7.AddToCounter(int64_t(n) - event7.GetCurrencyCount()); };
    struct Row {
        int32_t currency;
        int32_t* counter; // null: the event's currency
    };
    const Row rows[] = {{0, &g_SaveData.Stars},         {1, &g_SaveData.Vorns},
                        {2, &g_SaveData.ShopCurrency2}, {3, &g_SaveData.ShopCurrency3},
                        {5, nullptr}};
    for (const Row& r : rows) {
        SShopItem item;
        item.currency = r.currency;
        item.price = 30;
        // The cast to void gives both branches of the conditional the same type, since the event's
        // branch returns nothing.
        auto hold = [&](int32_t n) { r.counter ? void(*r.counter = n) : eventHolds(n); };
        // One below the price of 30 must fail; 45 must pass and leave 45 - 30 = 15, which shows
        // that the price is subtracted once and from this counter.
        hold(29);
        EXPECT_FALSE(Shop_CanAfford(item)) << r.currency;
        hold(45);
        ASSERT_TRUE(Shop_CanAfford(item)) << r.currency;
        Shop_PayForItem(item);
        EXPECT_EQ(r.counter ? *r.counter : event7.GetCurrencyCount(), 15) << r.currency;
    }
    // The registry holds the address of a local event, so it is cleared before that event goes out
    // of scope. This also sets up the missing-event case for currency 5.
    Season_SetStubEvent(7, nullptr);
    // Event 6 is remembered before it is removed, so that the last line can put it back for later
    // tests.
    CQZAEvent* event6 = Season_GetEventById(6);
    Season_SetStubEvent(6, nullptr);
    SShopItem eventItem;
    // At a price of 0 any balance would do, so a refusal can only come from the missing event.
    eventItem.price = 0;
    for (int32_t currency : {4, 5}) {
        eventItem.currency = currency;
        EXPECT_FALSE(Shop_CanAfford(eventItem)) << "event of currency " << currency << " missing";
    }
    Season_SetStubEvent(6, event6);
}

TEST_F(ShopCatalogue, PlatformAndLevelBoundItemsLockWithoutThem)
{
    // Without the platform both the lock and the stock fail; a level that is too low, as in the
    // rows further down, locks the item but leaves its stock at 1.
    for (int32_t id : {100, 101, 200, 2000, 3000}) {
        SShopItem item = Make(id);
        EXPECT_FALSE(item.unlocked) << id;
        EXPECT_EQ(item.stock, 0) << id;
    }
    StartTestSteam();
    SetTestStat(17, 1); // the statistic of field item 200
    struct Row {
        int32_t id, level;
        bool unlocked;
        int32_t stock;
    };
    // The pairs sit on either side of a limit: item 100 opens at level 3, item 3100 at 75. Item
    // 200 is unlocked yet has no stock because its statistic is already set.
    const Row rows[] = {{100, 2, false, 1}, {100, 3, true, 1}, {200, 4, true, 0}, {201, 4, true, 1},
                        {201, 3, false, 1}, {2000, 0, true, 1}, {3100, 75, true, 1}, {3100, 74, false, 1}};
    for (const Row& r : rows) {
        g_ShopPlayerLevel = r.level;
        SShopItem item = Make(r.id);
        // The catalogue judges level items again once their level is known.
        Shop_UpdateItemAvailability(item, {r.id, 0, 0});
        EXPECT_EQ(item.unlocked, r.unlocked) << r.id << " at level " << r.level;
        EXPECT_EQ(item.stock, r.stock) << r.id;
    }
    // Added after the rows, which expect item 201 to have a stock of 1. The entry counts by its
    // presence, even with zeros in its other fields.
    g_SaveData.ObtainedCards.push_back({23, 0, 0}); // field item 201's marker, from another grant
    EXPECT_EQ(Make(201).stock, 0);
}

TEST_F(ShopCatalogue, CountdownsAndDamagedStockEntriesLock)
{
    // A countdown of 1 locks the item although 99 are in stock; the same entry with a countdown of
    // 0 is open and keeps its 99.
    EXPECT_FALSE(Make(11, 1, 99).unlocked);
    EXPECT_TRUE(Make(11, 0, 99).unlocked);
    EXPECT_EQ(Make(11, 0, 99).stock, 99);
    EXPECT_EQ(Make(11, 0, -4).stock, 0) << "a negative stock is not sold";
    // A stock far too large becomes 0; it is not cut down to some maximum.
    EXPECT_EQ(Make(11, 0, 1000000).stock, 0);
    EXPECT_FALSE(Make(11, 2000000000, 99).unlocked);
}

TEST_F(ShopCatalogue, SeasonPacksFollowTheirFlagBytes)
{
    struct Row {
        int32_t id;
        int byte;
        int8_t value;
        bool unlocked;
        int32_t stock;
    };
    // Each pack has three outcomes: offered gives a stock of 1, its own mark gives unlocked with
    // none left, another value locks it. The marks are not interchangeable: kMark2 means held in
    // byte 1 but locks the pack of byte 3.
    const Row rows[] = {{4000, 1, kShopPackOffered, true, 1}, {4000, 1, savemark::kMark2, true, 0},
                        {4000, 1, 5, false, 0},               {5000, 3, kShopPackOffered, true, 1},
                        {5000, 3, savemark::kMark4, true, 0}, {5000, 3, savemark::kMark2, false, 0}};
    for (const Row& r : rows) {
        // The call returns a reference into the shop's flags, so this writes the byte, and it must
        // happen before Make reads it.
        Shop_GetShopFlagByte(r.byte) = r.value;
        SShopItem item = Make(r.id);
        EXPECT_EQ(item.unlocked, r.unlocked) << r.id << " byte " << int(r.value);
        EXPECT_EQ(item.stock, r.stock) << r.id << " byte " << int(r.value);
    }
}

TEST_F(ShopCatalogue, PetsNeedTheLoadedInventoryAndTheirGuard)
{
    StartTestSteam();
    EXPECT_FALSE(Make(5301).unlocked) << "inventory not loaded";
    // Set by hand to separate the two conditions: from here on the lock comes from the missing
    // guard, no longer from the unloaded inventory.
    Shop_GetSteamInventory().loaded = true;
    for (int32_t id : {5301, 5306, 5387})
        EXPECT_FALSE(Make(id).unlocked) << id << " without its guard";
    const SteamId player = Steam_MakeUserId(SSteamTestSetup().playerAccount);
    // Item 8000 is the guard of the first row and 8001 the pet sold as 5301. Nothing below holds
    // without both grants, so a failure ends the test here.
    ASSERT_TRUE(SteamTest_Core()->Grant(player, 8000, 1));
    ASSERT_TRUE(SteamTest_Core()->Grant(player, 8001, 1));
    // Availability is updated before the list is requested, and the callbacks run before the
    // records are made, so that they see the answer.
    Shop_GetSteamInventory().UpdateAvailability();
    Shop_GetSteamInventory().RefreshItems(); // the list the shop counts
    Net_RunSteamCallbacks();
    SShopItem owned = Make(5301), offered = Make(5302);
    EXPECT_TRUE(owned.unlocked);
    EXPECT_EQ(owned.stock, 0) << "pet 8001 is held";
    EXPECT_EQ(offered.stock, 1);
    EXPECT_FALSE(Make(5306).unlocked) << "8006 guards the second row";

    Shop_BuildCatalogue();
    EXPECT_TRUE(Listed(5301));
    EXPECT_FALSE(Listed(5306)) << "no stock entry without the guard";
}

TEST_F(ShopCatalogue, BuildSkipsUnknownAndMarkerIdsAndSortsById)
{
    g_SaveData.ObtainedCards.push_back({9999, 0, 5});
    g_SaveData.ObtainedCards.push_back({25, 0, 1});
    g_SaveData.ObtainedCards.push_back({2035, 0, 1});
    g_SaveData.ObtainedCards.push_back({7320, 0, 1});
    Shop_BuildCatalogue();
    // The first four ids have entries in the save that must be passed over; the last three have
    // none, and the build must not add them itself.
    for (int32_t id : {9999, 25, 2035, 7320, 6017, 5330, 5010})
        EXPECT_FALSE(Listed(id)) << id;
    for (int32_t id : {11, 200, 1000, 7000, 7003, 7100, 811})
        EXPECT_TRUE(Listed(id)) << id;
    EXPECT_TRUE(std::is_sorted(g_ShopItems.begin(), g_ShopItems.end(), Shop_CompareItemIds));
    const SShopItem* pigTile = Shop_FindCatalogueItem(806);
    ASSERT_NE(pigTile, nullptr);
    EXPECT_TRUE(pigTile->categories.empty()) << "no tab shows the pig tile without its event";
    EXPECT_EQ(Shop_FindCatalogueItem(801)->cellWidth, 3);
    EXPECT_EQ(Shop_FindCatalogueItem(801)->homeCategory, 2);
    // The hair items of the units without hair rows never appear, nor colour 8 of unit 20005.
    const int32_t guest = Text_GetUnitRosterIndex(10018);
    // Hair ids run four to a roster place: 7100 + place * 4 is colour 4 and 7416 + place * 4 is
    // colour 8. So 7417 + place * 4 is colour 9, which unit 20005 does have.
    EXPECT_FALSE(Listed(7100 + guest * 4));
    EXPECT_FALSE(Listed(7416 + Text_GetUnitRosterIndex(20005) * 4));
    EXPECT_TRUE(Listed(7417 + Text_GetUnitRosterIndex(20005) * 4));
}

TEST_F(ShopCatalogue, CrateTwoIsJudgedWithTheTestKind)
{
    SShopItem item = Make(7002);
    // Making the crate's record leaves the test kind in the shared opening state, which is how the
    // kind it was judged by can be read here.
    EXPECT_EQ(g_CrateOpening.kind, 4);
    EXPECT_EQ(item.stock, 99);
    // Every pool of kind 4 empty: crate 2 is sold out, although its vorns never run out.
    StartTestSteam();
    SetTestStat(167, 1);
    for (int r = 0; r < kUnitSaveIndexCount; ++r) {
        for (int slot : {6, 8, 10})
            g_SaveData.HatUnlocks[r][slot] = savemark::kHat;
        g_SaveData.UnitExtraUnlocks[r] = savemark::kExtra;
    }
    // Home mark 6 and, below, dice 21 are left out: the crate must count as sold out without them.
    for (int32_t mark : {0, 1, 2, 3, 4, 5, 7, 8})
        Shop_AddHomeMark(mark);
    for (int32_t dice : {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23})
        Shop_AddDiceById(dice);
    EXPECT_EQ(Make(7002).stock, 0);
    // The roll still yields vorns, so the stock of 0 above comes from the test kind's pools and
    // not from crate 2 having nothing to give.
    EXPECT_EQ(Shop_RollCratePrize(false, 2), CRATE_PRIZE_VORNS);
}

TEST_F(ShopCatalogue, ProgressLabelsCountAUnitsItems)
{
    g_ShopItems.push_back(Make(6002));
    Shop_RefreshProgressLabels();
    EXPECT_EQ(g_ShopItems[0].label, "-") << "no item belongs to the card's unit";

    // Emptied so that the unit card lands at index 0, where the checks read it.
    g_ShopItems.clear();
    g_ShopItems.push_back(Make(50)); // the unit card of roster place 0
    for (int32_t id = 7100; id < 7104; ++id)
        g_ShopItems.push_back(Make(id));
    for (int32_t id = 7416; id < 7420; ++id)
        g_ShopItems.push_back(Make(id));
    for (int32_t id : {4100, 4200, 5100, 5330})
        g_ShopItems.push_back(Make(id));
    Shop_RefreshProgressLabels();
    // Four hair items from 7100, four from 7416 and the four single ids make 12; the card itself
    // is not counted.
    EXPECT_EQ(g_ShopItems[0].label, "0 / 12");
    // Place 0 in colour 5 is item 7101. The records are not made again, so the refresh alone has
    // to bring the count to 1.
    g_SaveData.HairColourUnlocks[0][5] = savemark::kHair;
    Shop_RefreshProgressLabels();
    EXPECT_EQ(g_ShopItems[0].label, "1 / 12");
    EXPECT_FALSE(Shop_IsItemComplete(g_ShopItems[0], true));
}

} // namespace
