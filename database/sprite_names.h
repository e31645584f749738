// File names of a unit's sprites (body, hair and its layers, hat, alpha masks, portraits), the
// frame count rule and the clamps of look values.
#pragma once

#include <cstdint>
#include <string>

#include "database/hair_palettes.h"
#include "database/unit_def.h"
#include "database/unit_look.h"

// 12 poses for units 20004, 20016, 20020 and 20024, 6 for every other unit.
int32_t Db_GetUnitFrameCount(const int32_t& unitId);

std::string Db_GetBodyFolder(const SUnitDef& unit);
std::string Db_GetHairFolder(const SUnitDef& unit);
std::string Db_GetHatFolder(const SUnitDef& unit);
std::string Db_GetAlphaMaskFolder(const SUnitDef& unit);

// Names without folder and extension. An outfit beyond the unit's lists reads outfit 0 and a
// look value beyond a list reads its first stem, so a bad look never reads outside the lists.
std::string Db_GetBodySpriteName(const UnitTableEntry& unit, int32_t pose, int32_t outfit,
                                 int32_t colourVariant);
// Empty for hat -1 (no hat has no file).
std::string Db_GetHatSpriteName(const UnitTableEntry& unit, int32_t pose, const SUnitLook& look);
std::string Db_GetAlphaMaskSpriteName(const UnitTableEntry& unit, int32_t pose, int32_t outfit,
                                      int32_t maskNumber);
// The hair sprites: the base sprite (its colour part by the entry's layer mode) and the three
// tint layers, for the look's hair colour, hat and outfit.
std::string Db_GetHairSpriteName(const UnitTableEntry& unit, int32_t pose, const SUnitLook& look,
                                 const SHairPaletteEntry& entry);
std::string Db_GetHairSLayerName(const UnitTableEntry& unit, int32_t pose, const SUnitLook& look,
                                 const SHairPaletteEntry& entry);
std::string Db_GetHairHLayerName(const UnitTableEntry& unit, int32_t pose, const SUnitLook& look,
                                 const SHairPaletteEntry& entry);
std::string Db_GetHairMLayerName(const UnitTableEntry& unit, int32_t pose, const SUnitLook& look,
                                 const SHairPaletteEntry& entry);

// Portraits of the story scenes: the folder and name of portrait variant v at pose p. Special ids
// 31002, 31004 and 31009 need no unit record (pass null); false when the unit has no portrait files.
bool Db_GetUnitPortraitPath(int32_t unitId, const SUnitDef* unit, int32_t variant, int32_t pose,
                            std::string& folder, std::string& name);
// The body-only set of the campaign select screen: pose 0 to 5 of colour variant 0.
std::string Db_GetSimpleSetSpriteName(const SUnitDef& unit, int32_t pose);

// Clamps correcting one look value in place.
void Db_ClampLookColour(int32_t& colourVariant);   // 0..22, else 0
void Db_ClampLookHairColour(int32_t& hairColour);  // -1..11, else -1
void Db_ClampLookHat(int32_t& hat);                // -1..20, else -1
// 0..frame count - 1, else 0; returns the frame count.
int32_t Db_ClampLookPose(int32_t unitId, int32_t& pose);
