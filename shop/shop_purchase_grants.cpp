// The grant of each purchase, tested by id in a fixed order; every purchase is written at once.
#include "shop/shop_purchase_grants.h"

#include <algorithm>

#include "database/card_def.h"
#include "database/roster.h"
#include "engine/debug_log.h"
#include "online/steam/steam_services.h"
#include "rules/crate_draw.h"
#include "shell/base/save_keys.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shop/crate_prize_rolls.h"
#include "shop/currency_window.h"
#include "shop/shop_catalogue.h"
#include "shop/shop_item_window_build.h"
#include "shop/shop_scene.h"
#include "sound/effect_table.h"

// Charges the selected shop item, saves, applies what its id grants and picks the shop's next
// state, all from Shop_CommitPurchase. Grant is a chain of id tests in which the first match
// returns, so a new range must be placed with those above it in mind. Items under 100 end in a
// card: Grant leaves its id in g_ShopRevealCardId, and RevealCard then adds it to the owned cards.
// The globals defined here are shared with the scene, which runs its updates by the state and
// frame count set here.
int32_t g_ShopState = SHOP_STATE_OPENING;
int32_t g_ShopStateFrames = 0;
int32_t g_ShopSelectedIndex = -1;
int32_t g_ShopRevealCardId = 0;
bool g_ShopRevealCardIsNew = false;
int32_t g_ShopHelpLine = -1;

