// Each pet id's layers, bottom to top: the kind's base shapes tinted with the colour variant's
// colours, its shades multiplied over them, its line drawing on top. The colours of the variants
// are ours (docs/pets.md): a few ids have fixed rows, the others take the kind's hue turned by a
// sixth of the circle per variant.
#include <cmath>

#include "database/pet_table.h"
#include "shop/pet_graphics.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kShade = 0x99FFFFFFu; // white at 60 %: a soft shade under multiply

// Chroma c is the spread between the strongest and weakest channel, h picks one of six hue sectors
// and m lifts the channels to the lightness. A hue of 360 or more wraps through fmod; it must not
// be negative, as fmod keeps the sign. Hsl(20, 0.58, 0.62) has c = 0.441, x = 0.147 and m = 0.400,
// which gives 0xFFD68B66.
uint32_t Hsl(float hue, float saturation, float lightness)
{
    const float c = (1.0f - std::fabs(2.0f * lightness - 1.0f)) * saturation;
    const float h = std::fmod(hue, 360.0f) / 60.0f;
    const float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    if (h < 1) { r = c; g = x; }
    else if (h < 2) { r = x; g = c; }
    else if (h < 3) { g = c; b = x; }
    else if (h < 4) { g = x; b = c; }
    else if (h < 5) { r = x; b = c; }
    else { r = c; b = x; }
    const float m = lightness - c * 0.5f;
    auto byte = [m](float v) { return uint32_t(std::lround((v + m) * 255.0f)) & 0xFFu; };
    return 0xFF000000u | byte(r) << 16 | byte(g) << 8 | byte(b);
}

// Kinds whose six ids share one set of colours.
bool SharedColours(int32_t kind)
{
    return kind == 32 || kind == 34 || kind >= 35;
}

// The tint `slot` (0 the main colour, 1 the second, 2 the third) of a pet id.
uint32_t Tint(int32_t petId, int32_t kind, int32_t slot)
{
    // The fixed rows.
    static const struct {
        int32_t id;
        uint32_t colours[3];
    } kFixed[] = {
        {1, {0xFFAC75CCu, 0xFFE27080u, 0xFFD8BEC1u}},
        {8, {0xFFFAEFDCu, 0xFFD36F71u, 0xFFFFFFFFu}},
        {56, {0xFFFFFFFFu, 0xFF9AE78Cu, 0xFFB5E7A4u}},
        {97, {0xFFDD595Du, 0xFFFFFFFFu, 0xFFFFFFFFu}},
    };
    // A fixed row wins over the kind rules below. The slot indexes three-entry arrays here and in
    // kLightness, so it must stay within 0..2.
    for (const auto& row : kFixed)
        if (row.id == petId)
            return row.colours[slot];
    if (kind == 49)
        return slot == 0 ? 0xFFFFB163u : kWhite;
    // Variant 0 for the sharing kinds gives all ids of such a kind the same hues.
    const int32_t variant = SharedColours(kind) ? 0 : Db_GetPetVariant(petId);
    // Kind 1, variant 2, slot 1 gives 67 + 120 + 25 = 212 degrees. Kind 7, variant 5, slot 0 gives
    // 349 + 300 = 649, which Hsl wraps to 289.
    const float hue = float((kind * 47 + 20) % 360) + 60.0f * float(variant) + 25.0f * float(slot);
    static const float kLightness[3] = {0.62f, 0.48f, 0.80f};
    return Hsl(hue, 0.58f, kLightness[slot]);
}

} // namespace

