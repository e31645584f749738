// Building the shop's catalogue from the stock list, and whether each item may be bought now and
// is owned: read again from the save image, the statistics and the inventory at every build.
#include "shop/shop_catalogue.h"

#include <algorithm>

#include "database/card_def.h"
#include "database/roster.h"
#include "database/unit_def.h"
#include "engine/debug_log.h"
#include "online/steam/steam_services.h"
#include "rules/crate_draw.h"
#include "shell/base/save_keys.h"
#include "shell/community_flags.h"
#include "shell/unit_availability.h"
#include "shop/crate_prize_rolls.h"
#include "shop/inventory/steam_inventory.h"

// Sorted by id once Shop_BuildCatalogue is done. Adding or sorting items invalidates pointers from
// Shop_FindCatalogueItem.
std::vector<SShopItem> g_ShopItems;
int32_t g_ShopPlayerLevel = 0;
std::map<int, STextObject> g_ShopTexts;
// Optional hook, called at the end of Shop_RefreshProgressLabels when it is set.
void (*g_ShopRowLabelsChanged)() = nullptr;

namespace {

// A stock list entry with a countdown or a stock beyond these is damaged: the item is locked.
constexpr int32_t kMaxCountdown = 1000;
constexpr int32_t kMaxStock = 999;

bool In(int32_t v, int32_t lo, int32_t hi)
{
    return v >= lo && v <= hi;
}

bool Steam()
{
    return Net_IsSteamAvailable();
}

// Just the value 1 counts as held; any other value of the statistic reads as not held.
bool StatHeld(int32_t n)
{
    return Net_GetStat(n) == 1;
}

// A draw that yields card 0 means that nothing is left to win.
bool PoolEmpty(int32_t kind)
{
    return Rule_DrawCrateCard(kind) == 0;
}

bool OwnsUnitCard(int32_t id)
{
    const std::vector<int32_t>& cards = g_SaveData.OwnedCards;
    return std::find(cards.begin(), cards.end(), id) != cards.end();
}

// Capped at INT32_MAX, since a larger unsigned count would turn negative and read as not held.
int32_t InventoryCount(int32_t definition)
{
    return int32_t(std::min<uint32_t>(Shop_GetSteamInventory().GetItemCount(definition), INT32_MAX));
}

// The item stays locked until the inventory is loaded and the guard item is held. After that one
// piece is on sale until the definition itself is held.
void SetPetAvailability(SShopItem& item, int32_t guard, int32_t definition)
{
    item.unlocked = false;
    item.stock = 0;
    CSteamInventory& inventory = Shop_GetSteamInventory();
    if (!inventory.loaded || InventoryCount(guard) <= 0)
        return;
    item.unlocked = true;
    item.stock = InventoryCount(definition) > 0 ? 0 : 1;
}

// Hat slot s, the winter outfit, the colours and hair of roster place r.
bool ExtraGranted(int32_t r)
{
    // The range test comes first so that a bad roster index is refused before the array is read;
    // the helpers below do the same.
    return In(r, 0, kUnitSaveIndexCount - 1) && g_SaveData.UnitExtraUnlocks[r] == savemark::kExtra;
}

bool HairOwned(int32_t r, int32_t colour)
{
    return In(r, 0, kUnitSaveIndexCount - 1) && In(colour, 0, kHairColourBytes - 1) &&
           g_SaveData.HairColourUnlocks[r][colour] == savemark::kHair;
}

bool ColourRowOwned(int32_t row)
{
    if (!In(row, 0, kColourRecords - 1))
        return false;
    // All four marks 1..4 must be set for the row to count as owned; byte 0 is not looked at.
    for (int k = 1; k <= 4; ++k)
        if (g_SaveData.ColourUnlocks[row][k] != savemark::kColour)
            return false;
    return true;
}

// Locks the item and empties its stock when its unit is not ready. Callers set unlocked and stock
// first, then look at ownership just when this returns true.
bool UnitGate(SShopItem& item)
{
    if (item.IsUnitReady())
        return true;
    item.unlocked = false;
    item.stock = 0;
    return false;
}

// A season pack: offered when its flag byte holds the offer mark, owned at its own mark.
void SetSeasonPack(SShopItem& item, int byte, int8_t ownedMark)
{
    // An offered pack is unlocked with one in stock, an owned one is unlocked with none, and any
    // other value locks it.
    const int8_t v = Shop_GetShopFlagByte(byte);
    item.unlocked = v == kShopPackOffered || v == ownedMark;
    item.stock = v == kShopPackOffered ? 1 : 0;
}

// Hair ids form two blocks of 216, four colours for each of 54 roster places. 7105 gives place 5 /
// 4 = 1, and so does 7421.
int32_t HairRoster(int32_t id)
{
    return id <= 7315 ? (id - 7100) / 4 : (id - 7416) / 4;
}

// The first block holds colours 4..7 and the second 8..11: 7105 is colour 5, 7421 is colour 9.
int32_t HairColour(int32_t id)
{
    return id <= 7315 ? 4 + (id - 7100) % 4 : 8 + (id - 7416) % 4;
}

// Hides hair for roster places without a unit and for a fixed set of units.
bool HairItemHidden(int32_t id)
{
    const int32_t unit = Text_GetUnitIdForRosterIndex(HairRoster(id));
    return unit == 0 || In(unit, 10018, 10023) || unit == 20017 || unit == 20035 || unit == 30001;
}

// Categories up to 8 map to consecutive texts, so 1 gives 798 and 8 gives 805; 10, 11 and the rest
// are picked one by one.
int HomeTooltipText(int32_t category)
{
    if (category <= 8)
        return 797 + category;
    return category == 10 ? 806 : category == 11 ? 807 : 809;
}

// Both tables are indexed by id - 800, so the id must lie in 800..811, which Shop_MakeItem checks
// before the call.
void SetHomeTile(SShopItem& item)
{
    static const int32_t kCategory[] = {1, 2, 3, 4, 5, 6, 7, 8, 0, 10, 11, 12};
    static const int32_t kWidth[] = {2, 3, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1};
    const int k = item.id - 800;
    // Without the flag this item gets no home category, width or label from here.
    if (item.id == 806 && !Game_HasStatFlag(22, false))
        return;
    item.homeCategory = kCategory[k];
    item.cellWidth = kWidth[k];
    item.categories = {SHOP_CATEGORY_HOME};
    item.currency = -1;
    auto text = g_ShopTexts.find(HomeTooltipText(item.homeCategory));
    if (text != g_ShopTexts.end())
        item.label = text->second.text;
}

// Returns 0 for an item without a level requirement. In the first table id 100 needs level 3 and
// id 108 needs 40.
int32_t RequiredLevel(int32_t id)
{
    static const int32_t kDiscounts[] = {3, 6, 10, 15, 20, 25, 30, 35, 40};
    if (In(id, 100, 108))
        return kDiscounts[id - 100];
    if (In(id, 200, 203))
        return 4;
    switch (id) {
    case 204: return 8;
    case 205: return 12;
    case 206: return 16;
    case 207: return 20;
    case 208: return 24;
    case 209: case 210: return 28;
    case 211: return 32;
    case 212: case 213: return 36;
    case 214: return 40;
    case 216: return 44;
    case 3000: return 25;
    case 3001: return 50;
    case 3100: return 75;
    case 3200: return 100;
    default: return 0;
    }
}

// Damaged stock entries lock their item.
SObtainedCard Checked(const SObtainedCard& entry)
{
    // Works on a copy, so the entry in the save data keeps its values. A capped countdown is still
    // above 0 and therefore still locks the item.
    SObtainedCard e = entry;
    if (e.countdown > kMaxCountdown) {
        Eng_DebugLog("Shop item %d has a countdown of %d; it stays locked.", e.cardId, e.countdown);
        e.countdown = kMaxCountdown;
    }
    if (e.value < 0 || e.value > kMaxStock) {
        Eng_DebugLog("Shop item %d has a stock of %d; it is not sold.", e.cardId, e.value);
        e.value = 0;
    }
    return e;
}

} // namespace