namespace {

// Both ends are inclusive. Callers pass size - 1 as hi, so an empty list gives -1 and index 0 is
// refused too.
bool In(int32_t v, int32_t lo, int32_t hi)
{
    return v >= lo && v <= hi;
}

// These ranges have to agree with the branches of Grant that return -1 without the inventory's
// grant. A range listed only here would be granted unpaid; one listed only there would be paid for
// and not granted.
bool SteamOnly(int32_t id)
{
    return In(id, 5100, 5149) || In(id, 5200, 5204) || In(id, 5301, 5310) || In(id, 5311, 5319) ||
           In(id, 5387, 5391);
}

// The result doubles as a test: 0 means the item is no card pack, so a pack's kind must not be 0.
int32_t PackKind(int32_t id)
{
    switch (id) {
    case 11: return 1;
    case 12: return 2;
    case 15: return 10;
    case 16: return 11;
    case 17: return 12;
    case 18: return 13;
    default: return 0;
    }
}

void AllColourRows(int colour)
{
    for (auto& row : g_SaveData.ColourUnlocks)
        row[colour] = savemark::kColour;
}

void AllHatRows(int slot)
{
    for (auto& row : g_SaveData.HatUnlocks)
        row[slot] = savemark::kHat;
}

// For branches that know the unit's id rather than its roster row, which is what the hat table is
// indexed by.
void GrantHatOfUnit(int32_t unit, int slot)
{
    Shop_GrantHatSlot(Text_GetUnitRosterIndex(unit), slot);
}

// A failed write is logged and not reported to the caller, so a purchase carries on in memory
// either way.
void Save()
{
    if (!Game_WriteSaveFile(g_SaveData.SlotIndex, false))
        Eng_DebugLog("The shop's purchase is kept in memory; the save could not be written.");
}

// Grants the item; the help line that confirms it, -1 none.
int32_t Grant(SShopItem& item, bool steam)
{
    const int32_t id = item.id;
    SSaveData& d = g_SaveData;
    // Works on the catalogue entry itself through the reference. Branches that don't call it, such
    // as the crates and the currency items, leave the stock as it was.
    auto take = [&item]() { --item.stock; };
    if (PackKind(id) != 0) {
        g_ShopRevealCardId = Rule_DrawCrateCard(PackKind(id));
        take();
        return 23;
    }
    if (In(id, 100, 199)) {
        // The statistic's number follows from the id: item 100 raises statistic 8, item 105
        // statistic 13.
        Net_AddToStat(id - 92, 1);
        take();
        int32_t unlocks = 0;
        if (id == 101)
            unlocks = 2012;
        else if (id == 103)
            unlocks = 2013;
        else if (In(id, 105, 108))
            unlocks = id + 1909;
        // Items 105 to 108 unlock 2014 to 2017 by the offset above. If the catalogue doesn't hold
        // the unlocked item, the step is passed over.
        if (unlocks != 0)
            if (SShopItem* other = Shop_FindCatalogueItem(unlocks))
                other->unlocked = true;
        // These three refresh the prices at once instead of leaving it to the scene's next
        // periodic refresh.
        if (id == 100 || id == 102 || id == 104) {
            Shop_RefreshPrices();
            return 25;
        }
        return 26;
    }
    if (In(id, 200, 208)) {
        Net_AddToStat(id - 183, 1);
        take();
        return 27;
    }
    if (In(id, 209, 217) || In(id, 400, 403)) {
        // The unlock bytes start at field index 11. A lower index gives a negative k, and the
        // range test keeps it from writing outside FieldUnlocks.
        const int k = Shop_GetFieldIndexForItem(id) - 11;
        if (In(k, 0, kFieldUnlockBytes - 1))
            d.FieldUnlocks[k] = savemark::kField;
        take();
        return 27;
    }
    if (In(id, 218, 999)) {
        take();
        return 27;
    }
    if (In(id, 1000, 1003)) {
        Shop_AddDiceById(Shop_GetDiceIdForItem(id));
        take();
        return 31;
    }
    if (In(id, 1004, 1999)) {
        take();
        return 31;
    }
    if (In(id, 2000, 2017)) {
        Net_AddToStat(id - 1936, 1);
        take();
        Shop_RefreshProgressLabels();
        return 28;
    }
    if (In(id, 2018, 2052)) {
        // One purchase opens columns 1 to 4 of a single row: item 2020 marks them in row 2.
        for (int k = 1; k <= 4; ++k)
            d.ColourUnlocks[id - 2018][k] = savemark::kColour;
        take();
        Shop_RefreshProgressLabels();
        return 28;
    }
    if (In(id, 3000, 3099)) {
        Net_AddToStat(id - 2871, 1);
        // The whole range raises a statistic, but only 3000 and 3001 also open a colour, 7 and 6,
        // in all rows.
        if (id == 3000 || id == 3001)
            AllColourRows(id == 3000 ? 7 : 6);
        take();
        return 28;
    }
    if (id == 3100 || id == 3200) {
        // Colours 11 and 12 of every unit live in the flag bytes 4 and 5.
        Shop_GetShopFlagByte(id == 3100 ? 4 : 5) = savemark::kMark56;
        take();
        return 28;
    }
    if (id == 4000) {
        Shop_GetShopFlagByte(1) = savemark::kMark2; // colour 10 of every unit
        AllHatRows(5);
        take();
        return 28;
    }
    if (In(id, 4100, 4132) || In(id, 4200, 4247)) {
        // Two id ranges share this code: 4103 gives row 3 its hat slot 6, 4203 gives the same row
        // slot 10.
        const bool first = id <= 4132;
        Shop_GrantHatSlot(first ? id - 4100 : id - 4200, first ? 6 : 10);
        take();
        Shop_RefreshProgressLabels();
        return 28;
    }
    if (id == 5000) {
        Shop_GetShopFlagByte(3) = savemark::kMark4; // hat 0 of every unit
        AllHatRows(0);
        Shop_AddDiceById(1);
        Shop_AddDiceById(2);
        Shop_SortDiceList();
        take();
        return 30;
    }
    if (id == 5300) {
        AllHatRows(9);
        take();
        return 30;
    }
    // Nothing goes into the save data here; the item itself is held by the Steam inventory, and
    // only the stock changes.
    if (In(id, 5301, 5310) || In(id, 5387, 5391)) {
        if (!steam)
            return -1;
        take();
        return 35;
    }
    if (id == 5010 || id == 5011) {
        // The sum is cut at the cap, so ten candies bought at two below it add just two.
        d.ShopCurrency3 = std::min(kShopMaxWinterCandies, d.ShopCurrency3 + (id == 5010 ? 1 : 10));
        return id == 5010 ? 32 : 33;
    }
    if (id == 5385) {
        Game_AddVorns(1);
        return 32;
    }
    if (id == 5386) {
        d.Stars = std::min(kShopMaxStars, d.Stars + 50);
        return 33;
    }
    if (In(id, 5100, 5149)) {
        if (!steam)
            return -1;
        const int32_t r = id - 5100;
        if (In(r, 0, kUnitSaveIndexCount - 1))
            d.UnitExtraUnlocks[r] = savemark::kExtra;
        take();
        Shop_RefreshProgressLabels();
        return 28;
    }
    if (In(id, 5200, 5204)) {
        if (!steam)
            return -1;
        const int32_t unit = Shop_GetItemUnitId(id);
        // Units 20018 and 20017 receive this hat together, in slot 13; other units get theirs in
        // slot 12.
        if (unit == 20018) {
            GrantHatOfUnit(20018, 13);
            GrantHatOfUnit(20017, 13);
        } else {
            GrantHatOfUnit(unit, 12);
        }
        take();
        Shop_RefreshProgressLabels();
        return 30;
    }
    if (In(id, 5330, 5383)) {
        const int32_t unit = Shop_GetItemUnitId(id);
        GrantHatOfUnit(unit, 18);
        if (unit == 20018)
            GrantHatOfUnit(20017, 18);
        take();
        Shop_RefreshProgressLabels();
        return 30;
    }
    if (In(id, 7000, 7003)) {
        Shop_OpenCrate(id - 7000);
        Shop_RefreshProgressLabels();
        return 34;
    }
    if (In(id, 7100, 7315) || In(id, 7416, 7631)) {
        const bool first = id <= 7315;
        // Each roster row has four ids in a range, for colours 4 to 7 in the first and 8 to 11 in
        // the second. Item 7421 gives k = 5, hence row 1 and colour 9.
        const int32_t k = first ? id - 7100 : id - 7416;
        const int32_t r = k / 4;
        const int colour = (first ? 4 : 8) + k % 4;
        auto grant = [colour](int32_t row) {
            if (In(row, 0, kUnitSaveIndexCount - 1))
                g_SaveData.HairColourUnlocks[row][colour] = savemark::kHair;
        };
        grant(r);
        // Buying for unit 20034 marks the row of 20035 as well, so the two stay equal.
        if (Text_GetUnitIdForRosterIndex(r) == 20034)
            grant(Text_GetUnitRosterIndex(20035));
        take();
        Shop_RefreshProgressLabels();
        return 29;
    }
    if (In(id, 5311, 5319)) {
        if (!steam)
            return -1;
        const int32_t unit = Shop_GetItemUnitId(id);
        if (unit != 0)
            GrantHatOfUnit(unit, 12);
        take();
        Shop_RefreshProgressLabels();
        return 30;
    }
    // Ids that no test above claimed end here and are taken as card ids: an item under 100 that is
    // no pack is sold as that very card.
    g_ShopRevealCardId = id;
    take();
    return 24;
}

void RevealCard(SShopItem& item)
{
    const int32_t card = g_ShopRevealCardId;
    std::vector<int32_t>& owned = g_SaveData.OwnedCards;
    // This has to be looked up before the push_back below, or the card would be found each time.
    // The list takes duplicates, one entry per copy.
    g_ShopRevealCardIsNew = std::find(owned.begin(), owned.end(), card) == owned.end();
    g_ShopState = SHOP_STATE_CARD_REVEAL;
    g_ShopStateFrames = 0;
    owned.push_back(card);
    // A second draw, made once the card is in the owned list, only tests whether the pack still
    // yields one; the card it returns is not given out.
    if (PackKind(item.id) != 0 && Rule_DrawCrateCard(PackKind(item.id)) == 0)
        item.stock = 0; // the pack's pool is spent
    auto def = g_CardDefs.find(card);
    if (def != g_CardDefs.end() && def->second.kind == 7)
        Game_OpenStartingCampaigns();
    Save();
}

} // namespace

