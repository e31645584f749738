/*
 * Tests one part of a look at a time against a unit id, with no state kept between calls. Outfits
 * are looked up through Db_UnitHasOutfit, while hair, hats and colours follow fixed id ranges
 * whose bounds are inclusive. The pose is not tested.
 */
#include "database/unit_look_rules.h"

#include "database/outfits.h"

namespace {

bool InRange(int32_t v, int32_t lo, int32_t hi)
{
    return v >= lo && v <= hi;
}

} // namespace

bool Game_IsLookOutfitValid(int32_t unit, const SUnitLook& look)
{
    return Db_UnitHasOutfit(unit, look.extraValue);
}

bool Game_IsLookHairColourValid(int32_t unit, const SUnitLook& look)
{
    // Units 10000 to 10002 and 10015 to 10017 fail for every hair colour, even -1.
    return InRange(look.hairColour, -1, 11) && !InRange(unit, 10000, 10002) && !InRange(unit, 10015, 10017);
}

bool Game_IsLookHatValid(int32_t unit, int32_t colourVariant, int32_t hat)
{
    if (hat == 0 && unit == 20015)
        return false;
    if (hat == 6 && (InRange(unit, 20015, 20034) || unit == 30001))
        return false;
    if (hat == 10 && InRange(unit, 20030, 20034))
        return false;
    if (hat == 11 && unit == 0)
        return false;
    // Variant 15 bars hats 16 and 17 for every unit, so 20005, 20019 and 20021 lose hat 17 in it
    // too.
    if (colourVariant == 15) {
        if (hat == 16 || hat == 17)
            return false;
    } else if (hat == 17 && unit != 20005 && unit != 20019 && unit != 20021) {
        return false;
    }
    if (hat == 18 && InRange(unit, 20032, 20034))
        return false;
    return InRange(hat, -1, 20);
}

bool Game_IsLookColourValid(int32_t unit, int32_t v)
{
    if (!InRange(v, 0, 18))
        return false;
    if ((v == 9 || v == 13 || v == 14 || v == 16) && unit != 107)
        return false;
    if (v == 10 && (InRange(unit, 10000, 10002) || InRange(unit, 10015, 10023)))
        return false;
    if (v == 15 && (unit == 20015 || InRange(unit, 20032, 20034)))
        return false;
    // Mirror of the rule for 10: unit 10016 may take 17 but not 10, unit 20000 the reverse.
    if (v == 17 && !(InRange(unit, 10000, 10002) || InRange(unit, 10015, 10023)))
        return false;
    if (v == 18 && !(unit == 102 || unit == 110 || unit == 111 || unit == 20012))
        return false;
    return true;
}
