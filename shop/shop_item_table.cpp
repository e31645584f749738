// The shop's fixed item table: which ids exist, their tabs, currencies, list prices and units, and
// the picture or figure each one shows.
#include <string>

#include "database/roster.h"
#include "database/unit_def.h"
#include "engine/graphics/texture.h"
#include "shop/shop_catalogue.h"
#include "shop/shop_item_preview.h"

// Keyed by item id and filled by Shop_BuildItemImages; an id without an entry has no picture or
// figure. SShopItemImage::Load hands its own address to the figure calls as the key, so a loaded
// entry must stay in place until Release. A std::map keeps its entries' addresses when others are
// added.
std::map<int32_t, SShopItemImage> g_ShopItemImages;

namespace {

// Both ends count: In(1003, 1000, 1003) is true. The id ranges below rely on this.
bool In(int32_t v, int32_t lo, int32_t hi)
{
    return v >= lo && v <= hi;
}

// A result of 0 is taken below as no unit for that index.
int32_t RosterUnit(int32_t rosterIndex)
{
    return Text_GetUnitIdForRosterIndex(rosterIndex);
}

// Units that have a hair-colour row of their own in the shop.
bool HasHairItems(int32_t unit, bool upperColours)
{
    // These units get no hair entries at all, while 20035 gets them in the upper colours alone,
    // ids 7416..7631, because Shop_BuildItemImages passes true for that range.
    if (unit == 0 || In(unit, 10018, 10023) || unit == 20017 || unit == 30001)
        return false;
    return upperColours || unit != 20035;
}

} // namespace

// The id's offset in its range picks the unit: 5202 gives kWinterHats[2], 20005, and 5313 gives
// kWinterHats2[2], 106. The arrays must hold as many units as their ranges have ids, 5 and 9, or
// the lookup reads past the end. From 5330 on the offset is a roster index. Ids outside these
// ranges give 0.
int32_t Shop_GetItemUnitId(int32_t id)
{
    static const int32_t kWinterHats[] = {104, 20023, 20005, 20019, 20018};
    static const int32_t kWinterHats2[] = {20007, 10023, 106, 103, 20008, 102, 20001, 111, 20000};
    if (In(id, 5200, 5204))
        return kWinterHats[id - 5200];
    if (In(id, 5311, 5319))
        return kWinterHats2[id - 5311];
    if (In(id, 5330, 5383))
        return RosterUnit(id - 5330);
    return 0;
}

// 1000..1003 become 4..7; -1 marks an id that is no die.
int32_t Shop_GetDiceIdForItem(int32_t id)
{
    return In(id, 1000, 1003) ? id - 996 : -1;
}

// 200..208 run straight on to indices 2..10; the later ids follow no rule and are listed one by
// one. The indices are not the numbers in the picture names: item 209 has index 17 but shows
// field_12.
int32_t Shop_GetFieldIndexForItem(int32_t id)
{
    if (In(id, 200, 208))
        return id - 198;
    switch (id) {
    case 209: return 17;
    case 210: return 18;
    case 211: return 20;
    case 212: return 22;
    case 213: return 23;
    case 214: return 24;
    case 216: return 27;
    case 217: return 28;
    case 400: return 12;
    case 401: return 14;
    case 402: return 19;
    case 403: return 21;
    default: return 0;
    }
}

