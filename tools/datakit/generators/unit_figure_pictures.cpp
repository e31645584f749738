#include "tools/datakit/generators/unit_figure_pictures.h"

#include <algorithm>

#include "tools/datakit/picture_file.h"

namespace figureart {

using datakit::CIndexedPicture;

uint32_t Scale(uint32_t argb, float f)
{
    const auto ch = [&](int shift) {
        return uint32_t(std::clamp(float((argb >> shift) & 0xFF) * f, 0.0f, 255.0f)) << shift;
    };
    return (argb & 0xFF000000u) | ch(16) | ch(8) | ch(0);
}

// A badge of 5 x 5 cells, the same read from either side (a figure facing the other way is
// drawn mirrored), its cells chosen by the key: three columns of five bits, the outer two
// mirrored, the middle row and column always partly set so that no badge is empty.
static void StampBadge(CIndexedPicture& pic, const std::string& key, int cx, int cy, int cell, uint8_t index)
{
    uint32_t h = 2166136261u;
    for (char c : key)
        h = (h ^ uint8_t(c)) * 16777619u;
    const int x0 = cx - 5 * cell / 2, y0 = cy - 5 * cell / 2;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 3; ++column) {
            const bool set = ((h >> (row * 3 + column)) & 1u) != 0 || (column == 2 && row == 2);
            if (!set)
                continue;
            for (int mirror : {column, 4 - column})
                pic.FillRect(x0 + mirror * cell, y0 + row * cell, x0 + (mirror + 1) * cell - 1,
                             y0 + (row + 1) * cell - 1, index);
        }
}

datakit::CIndexedPicture BodyPicture(const SFigureLayout& l, const std::string& key, int32_t pose)
{
    CIndexedPicture pic(kFrame, kFrame);
    const int r = kHeadRadius;
    int badgeX, badgeY, cell = 7;
    if (!l.lying) {
        const int top = l.hy + r - 6, bottom = l.bottom;
        const int height = bottom - top;
        // Arms by pose: down, one raised, both raised, spread, (lying), waving.
        const int p = pose % 6;
        const int shoulder = top + 8;
        const auto arm = [&](int side, int raise) {
            const int x = side < 0 ? l.hx - 46 : l.hx + 34;
            if (raise > 0)
                pic.FillRect(x, shoulder - 44, x + 12, shoulder + 10, B_TRIM);
            else if (raise < 0)
                pic.FillRect(side < 0 ? x - 30 : x, shoulder, side < 0 ? x + 12 : x + 42, shoulder + 12, B_TRIM);
            else
                pic.FillRect(x, shoulder, x + 12, shoulder + std::min(60, height - 10), B_TRIM);
        };
        arm(-1, p == 2 || p == 5 ? 1 : p == 3 ? -1 : 0);
        arm(1, p == 1 || p == 2 ? 1 : p == 3 ? -1 : 0);
        pic.FillRect(l.hx - 34, top, l.hx + 34, bottom - height / 4, B_MAIN);
        // Legs, and a belt at three fifths.
        pic.FillRect(l.hx - 30, bottom - height / 4, l.hx - 4, bottom, B_MAIN);
        pic.FillRect(l.hx + 4, bottom - height / 4, l.hx + 30, bottom, B_MAIN);
        pic.FillRect(l.hx - 34, top + height * 3 / 5, l.hx + 34, top + height * 3 / 5 + 6, B_TRIM);
        badgeX = l.hx;
        badgeY = top + height * 2 / 5 + 6;
    } else {
        const bool right = l.hx + r + 104 < kFrame - 4;
        const int x0 = right ? l.hx + r - 6 : l.hx - r - 104, x1 = right ? l.hx + r + 104 : l.hx - r + 6;
        pic.FillRect(x0, l.hy - 18, x1, l.hy + 18, B_MAIN);
        pic.FillRect((x0 + x1) / 2 - 3, l.hy - 18, (x0 + x1) / 2 + 3, l.hy + 18, B_TRIM);
        badgeX = (x0 + x1) / 2;
        badgeY = l.hy;
        cell = 5;
    }
    pic.FillEllipse(float(l.hx), float(l.hy), float(r), float(r), B_SKIN);
    pic.FillEllipse(float(l.hx - 9), float(l.hy + 2), 3.0f, 4.0f, B_EYES);
    pic.FillEllipse(float(l.hx + 9), float(l.hy + 2), 3.0f, 4.0f, B_EYES);
    pic.Outline(2, B_OUTLINE);
    StampBadge(pic, key, badgeX, badgeY, cell, B_BADGE);
    return pic;
}

// The badge is dark on a light body and white on a dark one.
static uint32_t BadgeColour(uint32_t body)
{
    const int luma = int((body >> 16) & 0xFF) * 3 + int((body >> 8) & 0xFF) * 6 + int(body & 0xFF);
    return luma > 10 * 150 ? kOutline : kWhite;
}

std::vector<uint32_t> BodyPalette(const std::string& key, int32_t colourVariant)
{
    const uint32_t body = figureart::BodyColour(key, colourVariant);
    return {kClear, kOutline, body, figureart::TrimColour(key, colourVariant), kSkin, BadgeColour(body),
            kOutline};
}

datakit::CIndexedPicture HairPicture(const SFigureLayout& l, const std::string& key)
{
    using namespace figureart;
    CIndexedPicture pic(kFrame, kFrame);
    const int cx = l.hx, cy = l.hy + kCapDy;
    const int style = int(KeyHue(key) * 997.0f) % 3;
    for (int y = cy - kCapRadius; y < l.hy + kCapEnd; ++y)
        for (int x = cx - kCapRadius; x <= cx + kCapRadius; ++x) {
            const int dx = x - cx, dy = y - cy;
            if (dx * dx + dy * dy <= kCapRadius * kCapRadius)
                pic.Set(x, y, x < cx ? H_LEFT : H_RIGHT);
        }
    if (style == 1) {
        pic.FillRect(cx - kCapRadius, l.hy + kCapEnd, cx - kCapRadius + 9, l.hy + kHeadRadius + 14, H_LEFT);
        pic.FillRect(cx + kCapRadius - 8, l.hy + kCapEnd, cx + kCapRadius + 1, l.hy + kHeadRadius + 14, H_RIGHT);
    } else if (style == 2) {
        for (int i = -1; i <= 1; ++i) {
            const float x = float(cx + i * 14);
            pic.FillTriangle(x - 9.0f, float(cy - kCapRadius + 8), x + 9.0f, float(cy - kCapRadius + 8),
                             x + float(i * 4), float(cy - kCapRadius - 14), i < 0 ? H_LEFT : H_RIGHT);
        }
    }
    // The rim: hair whose pixel kRimRows below is not hair.
    CIndexedPicture shape = pic;
    for (int y = 0; y < kFrame; ++y)
        for (int x = 0; x < kFrame; ++x)
            if (shape.Get(x, y) && !shape.Get(x, y + kRimRows))
                pic.Set(x, y, H_RIM);
    pic.FillEllipse(float(cx - 6), float(l.hy - 24), 6.0f, 3.0f, H_HIGHLIGHT);
    return pic;
}

std::vector<uint32_t> HairFilePalette(EHairFile file, int32_t hairColour)
{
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
