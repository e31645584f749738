/*
 * Draws a figure's body as palette indices and supplies the colours separately, so one picture
 * serves every colour variant. BodyPicture draws the parts, then shades, inks, adds the face and
 * outlines, in that order, on a single picture. HairFromBody picks the hair pixels back out of a
 * finished body, and HairPicture runs both steps for a caller that has no body yet. A pixel's
 * index is its position in the palette vector, so the palettes must keep the order of the B_ and
 * H_ enums.
 */
#include "tools/datakit/generators/unit_figure_pictures.h"

#include <algorithm>

#include "tools/datakit/generators/unit_creature_bodies.h"
#include "tools/datakit/generators/unit_person_body.h"
#include "tools/datakit/generators/unit_figure_strokes.h"
#include "tools/datakit/picture_file.h"

namespace figureart {

using datakit::CIndexedPicture;

// Factors above 1 are allowed because each channel is clamped before it is shifted back: 200 at
// 1.35 gives 270, held at 255 instead of spilling into the next channel. Fractions are cut off,
// not rounded.
uint32_t Scale(uint32_t argb, float f)
{
    const auto ch = [&](int shift) {
        return uint32_t(std::clamp(float((argb >> shift) & 0xFF) * f, 0.0f, 255.0f)) << shift;
    };
    return (argb & 0xFF000000u) | ch(16) | ch(8) | ch(0);
}

namespace {

// The part a body index belongs to, for the ink lines between parts.
uint8_t PartOf(uint8_t index)
{
    // A base index and its shade share a part, so a shaded rim gets no ink line against its own
    // part. Outline, eyes, mouth, cheek and brow fall to 0, which InkBetweenParts ignores.
    switch (index) {
    case B_MAIN:
    case B_MAIN_SHADE: return 1;
    case B_TRIM:
    case B_TRIM_SHADE: return 2;
    case B_SKIN:
    case B_SKIN_SHADE: return 3;
    case B_HAIR:
    case B_HAIR_SHADE: return 4;
    case B_PROP:
    case B_PROP_SHADE: return 5;
    case B_METAL:
    case B_METAL_SHADE: return 6;
    case B_SHOE: return 7;
    case B_BADGE: return 8;
    case B_WHITE: return 9;
    default: return 0;
    }
}

// The prop's own material colour.
uint32_t PropColour(EProp prop)
{
    switch (prop) {
    case EProp::Book: return 0xFF8C3B3Bu;
    case EProp::Bag: return 0xFFB07A46u;
    case EProp::Shield: return 0xFF3F5FA8u;
    case EProp::Sword:
    case EProp::Wrench: return 0xFF6B4A2Eu;
    default: return 0xFF9A6A3Cu;
    }
}

} // namespace

CIndexedPicture BodyPicture(const SFigureLayout& l, const std::string& key, int32_t pose)
{
    CIndexedPicture pic(kFrame, kFrame);
    const SUnitDesign d = DesignForKey(key);
    const SFaceSpot face = d.kind == EBodyKind::Person ? DrawPersonBody(pic, l, d, pose)
                                                       : DrawCreatureBody(pic, l, d, pose);
    // Light from the upper left: the lower right rim of every part is shaded.
    static const uint8_t kFrom[] = {B_MAIN, B_TRIM, B_SKIN, B_HAIR, B_PROP, B_METAL};
    // Runs parallel to kFrom: entry i is the shade of kFrom[i], and the 6 passed to ShadeRims is
    // the length of both.
    static const uint8_t kTo[] = {B_MAIN_SHADE, B_TRIM_SHADE, B_SKIN_SHADE, B_HAIR_SHADE, B_PROP_SHADE, B_METAL_SHADE};
    // The margin of 3 leaves room for the two outline rings, which are drawn only inside this box.
    const SBox box = DrawnBox(pic, 3);
    ShadeRims(pic, box, kFrom, kTo, 6, 4, 3);
    InkBetweenParts(pic, box, PartOf, B_OUTLINE);
    // The face comes after the shading, or the skin beside the eyes and mouth would count as a rim
    // and be darkened. The inks are listed in the field order of SFaceInks.
    DrawFace(pic, face.x, face.y, face.r, d.eyes, ExpressionOfPose(pose, l.lying),
             {B_WHITE, B_EYES, B_BROW, B_MOUTH, B_OUTLINE, B_CHEEK, B_SKIN_SHADE});
    OutlineInBox(pic, box, 2, B_OUTLINE);
    return pic;
}

std::vector<uint32_t> BodyPalette(const std::string& key, int32_t colourVariant)
{
    const SUnitDesign d = DesignForKey(key);
    const uint32_t main = BodyColour(key, colourVariant), trim = TrimColour(key, colourVariant);
    const uint32_t skin = d.kind == EBodyKind::Robot ? 0xFFBFE8F0u : SkinColour(d.skin);
    const uint32_t hair = OwnHairColour(d.hairColour);
    const uint32_t accent = Hsv(KeyHue(key) + 0.137f * float(colourVariant) + 0.25f, 0.75f, 0.92f);
    const uint32_t prop = PropColour(d.prop);
    // Entry 0 stays clear: it is the background of the picture.
    std::vector<uint32_t> p(B_COUNT, kClear);
    p[B_OUTLINE] = kOutline;
    p[B_MAIN] = main;
    p[B_TRIM] = trim;
    p[B_SKIN] = skin;
    p[B_BADGE] = accent;
    p[B_EYES] = 0xFF2A2238u;
    p[B_MAIN_SHADE] = Scale(main, 0.72f);
    p[B_TRIM_SHADE] = Scale(trim, 0.72f);
    p[B_SKIN_SHADE] = Scale(skin, 0.82f);
    p[B_HAIR] = hair;
    p[B_HAIR_SHADE] = Scale(hair, 0.68f);
    p[B_WHITE] = 0xFFFAFAFAu;
    p[B_MOUTH] = 0xFF9E2F3Cu;
    p[B_PROP] = prop;
    p[B_PROP_SHADE] = Scale(prop, 0.7f);
    p[B_SHOE] = 0xFF3A2E2Au;
    p[B_METAL] = 0xFFB8C2CCu;
    p[B_METAL_SHADE] = 0xFF7D8894u;
    p[B_CHEEK] = 0xFFF09A9Au;
    p[B_BROW] = Scale(hair, 0.45f);
    return p;
}

// Only pixels still holding a hair index are taken, so hair covered by ink, outline or face is
// left out. The highlight is painted last and wins over the rim; it is a diamond centred at (hx -
// 6, hy - r + 1), reaching 7 pixels sideways (7 * 3 = 21 < 24) and 3 up and down (3 * 6 = 18 <
// 24), cut off right of hx.
CIndexedPicture HairFromBody(const CIndexedPicture& body, const SFigureLayout& l)
{
    CIndexedPicture pic(kFrame, kFrame);
    // Hair grows only about the head: from above its tuft or bun down past the long styles.
    int top = kFrame, bottom = 0;
    for (int y = std::max(0, l.hy - l.r - 30); y < std::min(kFrame, l.hy + l.r + 48); ++y)
        for (int x = 0; x < kFrame; ++x) {
            const uint8_t v = body.Get(x, y);
            if (v == B_HAIR || v == B_HAIR_SHADE) {
                pic.Set(x, y, x < l.hx ? H_LEFT : H_RIGHT);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
    // The rim: hair whose pixel kRimRows below is not hair.
    const CIndexedPicture shape = pic;
    // Without any hair top stays at kFrame and bottom at 0, so this loop does not run and the
    // picture stays clear.
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < kFrame; ++x)
            if (shape.Get(x, y) && !shape.Get(x, y + kRimRows))
                pic.Set(x, y, H_RIM);
    // The highlight streak where the light falls on the crown.
    for (int y = l.hy - l.r - 2; y < l.hy - l.r + 5; ++y)
        for (int x = l.hx - 13; x < l.hx + 1; ++x)
            if (shape.Get(x, y) && std::abs((x - (l.hx - 6)) * 3) + std::abs(y - (l.hy - l.r + 1)) * 6 < 24)
                pic.Set(x, y, H_HIGHLIGHT);
    return pic;
}

CIndexedPicture HairPicture(const SFigureLayout& l, const std::string& key, int32_t pose)
{
    return HairFromBody(BodyPicture(l, key, pose), l);
}

std::vector<uint32_t> HairFilePalette(EHairFile file, int32_t hairColour)
{
    // Every file of a hair style uses the same picture; only the palette decides what shows. The
    // entries are clear, left half, right half, rim, highlight, so Shade shows just the rim and
    // Mix just the left half. The hair colour matters only for Own.
    switch (file) {
    case EHairFile::Own: {
        const uint32_t c = figureart::OwnHairColour(hairColour);
        return {kClear, c, c, Scale(c, 0.7f), Scale(c, 1.35f)};
    }
    case EHairFile::Base:
        return {kClear, kWhite, kWhite, 0xFFCCCCCCu, kWhite};
    case EHairFile::Shade:
        return {kClear, kClear, kClear, 0xFF000000u, kClear};
    case EHairFile::Highlight:
        return {kClear, kClear, kClear, kClear, kWhite};
    case EHairFile::Mix:
    default:
        return {kClear, kWhite, kClear, kClear, kClear};
    }
}

} // namespace figureart
