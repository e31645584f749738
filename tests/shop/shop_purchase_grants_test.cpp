// What each purchase grants, over one id of each row of the grant table: the save bytes, owned
// lists and counters it changes, its help line and the state after it; an inventory-only item
// committed without its grant takes nothing; and a purchase read back from user.dat.
#include <algorithm>
#include <functional>

#include "database/roster.h"
#include "rules/crate_draw.h"
#include "shell/base/save_keys.h"
#include "tests/shop/shop_fixture.h"

namespace {

using namespace shoptest;

// Adds one helper to the shop fixture: Buy runs a purchase on a single item without going through
// the scene, and stockBefore keeps the stock as it stood just before the commit, so that a test
// can tell a decrement from an unchanged count.
class ShopPurchaseGrants : public ShopTest {
protected:
    // Puts the item in the catalogue, selects it and commits it.
    SShopItem& Buy(int32_t id, bool throughSteam = false)
    {
        // The item goes to the end of the catalogue and earlier ones stay in place. The returned
        // reference points into g_ShopItems, so read it before another Buy appends to the list.
        g_ShopItems.push_back(Make(id, 0, 1));
        // The 100 is not the amount paid: with it, item 1000 still takes 2000 stars and item 50
        // takes 1200.
        Shop_SetItemPrice(g_ShopItems.back(), 100);
        // The browsing refuses what is sold out; the commit itself is what is tested here.
        g_ShopItems.back().stock = std::max(1, g_ShopItems.back().stock);
        // Taken after the stock was raised to at least one, so a normal sale ends at exactly
        // stockBefore - 1.
        stockBefore = g_ShopItems.back().stock;
        g_ShopSelectedIndex = int32_t(g_ShopItems.size()) - 1;
        Shop_CommitPurchase(throughSteam);
        return g_ShopItems.back();
    }
    int32_t stockBefore = 0;
};

int32_t Roster(int32_t unit)
{
    return Text_GetUnitRosterIndex(unit);
}

// Buys one id per row from a reset shop, then runs the row's own predicate on the live save and
// compares help line, state and stock. A new kind of grant needs a row here, and an entry in
// keepsStock if buying it leaves the stock alone.
TEST_F(ShopPurchaseGrants, EachRowGrantsItsLookAndConfirmsIt)
{
    struct Row {
        int32_t id;
        std::function<bool()> granted;
        int32_t helpLine;
        int32_t state;
    };
    // A reference to the global, so the lambdas see the save as it is after the purchase and not a
    // copy made while the table was built.
    const SSaveData& d = g_SaveData;
    // Looked up ahead of the table because the roster index is part of an id as well as of the
    // expected cell. Id 7100 + r34 * 4 + 1 must mark column 5 for both r34 and r35, while 7416 + 2
    // * 4 + 3 = 7427 must mark row 2, column 11.
    const int32_t r34 = Roster(20034), r35 = Roster(20035);
    const Row rows[] = {
        {1000, [] { return Shop_IsDiceOwned(4); }, 31, SHOP_STATE_DICE_SHOWN},
        {209, [&d] { return d.FieldUnlocks[6] == savemark::kField; }, 27, SHOP_STATE_BROWSING},
        {401, [&d] { return d.FieldUnlocks[3] == savemark::kField; }, 27, SHOP_STATE_BROWSING},
        {2018, [&d] { return d.ColourUnlocks[0][1] == savemark::kColour && d.ColourUnlocks[0][4] == savemark::kColour; },
         28, SHOP_STATE_BROWSING},
        {3001, [&d] { return d.ColourUnlocks[39][6] == savemark::kColour; }, 28, SHOP_STATE_BROWSING},
        {3100, [&d] { return d.UnlockMark5 == savemark::kMark56; }, 28, SHOP_STATE_BROWSING},
        {4000, [&d] { return d.UnlockMark2 == savemark::kMark2 && d.HatUnlocks[53][5] == savemark::kHat; }, 28,
         SHOP_STATE_BROWSING},
        {4102, [&d] { return d.HatUnlocks[2][6] == savemark::kHat; }, 28, SHOP_STATE_BROWSING},
        {4203, [&d] { return d.HatUnlocks[3][10] == savemark::kHat; }, 28, SHOP_STATE_BROWSING},
        {5000, [&d] { return d.UnlockMark4 == savemark::kMark4 && d.HatUnlocks[7][0] == savemark::kHat &&
                             Shop_IsDiceOwned(1) && Shop_IsDiceOwned(2); },
         30, SHOP_STATE_BROWSING},
        {5300, [&d] { return d.HatUnlocks[0][9] == savemark::kHat; }, 30, SHOP_STATE_BROWSING},
        {5010, [&d] { return d.ShopCurrency3 == 1; }, 32, SHOP_STATE_BROWSING},
        {5386, [&d] { return d.Stars == 50; }, 33, SHOP_STATE_BROWSING},
        {5385, [&d] { return d.Vorns == 1; }, 32, SHOP_STATE_BROWSING},
        {5330, [&d] { return d.HatUnlocks[0][18] == savemark::kHat; }, 30, SHOP_STATE_BROWSING},
        {7000, [] { return g_CrateOpening.active && g_CrateOpening.phase == 100; }, 34, SHOP_STATE_CRATE_WAITING},
        {7100 + r34 * 4 + 1,
         [&d, r34, r35] { return d.HairColourUnlocks[r34][5] == savemark::kHair && d.HairColourUnlocks[r35][5] == savemark::kHair; },
         29, SHOP_STATE_BROWSING},
        {7416 + 2 * 4 + 3, [&d] { return d.HairColourUnlocks[2][11] == savemark::kHair; }, 29, SHOP_STATE_BROWSING},
        {5204, [&d] { return d.HatUnlocks[Roster(20017)][13] == savemark::kHat && d.HatUnlocks[Roster(20018)][13] == savemark::kHat; },
         30, SHOP_STATE_BROWSING},
        {6003, [] { return g_ShopRevealCardId == 6003; }, 24, SHOP_STATE_BROWSING},
    };
    for (const Row& r : rows) {
        // Without the reset, a mark left by an earlier row could satisfy a later predicate. Row
        // 5010 also relies on it, since it expects ShopCurrency3 to be exactly 1 and the loop does
        // not set that balance.
        ResetShop();
        g_SaveData.Stars = 99999;
        g_SaveData.Vorns = 999;
        g_SaveData.ShopCurrency2 = 999;
        // Rows 5385 and 5386 grant a balance that was just filled for paying. Starting it at zero
        // makes the exact totals, 1 vorn and 50 stars, the grant alone.
        if (r.id == 5385)
            g_SaveData.Vorns = 0;
        if (r.id == 5386)
            g_SaveData.Stars = 0;
        // Row 5204 is the one committed as granted through Steam; the other rows commit with
        // false.
        SShopItem& item = Buy(r.id, r.id == 5204);
        EXPECT_TRUE(r.granted()) << r.id;
        EXPECT_EQ(g_ShopHelpLine, r.helpLine) << r.id;
        EXPECT_EQ(g_ShopState, r.state) << r.id;
        // The three currency items and the crate can be bought again, so their stock must stay as
        // it was; the other rows lose one.
        const bool keepsStock = r.id == 5010 || r.id == 5385 || r.id == 5386 || r.id == 7000;
        EXPECT_EQ(item.stock, keepsStock ? stockBefore : stockBefore - 1) << r.id;
    }
}

// Sets a known balance before each purchase, so that the difference is the price: 2500 - 2000 =
// 500 stars, 100 - 100 = 0 vorns and 70 - 50 = 20 of ShopCurrency2. The last purchase checks a
// grant instead, which is cut off at 9999 when it starts from 9995.
TEST_F(ShopPurchaseGrants, PaymentTakesThePriceInTheItemsCurrency)
{
    g_SaveData.Stars = 2500;
    Buy(1000);
    EXPECT_EQ(g_SaveData.Stars, 500);
    g_SaveData.Vorns = 100;
    Buy(7003);
    EXPECT_EQ(g_SaveData.Vorns, 0);
    g_SaveData.ShopCurrency2 = 70;
    Buy(4210);
    EXPECT_EQ(g_SaveData.ShopCurrency2, 20);
    g_SaveData.ShopCurrency3 = 9995;
    Buy(5011);
    EXPECT_EQ(g_SaveData.ShopCurrency3, 9999) << "the winter candies stop at 9999";
}

TEST_F(ShopPurchaseGrants, TheFirstUnitCardOpensItsCampaign)
{
    // With no cards and no stage progress, card 50 has to count as new, and stage 201 and the mark
    // set to 1 can come from this purchase alone.
    g_SaveData.OwnedCards.clear();
    g_SaveData.StageProgress.clear();
    g_CampaignNewMarks[1] = 0;
    g_SaveData.Stars = 5000;
    Buy(50);
    EXPECT_EQ(g_ShopState, SHOP_STATE_CARD_REVEAL);
    EXPECT_EQ(g_ShopRevealCardId, 50);
    EXPECT_TRUE(g_ShopRevealCardIsNew);
    EXPECT_TRUE(Game_HasStageProgress(201));
    EXPECT_EQ(g_CampaignNewMarks[1], 1);
    EXPECT_EQ(g_SaveData.Stars, 3800);
}

TEST_F(ShopPurchaseGrants, AnExhaustedPackIsSoldOutAtOnce)
{
    // Own nine of every card the first pack can give, but one.
    int32_t last = 0;
    // Each drawn card is filled up to nine copies, which takes it out of later draws; that is what
    // makes the loop end with 0. The order of the draws does not matter, since whichever card
    // comes last is the one used below.
    for (int32_t card = Rule_DrawCrateCard(1); card != 0; card = Rule_DrawCrateCard(1)) {
        for (int i = Rule_CountOwnedCopies(card); i < 9; ++i)
            g_SaveData.OwnedCards.push_back(card);
        last = card;
    }
    // Stops here if the pack gave nothing, because the erase below needs a card that is really in
    // the list.
    ASSERT_NE(last, 0);
    // Erasing through the iterator removes a single copy. Eight remain, so the pack can give just
    // this card, and it is not reported as new.
    g_SaveData.OwnedCards.erase(std::find(g_SaveData.OwnedCards.begin(), g_SaveData.OwnedCards.end(), last));
    g_SaveData.Stars = 180;
    SShopItem& pack = Buy(11);
    EXPECT_EQ(g_ShopRevealCardId, last);
    EXPECT_FALSE(g_ShopRevealCardIsNew);
    EXPECT_EQ(pack.stock, 0);
    EXPECT_EQ(g_ShopHelpLine, 23);
}

TEST_F(ShopPurchaseGrants, AnInventoryOnlyItemWithoutItsGrantTakesNothing)
{
    g_SaveData.Stars = 30000;
    // Committed without the Steam grant, the pet must leave stars, stock, help line and state
    // untouched.
    SShopItem& pet = Buy(5301, false);
    EXPECT_EQ(g_SaveData.Stars, 30000);
    EXPECT_EQ(pet.stock, 1);
    EXPECT_EQ(g_ShopHelpLine, -1);
    EXPECT_EQ(g_ShopState, SHOP_STATE_BROWSING);

    // The counterpart with the grant does pay: 30000 - 25000 = 5000 stars, and its single piece is
    // gone.
    SShopItem& granted = Buy(5302, true);
    EXPECT_EQ(g_SaveData.Stars, 5000);
    EXPECT_EQ(granted.stock, 0);
    EXPECT_EQ(g_ShopHelpLine, 35);
}

TEST_F(ShopPurchaseGrants, APurchaseIsReadBackAfterARestart)
{
    g_SaveData.Stars = 2500;
    Buy(1000);
    // Wipes the save in memory, so what is checked below can come only from slot 0. No save call
    // is made here: the commit itself has to have written the file.
    g_SaveData = SSaveData();
    ASSERT_TRUE(Game_LoadSaveSlot(0));
    EXPECT_TRUE(Shop_IsDiceOwned(4));
    EXPECT_EQ(g_SaveData.Stars, 500);
    // The catalogue is rebuilt from the loaded save, which shows that the sold-out stock follows
    // from the owned die and not from the old list.
    g_ShopItems.clear();
    Shop_BuildCatalogue();
    ASSERT_NE(Shop_FindCatalogueItem(1000), nullptr);
    EXPECT_EQ(Shop_FindCatalogueItem(1000)->stock, 0);
    EXPECT_TRUE(Shop_IsItemComplete(*Shop_FindCatalogueItem(1000), false));
}

} // namespace
