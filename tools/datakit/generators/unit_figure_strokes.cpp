/*
 * Draws lines and faces on an indexed picture and then finishes a whole figure with passes over
 * its pixels. DrawFace builds the features from ellipses and ThickLine strokes, all scaled by the
 * head radius, with later shapes painted over earlier ones. The finishing passes work on a box
 * from DrawnBox, which spares them the empty part of the frame. Each pass reads a copy of the box
 * (SGrid) and writes to the picture, so its tests see the pixels as they were before the pass, or
 * before the current ring of an outline.
 */
#include "tools/datakit/generators/unit_figure_strokes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace figureart {

using datakit::CIndexedPicture;

EExpression ExpressionOfPose(int32_t pose, bool lying)
{
    if (lying)
        return EExpression::Dazed;
    static const EExpression kByPose[6] = {EExpression::Calm,      EExpression::Determined, EExpression::Joyful,
                                           EExpression::Surprised, EExpression::Dazed,      EExpression::Wink};
    // The double modulo keeps the index in 0 to 5 for negative poses too: -1 gives (-1 + 6) % 6 =
    // 5, Wink, and 7 gives 1, Determined.
    return kByPose[((pose % 6) + 6) % 6];
}

void ThickLine(CIndexedPicture& pic, float x0, float y0, float x1, float y1, float w, uint8_t index)
{
    const float dx = x1 - x0, dy = y1 - y0, length = std::sqrt(dx * dx + dy * dy);
    const float h = w * 0.5f;
    // The normal is scaled to half the width and gives the four corners of the bar, filled as two
    // triangles. From (0, 0) to (10, 0) with w = 4, h is 2 and the corners lie at y = 2 and y =
    // -2. A line of no length skips this, which avoids dividing by zero, and leaves a round dot.
    if (length > 0.0f) {
        const float nx = -dy / length * h, ny = dx / length * h;
        pic.FillTriangle(x0 + nx, y0 + ny, x1 + nx, y1 + ny, x1 - nx, y1 - ny, index);
        pic.FillTriangle(x0 + nx, y0 + ny, x1 - nx, y1 - ny, x0 - nx, y0 - ny, index);
    }
    pic.FillEllipse(x0, y0, h, h, index);
    pic.FillEllipse(x1, y1, h, h, index);
}