bool Shop_IsInventoryGrantItem(int32_t index)
{
    if (!In(index, 0, int32_t(g_ShopItems.size()) - 1))
        return false;
    const int32_t id = g_ShopItems[size_t(index)].id;
    return In(id, 5301, 5310) || In(id, 5387, 5391);
}

// Items 5306 to 5310 count only on request: StartPurchase passes false because it has already
// dealt with them as exchanges.
bool Shop_IsEventCurrencyItem(int32_t index, bool withExchanged)
{
    if (!In(index, 0, int32_t(g_ShopItems.size()) - 1))
        return false;
    const int32_t id = g_ShopItems[size_t(index)].id;
    return In(id, 5100, 5149) || In(id, 5200, 5204) || In(id, 5311, 5319) || (withExchanged && In(id, 5306, 5310));
}

void Shop_CommitPurchase(bool grantedThroughSteam)
{
    if (!In(g_ShopSelectedIndex, 0, int32_t(g_ShopItems.size()) - 1))
        return;
    SShopItem& item = g_ShopItems[size_t(g_ShopSelectedIndex)];
    // An item that only the inventory grants is not paid for without that grant.
    const bool granted = !SteamOnly(item.id) || grantedThroughSteam;
    // The payment is saved before the grant and the result is saved again afterwards. When granted
    // is false, Grant returns -1 for the same ids, so nothing changes hands.
    if (granted) {
        Shop_PayForItem(item);
        if (g_ShopCurrencyWindow)
            g_ShopCurrencyWindow->Refresh();
        Save();
        Eng_DebugLog("Shop: bought item %d for %d in currency %d; %d stars and %d vorns left.", item.id, item.price,
                     item.currency, g_SaveData.Stars, g_SaveData.Vorns);
    }
    const int32_t helpLine = Grant(item, grantedThroughSteam);
    if (helpLine >= 0) {
        // The help line under the window says what the purchase gave.
        g_ShopHelpLine = helpLine;
        Eng_DebugLog("Shop: help line %d.", helpLine);
        if (g_ShopScreenCalls.setHelpLine)
            g_ShopScreenCalls.setHelpLine(helpLine);
    }
    // With the owned filter on, what was just bought leaves the list at once.
    if (g_ShopItemWindow)
        g_ShopItemWindow->RefreshItem(&item);
    // RevealCard sets its own state and saves, so card items must leave here; the lines below
    // would put the shop back to browsing and skip the reveal.
    if (item.id < 100) {
        RevealCard(item);
        return;
    }
    g_ShopState = SHOP_STATE_BROWSING;
    g_ShopStateFrames = 0;
    Snd_PlayEffect(10);
    Save();
    // These replace the browsing state set above, and the frame count stays at 0 for the new
    // state.
    if (In(item.id, 1000, 1003))
        g_ShopState = SHOP_STATE_DICE_SHOWN;
    else if (In(item.id, 7000, 7003))
        g_ShopState = SHOP_STATE_CRATE_WAITING;
}