// Returns a reference into the save data, so assigning to the result changes the save. Any index
// outside 0..4 lands on the last byte.
int8_t& Shop_GetShopFlagByte(int index)
{
    SSaveData& d = g_SaveData;
    switch (index) {
    case 0: return d.UnlockMark1;
    case 1: return d.UnlockMark2;
    case 2: return d.UnlockMark3;
    case 3: return d.UnlockMark4;
    case 4: return d.UnlockMark5;
    default: return d.UnlockMark6;
    }
}

bool Shop_IsHatSlotGranted(int32_t r, int slot)
{
    return In(r, 0, kUnitSaveIndexCount - 1) && In(slot, 0, kHatBytes - 1) &&
           g_SaveData.HatUnlocks[r][slot] == savemark::kHat;
}

// An index out of range is ignored without a message.
void Shop_GrantHatSlot(int32_t r, int slot)
{
    if (In(r, 0, kUnitSaveIndexCount - 1) && In(slot, 0, kHatBytes - 1))
        g_SaveData.HatUnlocks[r][slot] = savemark::kHat;
}

bool SShopItem::HasCategory(int32_t category) const
{
    return std::find(categories.begin(), categories.end(), category) != categories.end();
}

bool SShopItem::IsUnitReady() const
{
    // Items that belong to no unit, or that skip the check, count as ready.
    if (unitId == 0 || skipUnitCheck)
        return true;
    SUnitAvailabilityQuery query;
    query.unitId = unitId;
    return Game_IsUnitAvailable(query);
}