namespace {

void LowerHalfEllipse(CIndexedPicture& pic, float cx, float cy, float rx, float ry, uint8_t index)
{
    for (int y = int(std::floor(cy)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            // Pixels are tested at their centres, hence the 0.5. The condition dy >= 0 gives the
            // shape its flat upper edge at cy, and rx and ry must not be zero.
            const float dx = (float(x) + 0.5f - cx) / rx, dy = (float(y) + 0.5f - cy) / ry;
            if (dy >= 0.0f && dx * dx + dy * dy <= 1.0f)
                pic.Set(x, y, index);
        }
}

// side: -1 the figure's left eye as seen (the lash goes outward).
void Eye(CIndexedPicture& pic, float x, float y, float s, int side, int style, bool wide, const SFaceInks& k)
{
    const float rx = (style == 1 ? 5.0f : style == 2 ? 5.5f : 4.5f) * s * (wide ? 1.15f : 1.0f);
    const float ry = (style == 1 ? 3.6f : style == 2 ? 6.5f : 5.5f) * s * (wide ? 1.15f : 1.0f);
    pic.FillEllipse(x, y, rx, ry, k.white);
    // A wide eye grows by 15 percent while its pupil shrinks to 1.8, whatever the style. The
    // pupil's height is held below the white's: for a narrow eye at s = 1 that is min(3.6 - 0.5,
    // 2.7 * 1.3) = 3.1.
    const float pr = (wide ? 1.8f : style == 2 ? 3.4f : 2.7f) * s;
    pic.FillEllipse(x + 0.5f * s, y + 0.8f * s, pr, std::min(ry - 0.5f, pr * 1.3f), k.pupil);
    // The glint lies partly over the pupil and so must be drawn after it.
    pic.FillEllipse(x - 0.6f * s, y - 0.8f * s, 1.0f * s, 1.0f * s, k.white);
    if (style == 2)
        ThickLine(pic, x + rx * float(side) * 0.8f, y - ry * 0.6f, x + (rx + 3.0f * s) * float(side), y - ry * 0.9f,
                  1.6f * s, k.line);
}

void ClosedEye(CIndexedPicture& pic, float x, float y, float s, bool arc, const SFaceInks& k)
{
    // An arc is two strokes meeting at a raised middle; otherwise the eye is one level stroke.
    if (arc) {
        ThickLine(pic, x - 4.5f * s, y + 1.5f * s, x, y - 2.5f * s, 1.8f * s, k.line);
        ThickLine(pic, x, y - 2.5f * s, x + 4.5f * s, y + 1.5f * s, 1.8f * s, k.line);
    } else {
        ThickLine(pic, x - 4.5f * s, y, x + 4.5f * s, y, 1.8f * s, k.line);
    }
}

void CrossEye(CIndexedPicture& pic, float x, float y, float s, const SFaceInks& k)
{
    ThickLine(pic, x - 4.0f * s, y - 4.0f * s, x + 4.0f * s, y + 4.0f * s, 1.8f * s, k.line);
    ThickLine(pic, x - 4.0f * s, y + 4.0f * s, x + 4.0f * s, y - 4.0f * s, 1.8f * s, k.line);
}

} // namespace

void DrawFace(CIndexedPicture& pic, float cx, float cy, float r, int eyes, EExpression e, const SFaceInks& k)
{
    // All offsets and sizes below are given for a head of radius 24. At r = 24 the eyes sit 9
    // pixels to each side and 3 below the centre; at r = 12 those distances halve.
    const float s = r / 24.0f;
    const float ey = cy + 3.0f * s, ex = 9.0f * s;
    // Cheeks first: the eyes and the mouth go over them.
    if (e == EExpression::Calm || e == EExpression::Joyful || e == EExpression::Wink) {
        pic.FillEllipse(cx - 14.0f * s, cy + 11.0f * s, 4.0f * s, 2.5f * s, k.cheek);
        pic.FillEllipse(cx + 14.0f * s, cy + 11.0f * s, 4.0f * s, 2.5f * s, k.cheek);
    }
    pic.FillEllipse(cx + 1.0f * s, cy + 8.0f * s, 1.8f * s, 1.4f * s, k.nose);
    switch (e) {
    case EExpression::Joyful:
        ClosedEye(pic, cx - ex, ey, s, true, k);
        ClosedEye(pic, cx + ex, ey, s, true, k);
        break;
    case EExpression::Dazed:
        CrossEye(pic, cx - ex, ey, s, k);
        CrossEye(pic, cx + ex, ey, s, k);
        break;
    case EExpression::Wink:
        Eye(pic, cx - ex, ey, s, -1, eyes, false, k);
        ClosedEye(pic, cx + ex, ey, s, false, k);
        break;
    default:
        Eye(pic, cx - ex, ey, s, -1, eyes, e == EExpression::Surprised, k);
        Eye(pic, cx + ex, ey, s, 1, eyes, e == EExpression::Surprised, k);
        break;
    }
    // Brows: inner and outer end heights by expression.
    float inner = -4.0f, outer = -5.0f;
    // Heights are relative to the head's centre and negative is up. Determined has its inner ends
    // at -2 and its outer ends at -7, so the brows slope down to the nose; Dazed slopes the other
    // way. Calm and Wink keep the defaults.
    switch (e) {
    case EExpression::Determined: inner = -2.0f, outer = -7.0f; break;
    case EExpression::Surprised: inner = -7.5f, outer = -7.0f; break;
    case EExpression::Dazed: inner = -6.5f, outer = -3.0f; break;
    case EExpression::Joyful: inner = -5.5f, outer = -6.0f; break;
    default: break;
    }
    for (int side : {-1, 1}) {
        // Only the brow over the open side's opposite, the closed right eye of a wink, is lifted.
        const float raise = (e == EExpression::Wink && side > 0) ? -1.5f : 0.0f;
        ThickLine(pic, cx + float(side) * 3.5f * s, cy + (inner + raise) * s, cx + float(side) * 12.5f * s,
                  cy + (outer + raise) * s, 2.2f * s, k.brow);
    }
    // The mouth.
    const float my = cy + 14.0f * s;
    // Within a case the order matters: the white teeth line and the tongue go over the mouth
    // shape. Calm and Wink share the three-stroke smile of the default case.
    switch (e) {
    case EExpression::Determined:
        LowerHalfEllipse(pic, cx, my - 1.0f * s, 6.5f * s, 5.0f * s, k.mouth);
        ThickLine(pic, cx - 6.0f * s, my, cx + 6.0f * s, my, 1.6f * s, k.white);
        break;
    case EExpression::Joyful:
        LowerHalfEllipse(pic, cx, my - 3.0f * s, 8.0f * s, 8.0f * s, k.mouth);
        pic.FillEllipse(cx, my + 2.5f * s, 4.0f * s, 2.5f * s, k.cheek);
        ThickLine(pic, cx - 7.5f * s, my - 2.0f * s, cx + 7.5f * s, my - 2.0f * s, 2.0f * s, k.white);
        break;
    case EExpression::Surprised: pic.FillEllipse(cx, my, 3.5f * s, 4.5f * s, k.mouth); break;
    case EExpression::Dazed:
        ThickLine(pic, cx - 7.0f * s, my, cx - 3.5f * s, my - 2.0f * s, 1.7f * s, k.line);
        ThickLine(pic, cx - 3.5f * s, my - 2.0f * s, cx, my, 1.7f * s, k.line);
        ThickLine(pic, cx, my, cx + 3.5f * s, my - 2.0f * s, 1.7f * s, k.line);
        ThickLine(pic, cx + 3.5f * s, my - 2.0f * s, cx + 7.0f * s, my, 1.7f * s, k.line);
        break;
    default:
        ThickLine(pic, cx - 6.0f * s, my - 2.0f * s, cx - 2.5f * s, my + 0.8f * s, 1.8f * s, k.line);
        ThickLine(pic, cx - 2.5f * s, my + 0.8f * s, cx + 2.5f * s, my + 0.8f * s, 1.8f * s, k.line);
        ThickLine(pic, cx + 2.5f * s, my + 0.8f * s, cx + 6.0f * s, my - 2.0f * s, 1.8f * s, k.line);
        break;
    }
}

SBox DrawnBox(const CIndexedPicture& pic, int margin)
{
    // The box starts inside out so that the first drawn pixel sets all four edges. If nothing is
    // drawn it stays that way and the empty box returned makes the later passes do nothing. One
    // pixel at (10, 20) with margin 3 gives x 7 to 14 and y 17 to 24, ends exclusive; at the
    // picture's edge the margin is cut short.
    SBox b{pic.Width(), pic.Height(), 0, 0};
    for (int y = 0; y < pic.Height(); ++y)
        for (int x = 0; x < pic.Width(); ++x)
            if (pic.Get(x, y)) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x + 1);
                b.y1 = std::max(b.y1, y + 1);
            }
    if (b.x1 <= b.x0)
        return {};
    return {std::max(0, b.x0 - margin), std::max(0, b.y0 - margin), std::min(pic.Width(), b.x1 + margin),
            std::min(pic.Height(), b.y1 + margin)};
}