// Roster index 35 is missing from four of the per-unit rows: 2035, 4235, 5135 and 6017.
// Shop_FindShopItem asks this for ids above 999 alone, so 215 and 217, absent here, still get a
// record there.
bool Shop_IsKnownItemId(int32_t id)
{
    if (id == 11 || id == 12 || In(id, 15, 18) || In(id, 50, 61) || In(id, 80, 85) || In(id, 100, 108))
        return true;
    if (In(id, 200, 214) || id == 216 || In(id, 400, 403) || (In(id, 800, 811) && id != 808))
        return true;
    if (In(id, 1000, 1003) || (In(id, 2000, 2052) && id != 2035))
        return true;
    if (id == 3000 || id == 3001 || id == 3100 || id == 3200 || id == 4000)
        return true;
    if (In(id, 4100, 4132) || (In(id, 4200, 4247) && id != 4235))
        return true;
    if (id == 5000 || id == 5010 || id == 5011 || (In(id, 5100, 5149) && id != 5133 && id != 5135))
        return true;
    if (In(id, 5200, 5204) || In(id, 5300, 5319) || In(id, 5330, 5383) || In(id, 5385, 5391))
        return true;
    if ((In(id, 6000, 6034) && id != 6017) || In(id, 7000, 7003))
        return true;
    // Two blocks of 216 ids, 4 hair colours for each of 54 roster indices; 7316..7415 between them
    // belong to neither.
    return In(id, 7100, 7315) || In(id, 7416, 7631);
}

// Single ids are looked up first, then the ranges; an id that matches neither costs 99999. The
// amount says nothing of its currency, which Shop_AssignItemCategories sets: crate 7001 costs 50
// in currency 1.
int32_t Shop_GetItemBasePrice(int32_t id)
{
    switch (id) {
    case 11: return 180;
    case 12: return 240;
    case 15: return 280;
    case 16: return 320;
    case 17: return 580;
    case 18: return 1080;
    case 100: case 102: case 104: return 0;
    case 101: return 3000;
    case 103: return 4500;
    case 105: return 6500;
    case 106: return 20000;
    case 107: return 30000;
    case 108: return 40000;
    case 209: case 210: return 10000;
    case 211: return 15000;
    case 212: case 213: return 20000;
    case 214: return 25000;
    case 216: return 30000;
    case 400: case 401: case 403: return 20000;
    case 402: return 50000;
    case 3000: return 10000;
    case 3001: return 20000;
    case 3100: return 40000;
    case 3200: return 60000;
    case 4000: return 20000;
    case 5000: return 5000;
    case 5010: return 300;
    case 5011: return 3000;
    case 5300: return 99999;
    case 5385: case 5386: return 1;
    case 7000: return 40;
    case 7001: return 50;
    case 7002: return 30;
    case 7003: return 100;
    default: break;
    }
    if (In(id, 50, 61)) {
        // 61 has to be taken out before the pattern: (61 - 50) % 3 is 2, which would price it at
        // 800. The pattern gives 1200 to 50, 53, 56 and 59.
        if (id == 61)
            return 1500;
        return (id - 50) % 3 == 0 ? 1200 : 800;
    }
    if (In(id, 80, 85))
        return id <= 82 ? 500 : 750;
    if (In(id, 200, 208))
        return 3500;
    if (In(id, 800, 811))
        return 0;
    if (In(id, 1000, 1003))
        return 2000;
    // Three price levels: 2000, 2003, 2006 and 2009 cost 1500, 2011 and 2015..2017 cost 15000, and
    // the rest up to 2017, such as 2001 or 2012, cost 7000.
    if (In(id, 2000, 2017)) {
        if (id == 2000 || id == 2003 || id == 2006 || id == 2009)
            return 1500;
        if (id == 2011 || id >= 2015)
            return 15000;
        return 7000;
    }
    if (In(id, 2018, 2052))
        return 1000;
    if (In(id, 4100, 4132))
        return 20;
    if (In(id, 4200, 4247))
        return id <= 4240 ? 50 : 100;
    if (In(id, 5100, 5149))
        return 50;
    if (In(id, 5200, 5204) || In(id, 5311, 5319))
        return 100;
    if (In(id, 5301, 5305) || In(id, 5387, 5391))
        return 25000;
    if (In(id, 5306, 5310))
        return 200;
    if (In(id, 5330, 5383))
        return 1;
    if (In(id, 6000, 6034))
        return 0;
    if (In(id, 7100, 7315) || In(id, 7416, 7631))
        return 75;
    return 99999;
}

