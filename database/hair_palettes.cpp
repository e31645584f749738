// Hair colour palettes of the units.
#include "database/hair_palettes.h"

#include <initializer_list>

namespace {

// Builds a unit's map from hair colour number to palette entry. The unit id is first mapped to the
// unit that owns the palette, and the owner then selects one branch: untinted colours, untinted
// ones followed by a tint set, or the house palette rotated and partly replaced. The outfit
// matters for owners 101 and 105 alone. Lookups go through Db_GetHairPaletteEntry, which copes
// with colours the map lacks.
SHairPaletteEntry Untinted()
{
    return {0, -1, -1, -1, -1, 0, 0, 0, 0};
}

// Mode 1 has no second colour, so that field is 0, and the last of the four sprite numbers is -1
// where Mode2 has 0.
SHairPaletteEntry Mode1(uint32_t base, uint32_t shadow, uint32_t add)
{
    return {1, 0, 0, 0, -1, base, 0, shadow, add};
}

SHairPaletteEntry Mode2(uint32_t base, uint32_t second, uint32_t shadow, uint32_t add)
{
    return {2, 0, 0, 0, 0, base, second, shadow, add};
}

// The house palette: twelve hair colours of unit 100, which the other twelve-colour units use
// rotated.
const SHairPaletteEntry kHouse[12] = {
    Mode1(0xFFE0E0E0, 0x64646464, 0),
    Mode1(0xFFB5E6B8, 0x64646464, 0),
    Mode1(0xFFDADD82, 0x64646464, 0),
    Mode1(0xFFAD515A, 0x64646464, 0),
    Mode1(0xFFA5E1FF, 0x64646464, 0),
    Mode2(0xFF7F8A9B, 0xFFC2555B, 0x64646464, 0),
    Mode2(0xFFE8E2CA, 0xFF91643F, 0x64646464, 0),
    Mode1(0xFFDBCAE9, 0x64646464, 0),
    Mode2(0xFF7B86E2, 0xFFB0BCF5, 0x50000000, 0xFF000000),
    Mode2(0xFFE2698A, 0xFFFA5FA5, 0x1E000000, 0xFF000000),
    Mode2(0xFF85E6D5, 0xFFBA6BB2, 0x1E000000, 0xFF000000),
    Mode2(0xFFFFBCAA, 0xFFE2698A, 0x3C000000, 0xFF323232),
};

// Four tinted sets of hair colours 8 to 11 for the units that tint only those.
const SHairPaletteEntry kTintSets[4][4] = {
    // Unit 103's.
    {Mode2(0xFF42338C, 0xFFC832DA, 0x78000000, 0xFF282828),
     Mode2(0xFFFFEB50, 0xFF00BEAF, 0x64000000, 0xFF3C3C3C),
     Mode2(0xFFE06418, 0xFFDD241F, 0x50000000, 0xFF1E1E1E),
     Mode2(0xFFFFFFFF, 0xFF37CDFF, 0x64000000, 0xFF000000)},
    // The house palette's.
    {kHouse[8], kHouse[9], kHouse[10], kHouse[11]},
    // Warm.
    {Mode2(0xFFC0392B, 0xFFF39C12, 0x5A000000, 0xFF1E0A00),
     Mode2(0xFFF4D03F, 0xFFE67E22, 0x46000000, 0xFF281400),
     Mode2(0xFF8E44AD, 0xFFE84393, 0x50000000, 0xFF140014),
     Mode2(0xFF27AE60, 0xFFF1C40F, 0x46000000, 0xFF001E0A)},
    // Cool.
    {Mode2(0xFF2E86C1, 0xFF76D7EA, 0x5A000000, 0xFF000A1E),
     Mode2(0xFF1ABC9C, 0xFF48C9B0, 0x46000000, 0xFF00140F),
     Mode2(0xFF5D6D7E, 0xFFAEB6BF, 0x50000000, 0xFF0A0A0A),
     Mode2(0xFFD5DBDB, 0xFF85C1E9, 0x3C000000, 0xFF000000)},
};

// Each colour channel times 3/5, alpha kept: the second colour of a house colour that has none.
uint32_t Darker(uint32_t argb)
{
    uint32_t result = argb & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        // Integer division rounds each channel down by itself: 0xFFB5E6B8 has channels 181, 230
        // and 184, which become 108, 138 and 110, giving 0xFF6C8A6E.
        const uint32_t channel = (argb >> shift) & 0xFFu;
        result |= (channel * 3 / 5) << shift;
    }
    return result;
}

// The house colour in layer mode 2 (a mode-1 colour gets a darker second colour and a mix layer).
SHairPaletteEntry AsMode2(const SHairPaletteEntry& entry)
{
    if (entry.layerMode == 2) {
        return entry;
    }
    return Mode2(entry.baseColour, Darker(entry.baseColour), entry.shadowColour, entry.addColour);
}

bool InRange(int32_t id, int32_t low, int32_t high)
{
    return id >= low && id <= high;
}

bool IsOneOf(int32_t id, std::initializer_list<int32_t> ids)
{
    for (int32_t candidate : ids) {
        if (candidate == id) {
            return true;
        }
    }
    return false;
}