namespace {

// The pixels of the box, with a clear border of one pixel round them (so that neighbours need
// no bounds checks) and room for offsets of up to kPad.
constexpr int kPad = 4;
struct SGrid {
    SGrid(const CIndexedPicture& pic, const SBox& box)
        : box(box), width(box.x1 - box.x0 + 2 * kPad), cells(size_t(width) * size_t(box.y1 - box.y0 + 2 * kPad), 0)
    {
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x)
                cells[Index(x, y)] = pic.Get(x, y);
    }
    // Valid up to kPad pixels left of or above the box and kPad - 1 past its last border-free
    // column or row. With x from 7 to 14 the width is 7 + 8 = 15, so the box's first pixel is cell
    // 4 * 15 + 4 = 64.
    size_t Index(int x, int y) const { return size_t(y - box.y0 + kPad) * size_t(width) + size_t(x - box.x0 + kPad); }
    uint8_t At(int x, int y) const { return cells[Index(x, y)]; }
    SBox box;
    // Must stay declared before cells, whose size is computed from it during construction.
    int width;
    std::vector<uint8_t> cells;
};

} // namespace

void ShadeRims(CIndexedPicture& pic, const SBox& box, const uint8_t* from, const uint8_t* to, int count, int dx,
               int dy)
{
    const SGrid before(pic, box);
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            const uint8_t v = before.At(x, y);
            if (!v)
                continue;
            for (int i = 0; i < count; ++i) {
                if (v != from[i])
                    continue;
                // An offset past the box is held at its exclusive end, a column or row of the
                // clear border, so a part touching the edge still gets its rim. With dx = 4 and dy
                // = 3 a large rectangle is shaded in its last 4 columns and last 3 rows.
                const uint8_t n = before.At(std::min(x + dx, box.x1), std::min(y + dy, box.y1));
                // Either tone of the same part counts as inside, so skin next to shaded skin is no
                // rim.
                if (n != from[i] && n != to[i])
                    pic.Set(x, y, to[i]);
                break;
            }
        }
}

void InkBetweenParts(CIndexedPicture& pic, const SBox& box, uint8_t (*part)(uint8_t), uint8_t ink)
{
    const SGrid before(pic, box);
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            const uint8_t a = part(before.At(x, y));
            if (!a)
                continue;
            // Looking only right and down inks one side of each border, the left or upper pixel,
            // which keeps the line one pixel wide. Neighbours of part 0 draw no line.
            const uint8_t b = part(before.At(x + 1, y)), c = part(before.At(x, y + 1));
            if ((b && b != a) || (c && c != a))
                pic.Set(x, y, ink);
        }
}

void OutlineInBox(CIndexedPicture& pic, const SBox& box, int thickness, uint8_t index)
{
    for (int step = 0; step < thickness; ++step) {
        // Each ring needs a fresh copy: tested against the live picture, a new outline pixel would
        // make its right neighbour qualify as well and the ink would run along the row. Around a
        // single pixel two rings add 4 and then 8 pixels. Clear holes inside a figure are narrowed
        // in the same way.
        const SGrid before(pic, box);
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x)
                if (!before.At(x, y) &&
                    (before.At(x - 1, y) || before.At(x + 1, y) || before.At(x, y - 1) || before.At(x, y + 1)))
                    pic.Set(x, y, index);
    }
}

} // namespace figureart
