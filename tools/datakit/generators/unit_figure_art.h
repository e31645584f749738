// Where the kit's unit figures put their parts in the 256 by 256 frame, and their colours: shared
// by the figure generator and by the tests that look at drawn figures.
//
// A figure stands its head (a disc of the radius its description gives, about kHeadRadius) at the
// unit's head anchor, its body in the unit's figure band below it (lengthened when the band is
// too short; lying beside the head only when the frame leaves no room below it). The hair covers
// the upper head down to a fringe and takes the shape of the unit's hair style, split into a left
// and a right half (the m layer covers the left half), with a darker rim along its lower edge
// (the s layer) and a highlight streak (the h layer). Hats sit on the head's top; alpha masks cut
// a band across the head just below the hat brim.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "database/head_anchors.h"
#include "database/unit_def.h"
#include "database/unit_look.h"
#include "tools/datakit/generators/unit_design.h"

namespace figureart {

constexpr int kFrame = 256;
constexpr int kHeadRadius = 24;
// The shortest standing body below the head.
constexpr int kMinBody = 48;

struct SPoint {
    int x, y;
};

struct SFigureLayout {
    int hx = 128, hy = 128; // head centre
    int top = 20, bottom = 250; // figure band
    int r = kHeadRadius;        // head radius
    int outfit = 0;             // the alternate outfit the figure wears
    bool lying = false;
};

// Figures of a six-pose unit in the hair slots 6 to 11 repeat poses 0 to 5.
inline SFigureLayout Layout(int32_t unitId, int32_t outfit, int32_t pose)
{
    SUnitLook look;
    look.extraValue = outfit;
    look.pose = pose;
    const SHeadAnchorPoint anchor = Db_GetUnitHeadAnchor(unitId, look);
    SFigureLayout l;
    l.outfit = outfit;
    if (const SUnitDef* unit = Db_FindUnit(unitId)) {
        if (unit->portraitBottom - unit->portraitTop >= 60) {
            l.top = unit->portraitTop;
            l.bottom = std::min(unit->portraitBottom, kFrame - 2);
        }
        l.r = DesignForKey(unit->key).headRadius;
    }
    // Room for a hat above the head and for the head inside the frame.
    l.hx = std::clamp(anchor.x, 44, kFrame - 44);
    l.hy = std::clamp(anchor.y, 62, kFrame - l.r - 4);
    // A figure stands whenever the frame has room for a body below its head: a band too short
    // for one is lengthened down to the frame's foot. Only a head too low for any body (the
    // knocked-down pose has its head at the band's foot) lies beside its body.
    const int standing = l.hy + l.r + kMinBody;
    l.lying = standing > kFrame - 2;
    if (!l.lying && l.bottom < standing)
        l.bottom = kFrame - 2;
    return l;
}

// The hair cap: the part of a disc of this radius (for a head of kHeadRadius, larger heads
// alike) around (hx, hy + kCapDy) above row hy + kCapEnd.
constexpr int kCapRadius = kHeadRadius + 5;
constexpr int kCapDy = -3;
constexpr int kCapEnd = -7;
constexpr int kRimRows = 5;

// Inside the hair's left and right halves, clear of its rim and highlight and of every hat.
inline SPoint HairLeftPoint(const SFigureLayout& l)
{
    return {l.hx - 12, l.hy - 14};
}
inline SPoint HairRightPoint(const SFigureLayout& l)
{
    return {l.hx + 12, l.hy - 14};
}
// Inside the crown of the hats drawn as top hats (hat numbers 0, 5, 10, 15, 20), off its band.
inline SPoint HatCrownPoint(const SFigureLayout& l)
{
    return {l.hx, l.hy - l.r - 12};
}
// On the body's main colour of a standing figure.
inline SPoint BodyPoint(const SFigureLayout& l)
{
    return {l.hx - 14, l.hy + l.r + 12};
}

// Rows [hy + kMaskTop, hy + kMaskBottom) are cut: across the whole frame for even mask numbers,
// left of the head's centre for odd ones.
constexpr int kMaskTop = -16;
constexpr int kMaskBottom = -10;

inline uint32_t Hsv(float h, float s, float v)
{
    h -= std::floor(h);
    const float f = h * 6.0f;
    const int i = int(f) % 6;
    const float r = f - std::floor(f);
    const float p = v * (1.0f - s), q = v * (1.0f - s * r), t = v * (1.0f - s * (1.0f - r));
    float c[3];
    switch (i) {
    case 0: c[0] = v; c[1] = t; c[2] = p; break;
    case 1: c[0] = q; c[1] = v; c[2] = p; break;
    case 2: c[0] = p; c[1] = v; c[2] = t; break;
    case 3: c[0] = p; c[1] = q; c[2] = v; break;
    case 4: c[0] = t; c[1] = p; c[2] = v; break;
    default: c[0] = v; c[1] = p; c[2] = q; break;
    }
    const auto byte = [](float x) { return uint32_t(std::lround(std::clamp(x, 0.0f, 1.0f) * 255.0f)); };
    return 0xFF000000u | (byte(c[0]) << 16) | (byte(c[1]) << 8) | byte(c[2]);
}

// A hue of its own for every key, the same on every run.
inline float KeyHue(const std::string& key)
{
    uint32_t h = 2166136261u;
    for (char c : key)
        h = (h ^ uint8_t(c)) * 16777619u;
    return float(h % 997u) / 997.0f;
}

// The body's main and trim colours in a colour variant.
inline uint32_t BodyColour(const std::string& key, int32_t colourVariant)
{
    return Hsv(KeyHue(key) + 0.137f * float(colourVariant), 0.62f, 0.86f);
}
inline uint32_t TrimColour(const std::string& key, int32_t colourVariant)
{
    return Hsv(KeyHue(key) + 0.137f * float(colourVariant) + 0.5f, 0.45f, 0.96f);
}

// The colours of the hair sprites that carry their own colour (layer mode 0), by hair colour.
inline uint32_t OwnHairColour(int32_t hairColour)
{
    static const uint32_t kColours[12] = {0xFF3B2A20, 0xFFE8C86A, 0xFFB0452E, 0xFF2C2C34,
                                          0xFFD9D9DE, 0xFF4F7FD0, 0xFF5BA65B, 0xFFC25FA8,
                                          0xFF8A5A2E, 0xFFF0A040, 0xFF40B8B8, 0xFF7A4FC0};
    return kColours[std::clamp(hairColour, 0, 11)];
}

inline uint32_t HatColour(int32_t hat)
{
    return Hsv(0.07f + 0.37f * float(hat), 0.7f, 0.8f);
}

} // namespace figureart