bool Shop_CompareItemIds(const SShopItem& a, const SShopItem& b)
{
    return a.id < b.id;
}

// Returns null when the id is not in the catalogue.
SShopItem* Shop_FindCatalogueItem(int32_t itemId)
{
    for (SShopItem& item : g_ShopItems)
        if (item.id == itemId)
            return &item;
    return nullptr;
}

// Starts from the stock entry's countdown and stock, then lets the branch for the id range
// override them. Ids that match no branch keep the entry's values. A stock of 0 usually stands for
// owned or sold out.
void Shop_UpdateItemAvailability(SShopItem& item, const SObtainedCard& entry)
{
    const int32_t id = item.id;
    item.unlocked = entry.countdown <= 0;
    item.stock = entry.value;
    const bool levelOk = g_ShopPlayerLevel >= item.requiredLevel;
    if (id == 11 || id == 12) {
        if (PoolEmpty(id == 11 ? 1 : 2))
            item.stock = 0;
    } else if (id == 15 || id == 16) {
        // The entry's own stock is ignored here: as long as the pool still yields a card, the
        // stock is a fixed number.
        item.stock = PoolEmpty(id == 15 ? 10 : 11) ? 0 : (id == 15 ? 99 : 108);
    } else if (id == 17 || id == 18) {
        item.stock = PoolEmpty(id == 17 ? 12 : 13) ? 0 : 54;
    } else if (In(id, 50, 99)) {
        if (OwnsUnitCard(id))
            item.stock = 0;
    } else if (In(id, 100, 199)) {
        // Locked and empty first, so that the early return without Steam leaves the item in that
        // state; its ownership is read from a statistic. Id 100 reads statistic 8 and id 108 reads
        // 16.
        item.unlocked = false;
        item.stock = 0;
        if (!Steam())
            return;
        item.stock = StatHeld(id - 92) ? 0 : 1;
        item.unlocked = levelOk;
    } else if (In(id, 200, 208)) {
        item.unlocked = false;
        item.stock = 0;
        if (!Steam())
            return;
        // Either the obtained card or the statistic marks the item as owned. Id 200 looks for card
        // 22 and then statistic 17.
        if (!Game_HasObtainedCard(id - 178))
            item.stock = StatHeld(id - 183) ? 0 : 1;
        item.unlocked = levelOk;
    } else if (In(id, 209, 216) || In(id, 400, 403)) {
        item.unlocked = true;
        // An index outside the array counts as not owned.
        const int k = Shop_GetFieldIndexForItem(id) - 11;
        item.stock = In(k, 0, kFieldUnlockBytes - 1) && g_SaveData.FieldUnlocks[k] == savemark::kField ? 0 : 1;
    } else if (In(id, 1000, 1003)) {
        item.unlocked = true;
        item.stock = Shop_IsDiceOwned(Shop_GetDiceIdForItem(id)) ? 0 : 1;
    } else if (In(id, 2000, 2017)) {
        item.unlocked = false;
        item.stock = 0;
        if (!Steam())
            return;
        item.unlocked = true;
        // Ids 2000..2017 read statistics 64..81.
        item.stock = StatHeld(id - 1936) ? 0 : 1;
    } else if (In(id, 2018, 2052)) {
        item.unlocked = true;
        item.stock = 1;
        if (UnitGate(item) && ColourRowOwned(id - 2018))
            item.stock = 0;
    } else if (In(id, 3000, 3099)) {
        item.unlocked = false;
        item.stock = 0;
        if (!Steam())
            return;
        // Id 3000 reads statistic 129 and 3001 reads 130.
        item.stock = StatHeld(id - 2871) ? 0 : 1;
        item.unlocked = levelOk;
    } else if (id == 3100 || id == 3200) {
        item.stock = Shop_GetShopFlagByte(id == 3100 ? 4 : 5) == savemark::kMark56 ? 0 : 1;
        item.unlocked = levelOk;
    } else if (id == 4000) {
        SetSeasonPack(item, 1, savemark::kMark2);
    } else if (In(id, 4100, 4132) || In(id, 4200, 4247)) {
        item.unlocked = true;
        item.stock = 1;
        // Both ranges count roster places from their first id but use different hat slots: 4105 is
        // slot 6 of place 5, 4205 is slot 10 of the same place.
        const bool first = id <= 4132;
        if (UnitGate(item) && Shop_IsHatSlotGranted(first ? id - 4100 : id - 4200, first ? 6 : 10))
            item.stock = 0;
    } else if (id == 5000) {
        SetSeasonPack(item, 3, savemark::kMark4);
    } else if (id == 5010 || id == 5011 || id == 5385 || id == 5386) {
        item.unlocked = true;
        item.stock = 1;
    } else if (In(id, 5100, 5149)) {
        item.unlocked = true;
        item.stock = 1;
        if (UnitGate(item) && ExtraGranted(id - 5100))
            item.stock = 0;
    } else if (In(id, 5200, 5204) || In(id, 5311, 5319)) {
        item.unlocked = true;
        item.stock = 1;
        const int32_t unit = Shop_GetItemUnitId(id);
        // In the first range unit 20018 is recorded under the roster place of unit 20017, in slot
        // 13 instead of 12, so the two do not share a mark.
        const bool pair = id <= 5204 && unit == 20018;
        const int32_t r = Text_GetUnitRosterIndex(pair ? 20017 : unit);
        if (UnitGate(item) && Shop_IsHatSlotGranted(r, pair ? 13 : 12))
            item.stock = 0;
    } else if (id == 5300) {
        item.unlocked = true;
        item.stock = Shop_IsHatSlotGranted(0, 9) ? 0 : 1;
    } else if (In(id, 5301, 5305)) {
        // Ids 5301..5305 stand for definitions 8001..8005, guarded by 8000. The next two ranges
        // work alike: 8007..8011 behind 8006, and 8013..8017 behind 8012.
        SetPetAvailability(item, 8000, id + 2700);
    } else if (In(id, 5306, 5310)) {
        SetPetAvailability(item, 8006, id + 2701);
    } else if (In(id, 5387, 5391)) {
        SetPetAvailability(item, 8012, id + 2626);
    } else if (In(id, 5330, 5383)) {
        item.unlocked = true;
        item.stock = 1;
        if (UnitGate(item) && Game_IsUnitUnlockGranted(item.summaryUnitId, 18))
            item.stock = 0;
    } else if (In(id, 6000, 6035) || In(id, 800, 811)) {
        item.stock = 0;
    } else if (In(id, 7000, 7003)) {
        static const int32_t kTestKind[] = {0, 1, 4, 3};
        item.unlocked = true;
        // A trial roll decides: if it finds no prize, the crate is sold out.
        item.stock = Shop_RollCratePrize(false, kTestKind[id - 7000]) != CRATE_PRIZE_NONE ? 99 : 0;
    } else if (In(id, 7100, 7315) || In(id, 7416, 7631)) {
        item.unlocked = true;
        item.stock = 1;
        if (UnitGate(item) && HairOwned(HairRoster(id), HairColour(id)))
            item.stock = 0;
    }
}

