// Hair colour palettes: per hair colour 0 to 11, whether a unit's hair sprite carries its own
// colours or is built from tinted layers, which layer sprites to use and the tint colours.
#pragma once

#include <cstdint>
#include <map>

struct SHairPaletteEntry {
    int32_t layerMode = 0;         // 0 own colours; 1 base + shade + highlight; 2 as 1 plus mix
    int32_t baseSpriteNumber = 0;  // -1 in untinted entries
    int32_t sLayerNumber = 0;
    int32_t hLayerNumber = 0;
    int32_t mLayerNumber = 0;      // -1: no mix layer
    uint32_t baseColour = 0;       // ARGB
    uint32_t secondColour = 0;
    uint32_t shadowColour = 0;
    uint32_t addColour = 0;

    bool operator==(const SHairPaletteEntry&) const = default;
};

// Hair colour index to its entry; the caller owns it.
using HairPalette = std::map<int32_t, SHairPaletteEntry>;

// The palette of a unit for a look's alternate outfit (only whether it is 0 matters). Units
// without a palette of their own get an empty one.
HairPalette Db_BuildHairPalette(int32_t unitId, int32_t outfit);

// The entry of a hair colour, or the all-zero entry when the palette lacks it (-1 included).
SHairPaletteEntry Db_GetHairPaletteEntry(const HairPalette& palette, int32_t hairColour);
