// Alternate outfits.
#include "database/outfits.h"

#include <algorithm>


OutfitTable g_UnitOutfits;
OutfitTable g_OutfitColourVariants;
OutfitTable g_OutfitHats;

namespace {

// A key without an entry counts as an empty list. Using find keeps the lookup from adding entries
// to the table.
bool Contains(const OutfitTable& table, int32_t key, int32_t value)
{
    auto it = table.find(key);
    if (it == table.end()) {
        return false;
    }
    return std::find(it->second.begin(), it->second.end(), value) != it->second.end();
}

} // namespace

// Assigns whole tables, so a repeated call replaces the contents and does not append to them.
void Db_BuildOutfitTables()
{
    g_UnitOutfits = {
        {100, {4}},   {101, {1, 2}}, {102, {3, 4}}, {105, {1, 2}},   {106, {3, 4}},
        {110, {2}},   {111, {3}},    {20011, {3}},  {20027, {3}},    {30002, {3}},
    };
    // Outfit 3 has no entry here or in the hat table, so it goes only with colour variant 0 and
    // with hat -1.
    g_OutfitColourVariants = {
        {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 15}},
        {2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 11}},
        {4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12}},
    };
    g_OutfitHats = {
        {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 18, 11, 19}},
        {2, {8, 7}},
        {4, {8, 7}},
    };
}

// Unit 101 lists two outfits and gives 2, or 3 with the normal one; an unlisted unit gives 0 or 1.
int32_t Db_GetOutfitCount(int32_t unitId, bool countNormal)
{
    auto it = g_UnitOutfits.find(unitId);
    int32_t count = it == g_UnitOutfits.end() ? 0 : static_cast<int32_t>(it->second.size());
    return count + (countNormal ? 1 : 0);
}

// Outfit 0 passes for any id, even one that has no entry.
bool Db_UnitHasOutfit(int32_t unitId, int32_t outfit)
{
    return outfit == 0 || Contains(g_UnitOutfits, unitId, outfit);
}

bool Db_IsColourAllowedWithOutfit(int32_t colourVariant, int32_t outfit)
{
    if (outfit == 0 || colourVariant == 0) {
        return true;
    }
    return Contains(g_OutfitColourVariants, outfit, colourVariant);
}

bool Db_IsHatAllowedWithOutfit(const SHatOutfitQuery& query)
{
    // Tested first, so unit 0 is refused even with outfit 0 or hat -1.
    if (query.unitId == 0) {
        return false;
    }
    if (query.outfit == 0 || query.hat == -1) {
        return true;
    }
    // Outfit 1 lists hat 19 for all its wearers, and this test narrows it to unit 101: unit 105 in
    // outfit 1 is refused. In outfit 0 the hat has already passed above.
    if (query.hat == 19 && query.unitId != 101) {
        return false;
    }
    return Contains(g_OutfitHats, query.outfit, query.hat);
}

// Only slots 7, 8 and 20 depend on the unit. Any other number gives true without a range check, so
// the caller keeps the slot within 0 to 20.
bool Db_UnitHasUnlockSlot(int32_t unitId, int32_t slot)
{
    if (unitId == 0) {
        return false;
    }
    if (slot == 7 || slot == 8) {
        return unitId != 20017 && unitId != 20035;
    }
    if (slot == 20) {
        return unitId == 20022;
    }
    return true;
}