// Resets the item before filling it, so nothing of its former contents survives.
void Shop_MakeItem(SShopItem& item, const SObtainedCard& entry)
{
    item = SShopItem();
    item.id = entry.cardId;
    int32_t imageId = item.id;
    // Swaps some pictures: 101 uses 80, 103 uses 81 and 105..108 use 82..85, while 102 and 104
    // keep their own. The item's id is not affected.
    static const int32_t kGuestPictures[] = {80, 0, 81, 0, 82, 83, 84, 85};
    if (In(imageId, 101, 108) && kGuestPictures[imageId - 101] != 0)
        imageId = kGuestPictures[imageId - 101];
    auto image = g_ShopItemImages.find(imageId);
    // Points into g_ShopItemImages, so the entry there must outlive the item; null means there is
    // no picture.
    item.image = image != g_ShopItemImages.end() ? &image->second : nullptr;
    Shop_AssignItemCategories(item);
    Shop_UpdateItemAvailability(item, Checked(entry));
    // Set after the update above, so the level test takes in this value when
    // Shop_RefreshProgressLabels updates the needsLevel items again.
    item.requiredLevel = RequiredLevel(item.id);
    if (In(item.id, 800, 811))
        SetHomeTile(item);
    // Ids 2000..2017 have no required level but are flagged too, which has them updated again on a
    // refresh.
    item.needsLevel = In(item.id, 2000, 2017) || item.requiredLevel > 0;
}

