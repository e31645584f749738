// Crate rolls: the bands of each kind, the fall-back roll, the pools of the prize types and their
// grants, and the opening's state.
#include "shop/crate_prize_rolls.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

#include "database/outfits.h"
#include "database/roster.h"
#include "online/steam/steam_services.h"
#include "shell/base/save_keys.h"
#include "shell/save_data.h"
#include "shop/crate_opening_draw.h"
#include "shop/shop_catalogue.h"
#include "shop/shop_item_preview.h"
#include "sound/effect_table.h"

// Filled by Shop_OpenCrate and advanced by Shop_DrawCrateOpening. Closing clears only the active
// flag, so the other fields keep their last values until the next crate.
SCrateOpening g_CrateOpening;
int32_t g_CrateLastPrize = -1;

namespace {

// Bounds the walk through the bands. The fullest kind has eight, so 14 attempts pass every band at
// least once before giving up.
constexpr int kMaxAttempts = 14;
constexpr int32_t kMaxVorns = 999;

std::deque<int> g_Script;

bool In(int32_t v, int32_t lo, int32_t hi)
{
    return v >= lo && v <= hi;
}

int32_t Unit(int32_t r)
{
    return Text_GetUnitIdForRosterIndex(r);
}

// The standard random shuffle over the crate's generator; one entry is left as it is.
int32_t PickFirst(std::vector<int32_t>& candidates)
{
    // An empty pool returns before any random number is taken, so a failed attempt does not shift
    // a test's script.
    if (candidates.empty())
        return -1;
    // A pool of n entries uses n - 1 random numbers, which a script has to supply. With {a, b, c}
    // and the numbers 0, 0 the list becomes {b, a, c}, then {c, a, b}, and c is returned.
    for (size_t i = 1; i < candidates.size(); ++i)
        std::swap(candidates[i], candidates[size_t(Shop_CrateRandom()) % (i + 1)]);
    return candidates.front();
}

std::vector<int32_t> PrizeRoster()
{
    std::vector<int32_t> list;
    Shop_ListPrizeRosterIndices(list);
    return list;
}

// The paired unit 20018 shares every look with the roster place before it.
template <typename Grant>
void GrantWithPartner(int32_t r, Grant grant)
{
    grant(r);
    // The test on r keeps r - 1 from going below the first row.
    if (Unit(r) == 20018 && r > 0)
        grant(r - 1);
}

// Returns a roster index, not a unit id. Units from excludedFrom up to 20035, both included,
// cannot win the hat, nor can places whose unit id is 0.
int32_t PickHatSlot(bool grant, int slot, int32_t excludedFrom)
{
    std::vector<int32_t> candidates;
    for (int32_t r : PrizeRoster()) {
        const int32_t unit = Unit(r);
        if (unit != 0 && !In(unit, excludedFrom, 20035) && !Shop_IsHatSlotGranted(r, slot))
            candidates.push_back(r);
    }
    const int32_t r = PickFirst(candidates);
    if (grant && r >= 0)
        Shop_GrantHatSlot(r, slot);
    return r;
}

} // namespace

int Shop_CrateRandom()
{
    if (!g_Script.empty()) {
        const int v = g_Script.front();
        g_Script.pop_front();
        return v;
    }
    return std::rand();
}

void Shop_SetCrateRandomScript(std::vector<int> values)
{
    // Replaces whatever was left of an earlier script instead of adding to it.
    g_Script.assign(values.begin(), values.end());
}

// Gives the 52 places 0 to 52 without 35. Some may still map to unit 0, which most pickers test
// for themselves.
void Shop_ListPrizeRosterIndices(std::vector<int32_t>& out)
{
    out.clear();
    for (int32_t r = 0; r <= 52; ++r)
        if (r != 35)
            out.push_back(r);
}