// Works from the id alone, clearing the old tabs, currency and units first so that a reused record
// keeps none of them. The first matching branch wins. An id that matches none is left with the
// all-items tab and currency 0.
void Shop_AssignItemCategories(SShopItem& item)
{
    const int32_t id = item.id;
    item.currency = 0;
    item.summaryUnitId = 0;
    item.unitId = 0;
    item.categories.clear();
    // Returning before the push below leaves the home tiles without any tab, even the one for all
    // items.
    if (In(id, 800, 811))
        return; // the home tiles: their settings come with the item
    std::vector<int32_t>& c = item.categories;
    c.push_back(SHOP_CATEGORY_ALL);
    auto add = [&c](std::initializer_list<int32_t> more) { c.insert(c.end(), more); };
    if (id == 11 || id == 12 || In(id, 15, 18) || In(id, 80, 85)) {
        add({1});
    } else if (In(id, 50, 61)) {
        add({1, 2});
        // Three blocks of ids share out the roster for the summary: 50..61 give indices 0..11,
        // 101..108 without the discounts give 12..17, and 6000..6035 give 18..53.
        item.summaryUnitId = RosterUnit(id - 50);
    } else if (id == 100 || id == 102 || id == 104) {
        add({8});
    } else if (In(id, 101, 108)) {
        // 102 and 104 were caught by the branch above, so the zeros in their places are never
        // used. With this branch first, those discounts would get the unit at roster index 0.
        static const int kRoster[] = {12, 0, 13, 0, 14, 15, 16, 17};
        add({1, 2});
        item.summaryUnitId = RosterUnit(kRoster[id - 101]);
    } else if (In(id, 200, 217) || In(id, 400, 403)) {
        add({4});
    } else if (In(id, 1000, 1003) || id == 3000 || id == 3001 || id == 3100 || id == 3200 || id == 5300) {
        add({8});
    } else if (In(id, 2000, 2052)) {
        // No tab is added, so the list holds SHOP_CATEGORY_ALL alone.
        item.unitId = RosterUnit(id - 2000);
    } else if (id == 4000) {
        add({5, 8});
    } else if (In(id, 4100, 4247)) {
        add({5});
        item.currency = 2;
        // Both rows start again at roster index 0: 4103 and 4203 are for the same unit.
        item.unitId = RosterUnit(id < 4200 ? id - 4100 : id - 4200);
        item.skipUnitCheck = true;
    } else if (id == 5000) {
        add({6, 8});
    } else if (id == 5010 || id == 5011) {
        add({6});
    } else if (In(id, 5100, 5149)) {
        add({6});
        item.currency = 4;
        item.unitId = RosterUnit(id - 5100);
        item.skipUnitCheck = true;
    } else if (In(id, 5200, 5204) || In(id, 5311, 5319)) {
        add({6});
        item.currency = 4;
        item.unitId = Shop_GetItemUnitId(id);
        item.skipUnitCheck = true;
    } else if (In(id, 5301, 5305) || In(id, 5387, 5391)) {
        add({10});
    } else if (In(id, 5306, 5310)) {
        add({6, 10});
        item.currency = 4;
    } else if (In(id, 5330, 5383)) {
        add({7});
        item.currency = 5;
        item.unitId = Shop_GetItemUnitId(id);
        item.summaryUnitId = item.unitId;
        item.skipUnitCheck = true;
    } else if (id == 5385 || id == 5386) {
        add({7, 8});
        item.currency = 5;
    } else if (In(id, 6000, 6035)) {
        if (id == 6002 || id == 6009 || id == 6012 || id == 6015)
            add({2});
        else
            add({1, 2});
        item.currency = -1;
        item.summaryUnitId = RosterUnit(id - 5982);
    } else if (In(id, 7000, 7003)) {
        add({3});
        item.currency = 1;
    } else if (In(id, 7100, 7315) || In(id, 7416, 7631)) {
        add({3});
        item.currency = 1;
        // Four ids in a row share a unit, one per colour: 7106 gives (7106 - 7100) / 4 = 1, and
        // 7315 ends at index 53.
        item.unitId = RosterUnit(id <= 7315 ? (id - 7100) / 4 : (id - 7416) / 4);
    }
}