// Adds missing ids to the stock list with zero countdown and stock; ids already there keep their
// values, so it can run before every build. The order of adding is free, as the catalogue is
// sorted later.
void Shop_EnsureStockEntries()
{
    std::vector<SObtainedCard>& stock = g_SaveData.ObtainedCards;
    auto ensure = [&stock](int32_t id) {
        if (!Game_HasObtainedCard(id))
            stock.push_back({id, 0, 0});
    };
    auto range = [&ensure](int32_t lo, int32_t hi) {
        for (int32_t id = lo; id <= hi; ++id)
            ensure(id);
    };
    auto rosterUnitIn = [](int32_t r, int32_t lo, int32_t hi) {
        const int32_t unit = Text_GetUnitIdForRosterIndex(r);
        return In(unit, lo, hi);
    };
    CSteamInventory& inventory = Shop_GetSteamInventory();
    const bool petsShown = inventory.loaded;
    range(15, 18);
    range(100, 108);
    range(200, 214);
    ensure(216);
    range(400, 403);
    range(1000, 1003);
    range(2000, 2017);
    for (int32_t id = 2018; id <= 2052; ++id) {
        if (id == 2035)
            continue;
        // Ids count from save index 18, so 2018 asks for index 18. The item is added if the unit
        // and its card are both defined.
        const int32_t unit = Game_GetUnitBySaveIndex(id - 2000);
        auto def = g_UnitDefs.find(unit);
        if (def != g_UnitDefs.end() && g_CardDefs.count(def->second.unitCard))
            ensure(id);
    }
    for (int32_t id : {3000, 3001, 3100, 3200, 4000})
        ensure(id);
    range(4100, 4132);
    for (int32_t id = 4200; id <= 4247; ++id)
        if (id != 4235)
            ensure(id);
    for (int32_t id : {5000, 5010, 5011})
        ensure(id);
    range(5311, 5319);
    for (int32_t id = 5100; id <= 5149; ++id)
        if (id != 5133 && id != 5135)
            ensure(id);
    range(5200, 5204);
    ensure(5300);
    // The pet items are added once the guard item is held, the same condition that
    // SetPetAvailability tests.
    if (petsShown && InventoryCount(8000) > 0)
        range(5301, 5305);
    if (petsShown && InventoryCount(8006) > 0)
        range(5306, 5310);
    // The unit cards 6000..6034 (6035 has a picture, never an entry).
    for (int32_t id = 6000; id <= 6034; ++id)
        if (id != 6017)
            ensure(id);
    range(7000, 7003);
    range(7100, 7315);
    range(7416, 7631);
    range(800, 807);
    range(809, 811);
    for (int32_t id = 5330; id <= 5383; ++id) {
        // Ids follow the roster from place 0, and the places of the units tested below get no
        // entry.
        const int32_t r = id - 5330;
        if (rosterUnitIn(r, 102, 102) || rosterUnitIn(r, 20017, 20017) || rosterUnitIn(r, 20032, 20035))
            continue;
        ensure(id);
    }
    if (petsShown && InventoryCount(8012) > 0)
        range(5387, 5391);
    ensure(5385);
    ensure(5386);
}