// Layers are pushed in drawing order, so the order of the calls in a case matters; the comma
// operator runs them left to right. The pose changes the result only for kind 4.
std::vector<SPetLayerRecipe> Shop_GetPetLayerRecipe(int32_t petId, int32_t pose)
{
    const int32_t kind = Shop_GetPetKind(petId);
    std::vector<SPetLayerRecipe> r;
    auto b = [&](int32_t i, uint32_t c) { r.push_back({'b', i, c, false, 0}); };
    // A shade multiplies at 60 % unless the case says otherwise: kWhite multiplies it at full
    // strength, and false for multiply draws it as an ordinary tinted layer.
    auto s = [&](int32_t i, uint32_t c = kShade, bool multiply = true) { r.push_back({'s', i, c, multiply, 0}); };
    auto l = [&](int32_t i, uint32_t c = kWhite) { r.push_back({'l', i, c, false, 0}); };
    auto t = [&](int32_t slot) { return Tint(petId, kind, slot); };
    // Base picture i takes tint i, and the modulo keeps the slot in range should a count exceed
    // three.
    auto tinted = [&](int32_t count) {
        for (int32_t i = 0; i < count; ++i)
            b(i, t(i % 3));
    };
    switch (kind) {
    case 0:
        b(0, kWhite);
        break;
    case 1:
        tinted(3), s(0), l(0);
        break;
    case 2:
        tinted(2);
        // The mask swaps the alpha of the third tint for 0x80, about half strength: 0xFF112233
        // becomes 0x80112233. Pet 8 has its own colour because the third entry of its fixed row is
        // plain white.
        s(0, petId == 8 ? 0x80E6A6B8u : (t(2) & 0x00FFFFFFu) | 0x80000000u);
        s(1), l(0);
        break;
    case 3:
        b(0, t(0));
        // Pets 14 to 17 get a second base picture, 2 for the first pair and 1 for the other; the
        // remaining ids of the kind show base 0 alone.
        if (petId == 14 || petId == 15)
            b(2, t(1));
        else if (petId == 16 || petId == 17)
            b(1, t(1));
        // Pet 18 draws the shade picture opaque in the third tint, while the others multiply it at
        // alpha 0x99, or 60 %.
        if (petId == 18)
            s(0, t(2), false);
        else
            s(0, (t(2) & 0x00FFFFFFu) | 0x99000000u);
        l(0);
        break;
    case 4:
        b(0, t(0)), b(1, kWhite), s(0, kWhite);
        // Pose 0 animates through line pictures 0..2. The other poses hold picture 0, and only
        // there does pet 102 tint its lines.
        if (pose == 0)
            r.push_back({'l', 0, kWhite, false, 3});
        else
            l(0, petId == 102 ? t(1) : kWhite);
        break;
    case 5:
        if (petId == 37) {
            b(0, t(0)), s(0), l(1);
        } else {
            tinted(3), s(0, kWhite), l(petId <= 40 ? 0 : 2);
        }
        break;
    case 6:
        b(0, petId == 43 ? kWhite : t(0)), s(0), l(0);
        break;
    case 7:
        b(0, t(0)), b(1, petId % 2 ? kWhite : t(1));
        // A shade darkens only what is already below it, so pet 54, which puts base 2 after the
        // shade, keeps that part unshaded.
        if (petId == 54)
            s(0, kWhite), b(2, t(2));
        else
            b(2, t(2)), s(0, kWhite);
        l(0);
        break;
    case 8:
        b(0, kWhite), b(1, petId == 55 ? kWhite : t(1)), l(0, petId == 55 ? kWhite : t(2));
        break;
    case 9:
        tinted(3), s(0), b(3, 0xFFCFCFCFu), l(0);
        break;
    case 10:
    case 18:
        tinted(2), l(0);
        break;
    case 11:
    case 13:
        tinted(3), s(0, kWhite), l(0);
        break;
    case 12:
        b(0, petId == 79 ? kWhite : t(0)), s(0), l(0);
        break;
    case 14:
        b(0, petId == 91 ? kWhite : t(0)), s(0), l(0);
        break;
    case 15:
        // Shade 0 goes down before base 1 and so falls on base 0 only; shade 1 then covers both.
        b(0, t(0)), s(0), b(1, t(1)), s(1), l(0);
        break;
    case 16:
        b(0, kWhite), b(1, t(1)), l(0);
        break;
    case 17:
        b(0, t(0)), s(0), b(1, 0xFF818181u), l(0);
        break;
    case 19:
    case 20:
        tinted(2), s(0, kWhite), l(0);
        break;
    case 21:
        // Each id has its own line drawing: pet 141 takes picture 2. An id of this kind below 139
        // would give a negative index.
        b(0, kWhite), l(petId - 139);
        break;
    case 22:
    case 26:
    case 27:
    case 44:
    case 49:
        b(0, t(0)), s(0), l(0);
        break;
    case 23:
    case 24:
    case 30:
    case 31:
    case 33:
    case 34:
    case 46:
        tinted(2), s(0), l(0);
        break;
    case 25: {
        b(0, t(0));
        // The second and third tints go to bases 1 and 2 by default, to 1 and 4 for pets 161, 163
        // and 165, and to 2 and 3 for pets 162 and 166.
        int32_t first = 1, second = 2;
        if (petId == 161 || petId == 163 || petId == 165)
            first = 1, second = 4;
        else if (petId == 162 || petId == 166)
            first = 2, second = 3;
        b(first, t(1)), b(second, t(2)), s(0), l(0);
        break;
    }
    case 28:
        tinted(2), s(0);
        if (petId == 179)
            s(1);
        l(0);
        break;
    case 29:
    case 42:
        tinted(2), s(0), s(1), l(0);
        break;
    case 32:
        // Shade 0 serves as a colour layer here, drawn plainly in the second tint; only shade 1
        // multiplies.
        b(0, t(0)), s(0, t(1), false), s(1, kWhite), l(0);
        break;
    case 35:
    case 36:
        tinted(3), l(0);
        break;
    case 37:
        tinted(3), s(0), l(0);
        break;
    case 38:
        b(0, kWhite), b(1, t(1)), b(2, t(2)), s(0), s(1), s(2), l(0);
        break;
    case 39:
    case 43:
    case 45:
        b(0, t(0)), s(0), s(1), l(0);
        break;
    case 40:
        b(0, kWhite), b(1, t(1)), s(0), s(1), l(0);
        break;
    case 41:
        tinted(2), s(0), s(1), s(2), l(0);
        break;
    case 47:
        b(0, kWhite), s(0, kWhite), l(0);
        break;
    default: // kind 48 and ids without a kind: no layers
        break;
    }
    return r;
}