// The bands of a kind must cover 0 to 99 without gaps, because a roll that lands in no band ends
// without a prize. The result is the number of bands in use, for example 8 for kind 2 and 1 for
// kind 3.
int Shop_GetCrateBands(SCrateBand (&bands)[kCratePrizeTypes], int32_t kind)
{
    for (SCrateBand& b : bands)
        b = SCrateBand();
    // Takes an inclusive last number and stores the exclusive end: set(6, 0, 4) becomes {0, 5},
    // five chances in a hundred.
    auto set = [&bands](int type, int32_t first, int32_t last) { bands[type] = {first, last + 1}; };
    switch (kind) {
    case 1:
        set(6, 0, 4);
        set(9, 5, 14);
        set(8, 15, 99);
        break;
    case 2:
    case 4:
        set(5, 0, 1);
        set(6, 2, 9);
        set(2, 10, 14);
        set(12, 15, 19);
        set(3, 20, 24);
        set(4, 25, 29);
        // Without vorns the dice band takes over their numbers, so that 40 to 99 do not fall into
        // a gap.
        if (kind == 2) {
            set(9, 30, 39);
            set(10, 40, 99);
        } else {
            set(9, 30, 99);
        }
        break;
    case 3:
        set(11, 0, 99);
        break;
    // Kind 0 and unknown kinds share these bands.
    default:
        set(6, 0, 0);
        set(9, 1, 5);
        set(7, 6, 99);
        break;
    }
    int count = 0;
    for (const SCrateBand& b : bands)
        if (b.end - b.start > 0)
            ++count;
    return count;
}

int32_t Shop_PickEventHatPrize(bool grant, int32_t year)
{
    // Slots 6 and 10 are the same hat numbers that Shop_GetCrateFigureLook puts on the figure for
    // the two prize types.
    return year == 2016 ? PickHatSlot(grant, 6, 20015) : PickHatSlot(grant, 10, 20023);
}

// The pool holds the roster places whose extra is not yet marked in the save, leaving out unit
// 20015 and units 20032 to 20035.
int32_t Shop_PickChristmasOutfitPrize(bool grant)
{
    std::vector<int32_t> candidates;
    for (int32_t r : PrizeRoster()) {
        const int32_t unit = Unit(r);
        if (unit != 0 && unit != 20015 && !In(unit, 20032, 20035) &&
            g_SaveData.UnitExtraUnlocks[r] != savemark::kExtra)
            candidates.push_back(r);
    }
    const int32_t r = PickFirst(candidates);
    if (grant && r >= 0)
        GrantWithPartner(r, [](int32_t row) { g_SaveData.UnitExtraUnlocks[row] = savemark::kExtra; });
    return r;
}

int32_t Shop_PickSunglassesPrize(bool grant)
{
    std::vector<int32_t> candidates;
    for (int32_t r : PrizeRoster())
        if (Db_UnitHasUnlockSlot(Unit(r), 8) && !Shop_IsHatSlotGranted(r, 8))
            candidates.push_back(r);
    const int32_t r = PickFirst(candidates);
    if (grant && r >= 0)
        Shop_GrantHatSlot(r, 8);
    return r;
}

int32_t Shop_PickSpecialColourPrize(bool grant)
{
    // Stat 167 serves as the won-already flag, so the prize can be won once and needs Steam to be
    // available.
    if (!Net_IsSteamAvailable() || Net_GetStat(167) == 1)
        return -1;
    if (grant)
        Net_AddToStat(167, 1);
    // Any value but -1 counts as a win; the figure for this prize does not depend on it.
    return 1;
}

int32_t Shop_PickHomeMarkPrize(bool grant, int32_t kind)
{
    std::vector<int32_t> candidates;
    std::vector<int32_t> marks = {0, 1, 2, 3};
    if (kind == 2 || kind == 4)
        marks.insert(marks.end(), {4, 5, 7, 8});
    for (int32_t m : marks)
        if (!Shop_IsHomeMarkOwned(m))
            candidates.push_back(m);
    const int32_t m = PickFirst(candidates);
    // Mark 0 is a real prize, so the test has to be >= 0 and not > 0.
    if (grant && m >= 0)
        Shop_AddHomeMark(m);
    return m;
}

