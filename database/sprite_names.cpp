// Sprite file names and look clamps.
#include "database/sprite_names.h"

#include <cstdio>
#include <vector>

#include "database/sprite_name_lists.h"

namespace {

// Pads to two digits, 7 to "07" and 12 to "12"; longer numbers are not cut.
std::string TwoDigits(int32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "%02d", static_cast<int>(value));
    return buffer;
}

// The stem of a list for an outfit and look value, reading outfit 0 and value 0 when either is
// beyond the lists.
const std::string& Stem(const std::vector<std::vector<std::string>>& lists, int32_t outfit,
                        int32_t value)
{
    // Static because the function returns a reference, which has to outlive the call.
    static const std::string kNone;
    if (lists.empty()) {
        return kNone;
    }
    // The two fallbacks are separate: an unknown outfit still uses the given value, within the
    // list of outfit 0.
    const auto& stems = (outfit >= 0 && static_cast<size_t>(outfit) < lists.size())
                            ? lists[static_cast<size_t>(outfit)]
                            : lists[0];
    if (stems.empty()) {
        return kNone;
    }
    return (value >= 0 && static_cast<size_t>(value) < stems.size()) ? stems[static_cast<size_t>(value)]
                                                                      : stems[0];
}

// The key and the part shared by the hair base and its layers.
std::string HairPrefix(const UnitTableEntry& unit, const SUnitLook& look)
{
    std::string prefix = unit.second.key;
    // With hat 17 this unit's hair comes from separately named files; the base and all three
    // layers pass through here, so they switch together.
    if (unit.first == 20019 && look.hat == 17) {
        prefix += "_hw18";
    }
    prefix += Db_GetOutfitNamePart(unit.first, look.extraValue);
    return prefix;
}

std::string HairLayerName(const UnitTableEntry& unit, int32_t pose, const SUnitLook& look,
                          const char* layer, int32_t number)
{
    // For unit 100 in outfit 0, layer "_s", number 3 and pose 1 give "zib_s03_01".
    return HairPrefix(unit, look) + layer + TwoDigits(number) + "_" + TwoDigits(pose);
}

} // namespace

// Db_ClampLookPose takes its limit from here, so another unit with 12 poses has to be added to
// this test.
int32_t Db_GetUnitFrameCount(const int32_t& unitId)
{
    return (unitId == 20004 || unitId == 20016 || unitId == 20020 || unitId == 20024) ? 12 : 6;
}

std::string Db_GetBodyFolder(const SUnitDef& unit)
{
    return unit.bodyFolder;
}

std::string Db_GetHairFolder(const SUnitDef& unit)
{
    return unit.hairFolder;
}

std::string Db_GetHatFolder(const SUnitDef& unit)
{
    return unit.hatFolder;
}

std::string Db_GetAlphaMaskFolder(const SUnitDef& unit)
{
    return unit.alphaMaskFolder;
}

std::string Db_GetBodySpriteName(const UnitTableEntry& unit, int32_t pose, int32_t outfit,
                                 int32_t colourVariant)
{
    // The stem ends in an underscore, so only the pose is added: unit 100 in colour 7 at pose 2
    // gives "zib_07_02".
    return Stem(unit.second.bodyNames, outfit, colourVariant) + TwoDigits(pose);
}

std::string Db_GetHatSpriteName(const UnitTableEntry& unit, int32_t pose, const SUnitLook& look)
{
    // Has to come before Stem, which answers a negative value with the first stem and would turn
    // no hat into hat 0.
    if (look.hat < 0) {
        return {};
    }
    std::string name = Stem(unit.second.hatNames, look.extraValue, look.hat) + TwoDigits(pose);
    // Two cases use a second file whose name ends in b: unit 20012 in colour 10 with hat 10 or 18,
    // at pose 1 only, and unit 20019 with hat 17 and hair colour -1.
    const bool dressed = unit.first == 20012 && look.colourVariant == 10 &&
                         (look.hat == 10 || look.hat == 18) && pose == 1;
    const bool bareHead = unit.first == 20019 && look.hat == 17 && look.hairColour == -1;
    if (dressed || bareHead) {
        name += "b";
    }
    return name;
}