void Shop_BuildCatalogue()
{
    // Must come before the loop, because it appends to the very vector the loop walks and would
    // invalidate its iterators.
    Shop_EnsureStockEntries();
    const bool winterCandies = Game_HasStatFlag(6, false);
    const bool pigs = Game_HasStatFlag(22, false);
    for (const SObtainedCard& entry : g_SaveData.ObtainedCards) {
        const int32_t id = entry.cardId;
        if (In(id, 20, 49) || id == 2035 || id == 5133 || id == 5135 || id == 5150 || id == 404 || id == 405)
            continue;
        if ((In(id, 7100, 7315) || In(id, 7416, 7631)) && HairItemHidden(id))
            continue;
        // These ids lie between the two hair blocks and are dropped before the unknown-id message
        // can log them.
        if (In(id, 7316, 7415))
            continue;
        if (!Shop_IsKnownItemId(id)) {
            Eng_DebugLog("The shop's stock list names item %d, which the shop does not sell; skipped.", id);
            continue;
        }
        if (Shop_FindCatalogueItem(id))
            continue; // one record per id
        SShopItem item;
        Shop_MakeItem(item, entry);
        if ((id == 5010 || id == 5011) && !winterCandies)
            continue;
        // Drops colour 8, the first of the second block, for this one unit.
        if (In(id, 7416, 7631) && Text_GetUnitIdForRosterIndex(HairRoster(id)) == 20005 && (id - 7416) % 4 == 0)
            continue;
        if (In(id, 5330, 5386) && !pigs)
            continue;
        g_ShopItems.push_back(std::move(item));
    }
    std::sort(g_ShopItems.begin(), g_ShopItems.end(), Shop_CompareItemIds);
    // Needs the full list, since the labels count items across the whole catalogue.
    Shop_RefreshProgressLabels();
    Shop_RefreshPrices();
}

void Shop_RefreshProgressLabels()
{
    // Stock has to be up to date before the counting below. The zeroed entry suits ids whose
    // branch works out both values itself; one that takes its stock from the entry comes out with
    // 0.
    for (SShopItem& item : g_ShopItems)
        if (item.unitId != 0 || item.needsLevel)
            Shop_UpdateItemAvailability(item, {item.id, 0, 0});
    std::map<int32_t, std::pair<int, int>> counts; // unit -> (total, owned)
    for (const SShopItem& item : g_ShopItems) {
        if (item.unitId == 0)
            continue;
        auto& c = counts[item.unitId];
        ++c.first;
        // Counts whatever has no stock left: a unit with five items, two of them at 0, is labelled
        // "2 / 5".
        if (item.stock < 1)
            ++c.second;
    }
    for (SShopItem& item : g_ShopItems) {
        if (item.summaryUnitId == 0)
            continue;
        auto c = counts.find(item.summaryUnitId);
        item.label = c == counts.end() ? "-"
                                       : std::to_string(c->second.second) + " / " + std::to_string(c->second.first);
    }
    if (g_ShopRowLabelsChanged)
        g_ShopRowLabelsChanged();
}

// Home tiles are never complete. By unit, an item is complete once no catalogue item of that unit
// has stock, which also holds when the unit has none listed; otherwise its own stock decides.
bool Shop_IsItemComplete(const SShopItem& item, bool byUnit)
{
    if (item.HasCategory(SHOP_CATEGORY_HOME))
        return false;
    if (byUnit && item.summaryUnitId != 0) {
        for (const SShopItem& other : g_ShopItems)
            if (other.unitId == item.summaryUnitId && other.stock > 0)
                return false;
        return true;
    }
    return item.stock == 0;
}
