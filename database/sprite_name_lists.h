// The sprite name stems of a unit record: per alternate outfit, one stem per look value.
#pragma once

#include <cstdint>

#include "database/unit_def.h"

// Stems per outfit list.
constexpr int32_t kBodyStemCount = 23;
constexpr int32_t kHairStemCount = 12;
constexpr int32_t kHatStemCount = 21;
constexpr int32_t kAlphaMaskStemCount = 16;

// Rebuilds the four name lists of a record whose key is set, for the given unit id: one inner list
// for a unit without alternate outfits, five (outfits 0 to 4) otherwise. Needs the outfit tables.
void Db_BuildSpriteNameLists(SUnitDef& record, int32_t unitId);

// The outfit part of a unit's sprite names: "_0" and the outfit for units 101 and 105 (every
// outfit), or for an alternate outfit the unit has; empty otherwise.
const char* Db_GetOutfitNamePart(int32_t unitId, int32_t outfit);