std::string Db_GetAlphaMaskSpriteName(const UnitTableEntry& unit, int32_t pose, int32_t outfit,
                                      int32_t maskNumber)
{
    return Stem(unit.second.alphaMaskNames, outfit, maskNumber) + TwoDigits(pose);
}

std::string Db_GetHairSpriteName(const UnitTableEntry& unit, int32_t pose, const SUnitLook& look,
                                 const SHairPaletteEntry& entry)
{
    // With a layer mode the number comes from the palette entry. With mode 0 it is the look's hair
    // colour, which must then be 0 or more, since -1 would go into the name as it is.
    const std::string colourPart = entry.layerMode != 0 ? "_b" + TwoDigits(entry.baseSpriteNumber)
                                                        : "_" + TwoDigits(look.hairColour);
    return HairPrefix(unit, look) + colourPart + "_" + TwoDigits(pose);
}

std::string Db_GetHairSLayerName(const UnitTableEntry& unit, int32_t pose, const SUnitLook& look,
                                 const SHairPaletteEntry& entry)
{
    return HairLayerName(unit, pose, look, "_s", entry.sLayerNumber);
}

std::string Db_GetHairHLayerName(const UnitTableEntry& unit, int32_t pose, const SUnitLook& look,
                                 const SHairPaletteEntry& entry)
{
    return HairLayerName(unit, pose, look, "_h", entry.hLayerNumber);
}

std::string Db_GetHairMLayerName(const UnitTableEntry& unit, int32_t pose, const SUnitLook& look,
                                 const SHairPaletteEntry& entry)
{
    return HairLayerName(unit, pose, look, "_m", entry.mLayerNumber);
}

bool Db_GetUnitPortraitPath(int32_t unitId, const SUnitDef* unit, int32_t variant, int32_t pose,
                            std::string& folder, std::string& name)
{
    // Tested before the null check, since these ids come without a record. The literals end in a
    // zero, so the pose has to be one digit: pose 3 ends in "_03".
    if (unitId == 31002 || unitId == 31004 || unitId == 31009) {
        folder = "face/";
        name = (unitId == 31002 ? "wrenna_00_0" : unitId == 31004 ? "cipher_nopot_00_0" : "varnhullpig_00_0") +
               std::to_string(pose);
        return true;
    }
    // On false, folder and name are left untouched.
    if (!unit || unitId >= 20036) {
        return false;
    }
    folder = unit->faceFolder;
    // These units bypass the stems: variant 1 of 101 at pose 2 is "pellira_01_02", where the stem
    // would give "pellira_00_01_02".
    if (unitId == 101 || unitId == 105 || unitId == 110) {
        name = unit->key + "_0" + std::to_string(variant) + "_0" + std::to_string(pose);
    } else {
        name = Stem(unit->bodyNames, 0, variant) + TwoDigits(pose);
    }
    return true;
}

std::string Db_GetSimpleSetSpriteName(const SUnitDef& unit, int32_t pose)
{
    return Stem(unit.bodyNames, 0, 0) + "0" + std::to_string(pose);
}

void Db_ClampLookColour(int32_t& colourVariant)
{
    // 22 is the last index of the 23 body stems, so this limit moves with kBodyStemCount.
    if (colourVariant < 0 || colourVariant > 22) {
        colourVariant = 0;
    }
}

void Db_ClampLookHairColour(int32_t& hairColour)
{
    // 11 is the last of the 12 hair stems; -1 is a valid value and has to pass.
    if (hairColour < -1 || hairColour > 11) {
        hairColour = -1;
    }
}

void Db_ClampLookHat(int32_t& hat)
{
    // 20 is the last of the 21 hat stems; -1, no hat, has to pass.
    if (hat < -1 || hat > 20) {
        hat = -1;
    }
}

int32_t Db_ClampLookPose(int32_t unitId, int32_t& pose)
{
    // The limit depends on the unit: pose 8 stays for 20004 but becomes 0 for unit 100.
    const int32_t frames = Db_GetUnitFrameCount(unitId);
    if (pose < 0 || pose >= frames) {
        pose = 0;
    }
    return frames;
}