// The unit whose palette a unit uses.
int32_t PaletteOwner(int32_t unitId)
{
    // These three ids must be mapped here, since the untinted ranges in Db_BuildHairPalette leave
    // them out.
    if (InRange(unitId, 10012, 10014)) {
        return 107;
    }
    switch (unitId) {
    case 150:
        return 112;
    case 30000:
        return 20020;
    case 30001:
        return 20024;
    case 30002:
        return 20027;
    default:
        return unitId;
    }
}

// The bound is inclusive: 7 adds the eight colours 0 to 7.
void AddDefault(HairPalette& palette, int32_t last)
{
    for (int32_t hair = 0; hair <= last; ++hair) {
        palette[hair] = Untinted();
    }
}

void AddRotatedHouse(HairPalette& palette, int32_t rotation, bool allMode2)
{
    for (int32_t hair = 0; hair < 12; ++hair) {
        // The remainder wraps the index round the twelve colours: with rotation 4, hair 10 takes
        // house colour 14 % 12 = 2. The rotation must not be negative.
        const SHairPaletteEntry& entry = kHouse[(hair + rotation) % 12];
        palette[hair] = allMode2 ? AsMode2(entry) : entry;
    }
}

// Rotation of the house palette for the units with twelve colours of their own.
int32_t HouseRotation(int32_t owner)
{
    if (owner == 102) {
        return 1;
    }
    if (owner == 106) {
        return 2;
    }
    if (InRange(owner, 20026, 20034)) {
        // Gives 3 for 20026 up to 11 for 20034, so each of these nine units starts at a different
        // house colour.
        return 3 + (owner - 20026);
    }
    return 0;
}

} // namespace

HairPalette Db_BuildHairPalette(int32_t unitId, int32_t outfit)
{
    HairPalette palette;
    const int32_t owner = PaletteOwner(unitId);
    const bool otherOutfit = outfit != 0;

    if (owner == 108 || InRange(owner, 10000, 10011) || InRange(owner, 10015, 10025)) {
        AddDefault(palette, 7);
    } else if (IsOneOf(owner, {103, 104, 107, 109, 111, 112}) || InRange(owner, 20000, 20025)) {
        // Set 0 is kept for unit 103. The others choose among sets 1 to 3 by remainder: 104 % 3 is
        // 2, so unit 104 gets set 3.
        const SHairPaletteEntry* tints = owner == 103 ? kTintSets[0] : kTintSets[1 + owner % 3];
        // Unit 20005 keeps colour 8 untinted. Its colour 9 still takes tints[1], because the index
        // counts from 8.
        const int32_t firstTinted = owner == 20005 ? 9 : 8;
        AddDefault(palette, firstTinted - 1);
        for (int32_t hair = firstTinted; hair <= 11; ++hair) {
            palette[hair] = tints[hair - 8];
        }
    } else if (owner == 100) {
        AddRotatedHouse(palette, 0, false);
    } else if (owner == 101) {
        AddRotatedHouse(palette, 0, true);
        // The replacements must follow the rotated fill, which writes all twelve colours and would
        // overwrite them.
        palette[5] = otherOutfit ? Mode2(0xFFFFA9DC, 0xFFAAF588, 0x32000A50, 0xFF0A0000)
                                 : Mode2(0xFFF2B1E1, 0xFFEF7AC5, 0x3C320014, 0xFF19000A);
        palette[7] = otherOutfit ? Mode2(0xFF8DF0F4, 0xFFE4E9F4, 0x46141428, 0xFF000F14)
                                 : Mode2(0xFF7DE8EB, 0xFF768196, 0x46141428, 0xFF000F14);
    } else if (owner == 105) {
        AddRotatedHouse(palette, 4, true);
        palette[3] = otherOutfit ? Mode2(0xFF52516B, 0xFF52516B, 0x6E787878, 0)
                                 : Mode2(0xFF616161, 0xFF616161, 0x28000000, 0);
        palette[6] = otherOutfit ? Mode2(0xFFF0F0F0, 0xFF70C0C0, 0x50003C14, 0xFF00141E)
                                 : Mode2(0xFF66D8D5, 0xFF66D8D5, 0x3C007878, 0);
    } else if (owner == 110) {
        AddRotatedHouse(palette, 8, true);
    } else if (owner == 102 || owner == 106 || InRange(owner, 20026, 20034)) {
        AddRotatedHouse(palette, HouseRotation(owner), false);
    } else if (owner == 20035) {
        AddRotatedHouse(palette, 6, false);
        // Sets all four numbers to 1, including the -1 that mode-1 colours carry.
        for (auto& [hair, entry] : palette) {
            entry.baseSpriteNumber = 1;
            entry.sLayerNumber = 1;
            entry.hLayerNumber = 1;
            entry.mLayerNumber = 1;
        }
    }
    // An owner that matches no branch gets an empty palette.
    return palette;
}

SHairPaletteEntry Db_GetHairPaletteEntry(const HairPalette& palette, int32_t hairColour)
{
    // find leaves the const palette unchanged, and a missing colour yields a default entry.
    auto it = palette.find(hairColour);
    return it == palette.end() ? SHairPaletteEntry() : it->second;
}