// Does its work once until Release. The flag is set even when the picture is missing or no figure
// call is installed, so a failed load is not tried again on the next call.
void SShopItemImage::Load()
{
    if (loaded)
        return;
    if (kind == 0) {
        // A missing picture leaves the cell's window empty.
        STextureLoadOptions options(path);
        options.destroyOnFailure = true;
        texture = CTexture::LoadFromArchive(options);
    } else if (kind == 1 && g_ShopFigureCalls.loadItemFigure) {
        // The entry's address is the key that Release passes again to give the figure up.
        g_ShopFigureCalls.loadItemFigure(this, GetLooks());
    }
    loaded = true;
}

// A second call does nothing, as the texture pointer is null and the flag false by then. The flag
// must be tested before it is reset, or the figure would never be released.
void SShopItemImage::Release()
{
    if (texture)
        texture->Release();
    texture = nullptr;
    if (kind == 1 && loaded && g_ShopFigureCalls.releaseItemFigure)
        g_ShopFigureCalls.releaseItemFigure(this);
    loaded = false;
}

// The entry's one look fills both look arguments. A picture entry gives an empty list.
std::vector<SUnitLookEntry> SShopItemImage::GetLooks() const
{
    return kind == 1 ? Match_MakeUnitLookList(unitId, look, look) : std::vector<SUnitLookEntry>();
}

