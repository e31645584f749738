// How a unit is dressed: colour variant, hair colour, hat, the extra value (the alternate outfit,
// 0 the normal one, 1 to 4 the others) and the pose; the 10-byte form looks travel in between
// machines, and the look lists of a unit with a partner form.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct SUnitLook {
    int32_t colourVariant = 0;
    int32_t hairColour = -1; // -1: the unit's own hair
    int32_t hat = -1;        // -1: no hat
    int32_t extraValue = 0;  // alternate outfit
    int32_t pose = 0;

    bool operator==(const SUnitLook&) const = default;
};

// A unit id with a look.
struct SUnitLookEntry {
    int32_t unitId = 0;
    SUnitLook look;
};

// The five fields as signed 16-bit little-endian values at offsets 0, 2, 4, 6 and 8.
constexpr int kPackedUnitLookBytes = 10;
using SPackedUnitLook = std::array<uint8_t, kPackedUnitLookBytes>;

SUnitLook Match_InitUnitLook(int32_t colourVariant, int32_t hairColour, int32_t hat, int32_t extraValue,
                             int32_t pose);
SUnitLookEntry Match_InitUnitLookEntry(int32_t unitId, int32_t colourVariant, int32_t hairColour, int32_t hat,
                                       int32_t extraValue, int32_t pose);
bool Match_UnitLookEquals(const SUnitLook& a, const SUnitLook& b);
bool Match_UnitLookDiffers(const SUnitLook& a, const SUnitLook& b);

// Each field truncated to 16 bits.
SPackedUnitLook Match_PackUnitLook(const SUnitLook& look);
// Each field sign-extended. The values are not checked here: whoever shows the look checks it
// against the unit (the unit graphics loaders do).
SUnitLook Match_UnpackUnitLook(const SPackedUnitLook& bytes);
// The packed look of a free seat: 0, -1, -1, 0, 12.
SPackedUnitLook Match_InitPackedUnitLook();

// (unit, look); units with a partner form add the partner's entry: 20018 adds (20017, partner
// look), 20034 adds (20035, partner look).
std::vector<SUnitLookEntry> Match_MakeUnitLookList(int32_t unitId, const SUnitLook& look,
                                                   const SUnitLook& partnerLook);