// One candidate is one pose of one roster place, packed as r * 12 + pose, so places with more
// locked poses come up more often.
int32_t Shop_PickPosePrize(bool grant)
{
    std::vector<int32_t> candidates;
    for (int32_t r : PrizeRoster()) {
        const int32_t unit = Unit(r);
        if (unit == 0)
            continue;
        // Four units offer poses 1 to 11, the others 1 to 5. Pose 0 is never offered.
        const int last = unit == 20004 || unit == 20016 || unit == 20020 || unit == 20024 ? 11 : 5;
        for (int pose = 1; pose <= last; ++pose)
            if (g_SaveData.PoseUnlocks[r][pose] != savemark::kPose)
                candidates.push_back(r * 12 + pose);
    }
    const int32_t v = PickFirst(candidates);
    if (grant && v >= 0)
        GrantWithPartner(v / 12, [v](int32_t row) { g_SaveData.PoseUnlocks[row][v % 12] = savemark::kPose; });
    return v;
}

// Packs place and colour as r * 8 + colour - 4, so the eight colours 4 to 11 fit in 0 to 7: place
// 10 with colour 7 gives 83, and 83 % 8 + 4 gives back 7.
int32_t Shop_PickHairColourPrize(bool grant)
{
    std::vector<int32_t> candidates;
    for (int32_t r : PrizeRoster()) {
        const int32_t unit = Unit(r);
        if (unit == 0 || In(unit, 10018, 10023))
            continue;
        // Colour 8 is left out for unit 20005.
        for (int colour = 4; colour <= 11; ++colour)
            if (!(colour == 8 && unit == 20005) && g_SaveData.HairColourUnlocks[r][colour] != savemark::kHair)
                candidates.push_back(r * 8 + colour - 4);
    }
    const int32_t v = PickFirst(candidates);
    if (grant && v >= 0)
        GrantWithPartner(v / 8,
                         [v](int32_t row) { g_SaveData.HairColourUnlocks[row][4 + v % 8] = savemark::kHair; });
    return v;
}

int32_t Shop_PickDicePrize(bool grant, int32_t kind)
{
    std::vector<int32_t> dice;
    for (int32_t d = 8; d <= 16; ++d)
        dice.push_back(d);
    // Kinds 2 and 4 add six more dice to the nine that every kind offers.
    if (kind == 2 || kind == 4)
        dice.insert(dice.end(), {17, 18, 19, 20, 22, 23});
    std::vector<int32_t> candidates;
    for (int32_t d : dice)
        if (!Shop_IsDiceOwned(d))
            candidates.push_back(d);
    const int32_t d = PickFirst(candidates);
    if (grant && d >= 0)
        Shop_AddDiceById(d);
    return d;
}

// Never returns -1, so the vorn band cannot be exhausted and a roll that reaches it always ends
// there.
int32_t Shop_GetVornPrize(bool grant, int32_t kind)
{
    int32_t amount = 0;
    switch (kind) {
    case 0: amount = 20; break;
    case 1: amount = 30; break;
    // One roll in a thousand is the jackpot. The random number is drawn whether or not the prize
    // is granted.
    case 2: amount = Shop_CrateRandom() % 1000 == 0 ? 1000 : 15; break;
    case 4: amount = 15; break;
    default: break;
    }
    // The vorn counter stops at 999: the jackpot is what it can hold.
    amount = std::min(amount, kMaxVorns);
    if (grant)
        Game_AddVorns(amount);
    return amount;
}

