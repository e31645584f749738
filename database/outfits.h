// Alternate outfits: which units have which outfits, which colour variants and hats go with an
// outfit, and which hat slots a unit has (which outfits are unlocked: shell/outfit_unlocks.h).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

using OutfitTable = std::map<int32_t, std::vector<int32_t>>;

// Unit id to its alternate outfits (1 to 4).
extern OutfitTable g_UnitOutfits;
// Outfit to the colour variants that may be worn with it.
extern OutfitTable g_OutfitColourVariants;
// Outfit to the hats that may be worn with it.
extern OutfitTable g_OutfitHats;

// Fills the three tables; runs once before the unit table is built.
void Db_BuildOutfitTables();

// The number of alternate outfits listed for the unit, plus 1 when the normal outfit counts too.
int32_t Db_GetOutfitCount(int32_t unitId, bool countNormal);

// Outfit 0, or an outfit listed for the unit (no unlock test).
bool Db_UnitHasOutfit(int32_t unitId, int32_t outfit);

bool Db_IsColourAllowedWithOutfit(int32_t colourVariant, int32_t outfit);

struct SHatOutfitQuery {
    int32_t unitId;
    int32_t hat;
    int32_t outfit;
};
bool Db_IsHatAllowedWithOutfit(const SHatOutfitQuery& query);

// Whether the unit has the hat unlock slot (0 to 20) in its save record.
bool Db_UnitHasUnlockSlot(int32_t unitId, int32_t slot);