// Settles what the items show without loading anything. g_UnitDefs must be filled before, because
// a unit without a definition gets no key, and its keyed pictures then get no entry. Running it
// again rewrites the same entries and leaves their loaded state alone.
void Shop_BuildItemImages()
{
    std::map<int32_t, std::string> keys;
    for (int r = 0; r < kRosterSize; ++r) {
        const int32_t unit = RosterUnit(r);
        if (unit == 0 || unit == 20017 || unit == 30001 || !g_UnitDefs.count(unit))
            continue;
        // 20018 goes by tm in the file names in place of its definition's key.
        keys[r] = unit == 20018 ? "tm" : g_UnitDefs.at(unit).key;
    }
    auto picture = [](int32_t id, const std::string& name) {
        SShopItemImage& image = g_ShopItemImages[id];
        image.kind = 0;
        image.path = "shop/" + name;
    };
    // The count test matters: indexing a missing key would add an empty one and make a name
    // without its unit. With the key abc and the suffix _cp, the path becomes shop/c_abc_cp.
    auto keyed = [&](int32_t id, int32_t r, const std::string& prefix, const std::string& suffix) {
        if (keys.count(r))
            picture(id, prefix + keys[r] + suffix);
    };
    auto figure = [](int32_t id, int32_t unit, SUnitLook look) {
        SShopItemImage& image = g_ShopItemImages[id];
        image.kind = 1;
        image.unitId = unit;
        image.look = look;
    };
    // Pads to two digits: 9 gives 09, while 12 stays 12.
    auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    picture(11, "cardpack_01");
    picture(12, "cardpack_02");
    picture(15, "cardpack_dlc_01");
    picture(16, "cardpack_dlc_02");
    picture(17, "cardpack_ccp_01");
    picture(18, "cardpack_ccp_02");
    for (int32_t id = 50; id <= 61; ++id)
        keyed(id, id - 50, "c_", "");
    static const char* kGuests[] = {"c_chicken", "c_ball", "c_seagull", "c_master", "c_brobo", "c_castle"};
    for (int k = 0; k < 6; ++k)
        picture(80 + k, kGuests[k]);
    picture(100, "disc_10");
    picture(102, "disc_20");
    picture(104, "disc_30");
    // 200 shows field_01 and 208 shows field_09, one less than the index from
    // Shop_GetFieldIndexForItem.
    for (int32_t id = 200; id <= 208; ++id)
        picture(id, "field_" + two(id - 199));
    static const std::pair<int32_t, int> kFields[] = {{209, 12}, {210, 13}, {211, 15}, {400, 10}, {401, 11},
                                                      {402, 14}, {403, 16}, {212, 17}, {213, 18}, {214, 19},
                                                      {215, 20}, {216, 21}, {217, 22}};
    for (const auto& field : kFields)
        picture(field.first, "field_" + two(field.second));
    // The null keeps place 8 for 808, which is not an item; without it the last three names would
    // each move down an id.
    static const char* kHome[] = {"m_cards", "m_characters", "m_challenges", "m_fields", "m_halloween", "m_xmas",
                                  "m_pigformation", "m_misc", nullptr, "m_pets", "m_arcade", "m_all"};
    for (int k = 0; k < 12; ++k)
        if (kHome[k])
            picture(800 + k, kHome[k]);
    static const char* kDice[] = {"dice_zib_01", "dice_pellira_01", "dice_odile_01", "dice_toren_01"};
    for (int k = 0; k < 4; ++k)
        picture(1000 + k, kDice[k]);
    for (int32_t id = 2000; id <= 2052; ++id)
        if (id != 2035)
            keyed(id, id - 2000, "c_", "_cp");
    picture(3000, "cp_teal");
    picture(3001, "cp_purple");
    picture(3100, "cp_silver");
    picture(3200, "cp_redblue");
    picture(4000, "cp_halloween");
    for (int32_t id = 4100; id <= 4132; ++id)
        keyed(id, id - 4100, "c_", "_ha");
    for (int32_t id = 4200; id <= 4247; ++id)
        if (id != 4235)
            keyed(id, id - 4200, "c_", "_ha17");
    picture(5000, "cp_xmas");
    picture(5010, "currency_xm_candy_01");
    picture(5011, "currency_xm_candy_10");
    for (int32_t id = 5100; id <= 5149; ++id)
        if (id != 5133 && id != 5135)
            keyed(id, id - 5100, "c_", "_xm");
    picture(5300, "cp_bombo");
    for (int32_t id = 5301; id <= 5310; ++id)
        picture(id, "cp_pet");
    for (int32_t id = 5387; id <= 5391; ++id)
        picture(id, "cp_pet");
    for (int32_t id = 6000; id <= 6035; ++id)
        if (id != 6017)
            keyed(id, id - 5982, "c_", "");
    // The 0 is part of the text, so the naming holds for a single digit: 7002 gives crate_02.
    for (int32_t id = 7000; id <= 7003; ++id)
        picture(id, "crate_0" + std::to_string(id - 7000));
    picture(5385, "conv_pig_vorn");
    picture(5386, "conv_pig_star");

    // 5204 is for unit 20018, the one in this row that takes 13 instead of 12.
    for (int32_t id = 5200; id <= 5204; ++id)
        figure(id, Shop_GetItemUnitId(id), {0, -1, id == 5204 ? 13 : 12, 0, 3});
    for (int32_t id = 5311; id <= 5319; ++id)
        figure(id, Shop_GetItemUnitId(id), {0, -1, 12, 0, 3});
    // The quotient picks the unit and the remainder the colour: 7106 is roster index 1 with colour
    // 4 + 2 = 6. The next block counts from 8, so the two cover 4..7 and 8..11 without overlap.
    for (int32_t id = 7100; id <= 7315; ++id) {
        const int32_t unit = RosterUnit((id - 7100) / 4);
        if (HasHairItems(unit, false))
            figure(id, unit, {0, 4 + (id - 7100) % 4, -1, 0, 3});
    }
    for (int32_t id = 7416; id <= 7631; ++id) {
        const int32_t unit = RosterUnit((id - 7416) / 4);
        if (HasHairItems(unit, true))
            figure(id, unit, {0, 8 + (id - 7416) % 4, -1, 0, 3});
    }
    // Unit 102 and units 20032..20035 get no entry although Shop_IsKnownItemId accepts the whole
    // range, so a lookup in g_ShopItemImages must allow for a missing one.
    for (int32_t id = 5330; id <= 5383; ++id) {
        const int32_t unit = RosterUnit(id - 5330);
        if (unit != 102 && !In(unit, 20032, 20035))
            figure(id, unit, {0, -1, 18, 0, 0});
    }
}
