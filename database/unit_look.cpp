/*
 * Builds and compares unit looks, converts them to and from a packed byte form, and lists the
 * figures that stand for a unit. Packing and unpacking rely on the same field order and offsets,
 * so a change to one must be made in the other.
 */
#include "database/unit_look.h"

#include <cstddef>

#include "engine/byte_order.h"

SUnitLook Match_InitUnitLook(int32_t colourVariant, int32_t hairColour, int32_t hat, int32_t extraValue,
                             int32_t pose)
{
    return SUnitLook{colourVariant, hairColour, hat, extraValue, pose};
}

SUnitLookEntry Match_InitUnitLookEntry(int32_t unitId, int32_t colourVariant, int32_t hairColour, int32_t hat,
                                       int32_t extraValue, int32_t pose)
{
    return SUnitLookEntry{unitId, Match_InitUnitLook(colourVariant, hairColour, hat, extraValue, pose)};
}

bool Match_UnitLookEquals(const SUnitLook& a, const SUnitLook& b)
{
    return a == b;
}

bool Match_UnitLookDiffers(const SUnitLook& a, const SUnitLook& b)
{
    return !(a == b);
}

SPackedUnitLook Match_PackUnitLook(const SUnitLook& look)
{
    SPackedUnitLook out{};
    const int32_t fields[5] = {look.colourVariant, look.hairColour, look.hat, look.extraValue, look.pose};
    // Each field takes two bytes, so the pose lies at bytes 8 and 9. A hat of -1 survives the
    // round trip because unpacking is signed, but 40000 would come back as -25536.
    for (int i = 0; i < 5; ++i)
        Match_PutLe16(&out[size_t(2 * i)], fields[i]);
    return out;
}

SUnitLook Match_UnpackUnitLook(const SPackedUnitLook& bytes)
{
    SUnitLook look;
    look.colourVariant = Match_GetLeS16(&bytes[0]);
    look.hairColour = Match_GetLeS16(&bytes[2]);
    look.hat = Match_GetLeS16(&bytes[4]);
    look.extraValue = Match_GetLeS16(&bytes[6]);
    look.pose = Match_GetLeS16(&bytes[8]);
    return look;
}

SPackedUnitLook Match_InitPackedUnitLook()
{
    // No hair colour, no hat, and pose 12, which is one past the last pose slot (11) and must not
    // be used as an index.
    return Match_PackUnitLook(Match_InitUnitLook(0, -1, -1, 0, 12));
}

std::vector<SUnitLookEntry> Match_MakeUnitLookList(int32_t unitId, const SUnitLook& look,
                                                   const SUnitLook& partnerLook)
{
    // The unit's own look comes first. Unit 20018 gives two entries, itself and 20017 in the
    // partner look; for units other than 20018 and 20034 the partner look is ignored.
    std::vector<SUnitLookEntry> list{{unitId, look}};
    if (unitId == 20018)
        list.push_back({20017, partnerLook});
    else if (unitId == 20034)
        list.push_back({20035, partnerLook});
    return list;
}