int32_t Shop_PickUnitCardPrize(bool grant)
{
    std::vector<int32_t> candidates;
    const std::vector<int32_t>& owned = g_SaveData.OwnedCards;
    for (int32_t c = 50; c <= 61; ++c)
        if (std::find(owned.begin(), owned.end(), c) == owned.end())
            candidates.push_back(c);
    const int32_t c = PickFirst(candidates);
    // Without the grant flag nothing below runs, so a trial roll leaves the save and the catalogue
    // alone.
    if (!grant || c < 0)
        return c;
    g_SaveData.OwnedCards.push_back(c);
    // Each card comes with a second one 50 ids higher: card 52 also adds 102. Only the first id is
    // tested for ownership and returned.
    g_SaveData.OwnedCards.push_back(c + 50);
    SObtainedCard* entry = nullptr;
    for (SObtainedCard& e : g_SaveData.ObtainedCards)
        if (e.cardId == c)
            entry = &e;
    // An existing entry is reset instead of doubled.
    if (entry) {
        entry->countdown = 0;
        entry->value = 0;
    } else {
        g_SaveData.ObtainedCards.push_back({c, 0, 0});
    }
    SShopItem fresh;
    Shop_MakeItem(fresh, {c, 0, 0});
    if (SShopItem* record = Shop_FindCatalogueItem(c)) {
        // The catalogue record is rebuilt, but its prices are carried over so that the card keeps
        // them.
        fresh.basePrice = record->basePrice;
        fresh.price = record->price;
        *record = fresh;
    } else {
        g_ShopItems.push_back(fresh);
        // A new record goes in at the end, so the list is sorted again to keep its id order.
        std::sort(g_ShopItems.begin(), g_ShopItems.end(), Shop_CompareItemIds);
    }
    if (g_ShopRowLabelsChanged)
        g_ShopRowLabelsChanged();
    Game_OpenStartingCampaigns();
    return c;
}

// Example for kind 1: a roll of 50 falls in the hair band, 15 to 99. If no hair is left the roll
// becomes 14 and tries the dice, then 4 and the home marks, then -1, which wraps to 99 and starts
// over. Even with grant off, the last prize value and the kind of the opening are overwritten.
int32_t Shop_RollCratePrize(bool grant, int32_t kind)
{
    SCrateBand bands[kCratePrizeTypes];
    Shop_GetCrateBands(bands, kind);
    int v = Shop_CrateRandom() % 100;
    g_CrateLastPrize = -1;
    g_CrateOpening.kind = kind;
    // The bands of a kind do not overlap, so this order does not affect the result.
    static const int kOrder[] = {2, 12, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        if (v >= 100)
            v = 0;
        if (v < 0)
            v = 99;
        int type = 0;
        for (int t : kOrder)
            if (bands[t].start <= v && v < bands[t].end) {
                type = t;
                break;
            }
        if (type == 0)
            return CRATE_PRIZE_NONE;
        int32_t value = -1;
        switch (type) {
        case 2: value = Shop_PickEventHatPrize(grant, 2016); break;
        case 12: value = Shop_PickEventHatPrize(grant, 2017); break;
        case 3: value = Shop_PickChristmasOutfitPrize(grant); break;
        case 4: value = Shop_PickSunglassesPrize(grant); break;
        case 5: value = Shop_PickSpecialColourPrize(grant); break;
        case 6: value = Shop_PickHomeMarkPrize(grant, kind); break;
        case 7: value = Shop_PickPosePrize(grant); break;
        case 8: value = Shop_PickHairColourPrize(grant); break;
        case 9: value = Shop_PickDicePrize(grant, kind); break;
        case 10: value = Shop_GetVornPrize(grant, kind); break;
        default: value = Shop_PickUnitCardPrize(grant); break;
        }
        g_CrateLastPrize = value;
        if (value != -1)
            return type;
        // One below the band's start is the last number of the band beneath it.
        v = bands[type].start - 1;
    }
    return CRATE_PRIZE_NONE;
}

// The prize is granted here, before the first frame is drawn, so closing the opening early does
// not lose it. The price is not taken here.
void Shop_OpenCrate(int32_t kind)
{
    g_CrateOpening.active = true;
    g_CrateOpening.soundPlayed = false;
    g_CrateOpening.phase = 100;
    g_CrateOpening.frame = 0;
    g_CrateOpening.kind = kind;
    g_CrateLastPrize = -1;
    // The type has to be stored before the next call, which reads it together with the value the
    // roll left in g_CrateLastPrize.
    g_CrateOpening.prizeType = Shop_RollCratePrize(true, kind);
    Shop_DressCrateFigure();
    Snd_PlayEffect(17);
}

void Shop_CloseCrate()
{
    if (g_ShopFigureCalls.clear)
        g_ShopFigureCalls.clear(kShopCrateFigure);
    g_CrateOpening.active = false;
}
