/*
 * Supplies colour, hashing and anti-aliased drawing helpers for Canvas pictures, as free functions
 * that keep no state between calls. Straight-edged shapes become point lists that FillPolygon
 * turns into coverage per pixel, and lines, hearts, swords and shields are built on it. Later
 * calls paint over earlier ones, so the order within a shape decides which part lies in front.
 */
#include "tools/datakit/generators/card_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/datakit/generators/unit_figure_art.h"

namespace cardart {

namespace {
constexpr float kPi = 3.14159265f;
}

// Hsv returns the colour packed with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7:
// 0xFF8040 gives 255, 128, 64. Any higher bits are dropped and the alpha comes from the argument.
Rgba Hue(float h, float s, float v, uint8_t a)
{
    const uint32_t c = figureart::Hsv(h, s, v);
    return {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), a};
}

// Scales the colour channels and keeps the alpha. A factor above 1 brightens up to the clamp: 200
// at 1.5 would be 300 and becomes 255.
Rgba Shade(Rgba c, float f)
{
    const auto ch = [f](uint8_t v) { return uint8_t(std::clamp(float(v) * f, 0.0f, 255.0f)); };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

Rgba WithAlpha(Rgba c, uint8_t a)
{
    c.a = a;
    return c;
}

// Gives a repeatable value from 0 up to but not including 1: the same text and salt always give
// the same result, and another salt gives a separate series for the same text. The arithmetic
// relies on unsigned wrap-around.
float Hash01(const std::string& text, uint32_t salt)
{
    uint32_t h = 2166136261u ^ (salt * 0x9E3779B9u);
    for (unsigned char ch : text)
        h = (h ^ ch) * 16777619u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return float(h % 100003u) / 100003.0f;
}

// Averages factor x factor source pixels into each output pixel, so the source should measure at
// least width * factor by height * factor. Colours are weighted by alpha to keep clear pixels from
// darkening edges: one opaque red pixel and three clear ones at factor 2 give pure red with alpha
// 64.
Canvas Downscaled(const Canvas& source, int factor, int width, int height)
{
    Canvas out(width, height, Rgba{0, 0, 0, 0});
    const float n = float(factor * factor);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i) {
                    const Rgba p = source.At(x * factor + i, y * factor + j);
                    const float w = float(p.a);
                    r += float(p.r) * w;
                    g += float(p.g) * w;
                    b += float(p.b) * w;
                    a += w;
                }
            // A fully clear block would divide by zero below; its pixel simply stays clear.
            if (a <= 0.0f)
                continue;
            out.Put(x, y, Rgba{uint8_t(std::lround(r / a)), uint8_t(std::lround(g / a)),
                               uint8_t(std::lround(b / a)), uint8_t(std::lround(a / n))});
        }
    return out;
}

void Paste(Canvas& target, const Canvas& source, int x, int y)
{
    for (int j = 0; j < source.Height(); ++j)
        for (int i = 0; i < source.Width(); ++i) {
            const Rgba p = source.At(i, j);
            // The source alpha is passed as coverage and the colour goes in opaque, so the alpha
            // is handed over once: 128 becomes about 0.5.
            if (p.a)
                target.Plot(x + i, y + j, Rgba{p.r, p.g, p.b, 255}, float(p.a) / 255.0f);
        }
}

void RoundedRect(Canvas& c, float l, float t, float r, float b, float radius, Rgba colour)
{
    for (int y = std::max(0, int(t)); y < std::min(c.Height(), int(std::ceil(b))); ++y)
        for (int x = std::max(0, int(l)); x < std::min(c.Width(), int(std::ceil(r))); ++x) {
            const float cover = datakit::RoundedCoverage(x, y, l, t, r, b, radius);
            if (cover > 0.0f)
                c.Plot(x, y, colour, cover);
        }
}

void RoundedFrame(Canvas& c, float l, float t, float r, float b, float radius, float width,
                  Rgba colour)
{
    // The inner corner radius shrinks with the frame's width, so that the band stays even round
    // the corners, but never drops below 1.
    const float inner = std::max(1.0f, radius - width);
    for (int y = std::max(0, int(t)); y < std::min(c.Height(), int(std::ceil(b))); ++y)
        for (int x = std::max(0, int(l)); x < std::min(c.Width(), int(std::ceil(r))); ++x) {
            const float outer = datakit::RoundedCoverage(x, y, l, t, r, b, radius);
            const float in =
                datakit::RoundedCoverage(x, y, l + width, t + width, r - width, b - width, inner);
            // The band is the outer shape minus the inner one: a pixel covered 1.0 by the outer
            // and 0.25 by the inner is painted at 0.75.
            const float cover = outer - in;
            if (cover > 0.0f)
                c.Plot(x, y, colour, cover);
        }
}

// Fills by the even-odd rule, so areas where an outline overlaps itself can stay empty. Each pixel
// row is sampled at four heights, with exact horizontal coverage on each. The outline closes
// itself from the last point to the first.
void FillPolygon(Canvas& c, const Points& pts, Rgba colour)
{
    if (pts.size() < 3)
        return;
    float top = pts[0].second, bottom = top, left = pts[0].first, right = left;
    for (const auto& [x, y] : pts) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    const int x0 = std::max(0, int(std::floor(left))), x1 = std::min(c.Width(), int(std::ceil(right)) + 1);
    // Leaves when the shape lies beside the canvas, which also keeps the size of the vector below
    // from going negative.
    if (x0 >= x1)
        return;
    std::vector<float> cover(size_t(x1 - x0));
    std::vector<float> xs;
    constexpr int kSub = 4;
    for (int y = std::max(0, int(std::floor(top))); y < std::min(c.Height(), int(std::ceil(bottom)) + 1); ++y) {
        std::fill(cover.begin(), cover.end(), 0.0f);
        bool any = false;
        for (int sub = 0; sub < kSub; ++sub) {
            const float sy = float(y) + (float(sub) + 0.5f) / kSub;
            xs.clear();
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                const auto& a = pts[i];
                const auto& b = pts[j];
                // The strict comparison on one side only counts a corner lying exactly on the
                // sample line once per crossing, which keeps the crossings paired. Horizontal
                // edges never pass it, so the division cannot meet zero.
                if ((a.second > sy) != (b.second > sy))
                    xs.push_back(a.first + (b.first - a.first) * (sy - a.second) / (b.second - a.second));
            }
            std::sort(xs.begin(), xs.end());
            for (size_t k = 0; k + 1 < xs.size(); k += 2) {
                const float l = std::max(xs[k], float(x0)), r = std::min(xs[k + 1], float(x1));
                if (r <= l)
                    continue;
                any = true;
                const int il = int(l), ir = int(r);
                if (il == ir) {
                    cover[size_t(il - x0)] += (r - l) / kSub;
                    continue;
                }
                // A span from 2.25 to 5.5 adds 0.75 / 4 to pixel 2, a full quarter to pixels 3 and
                // 4, and 0.5 / 4 to pixel 5.
                cover[size_t(il - x0)] += (float(il + 1) - l) / kSub;
                for (int x = il + 1; x < ir; ++x)
                    cover[size_t(x - x0)] += 1.0f / kSub;
                // A span clipped at the right edge has ir equal to x1, one past the end of cover.
                if (ir < x1)
                    cover[size_t(ir - x0)] += (r - float(ir)) / kSub;
            }
        }
        if (!any)
            continue;
        for (int x = x0; x < x1; ++x)
            if (cover[size_t(x - x0)] > 0.0f)
                c.Plot(x, y, colour, std::min(1.0f, cover[size_t(x - x0)]));
    }
}

void Line(Canvas& c, float x0, float y0, float x1, float y1, float width, Rgba colour)
{
    // The minimum length avoids dividing by zero; when both ends coincide the quad collapses and
    // nothing is drawn.
    const float dx = x1 - x0, dy = y1 - y0, len = std::max(0.001f, std::hypot(dx, dy));
    const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    FillPolygon(c, {{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}},
                     colour);
}

// Starts at the top and steps evenly round the circle. A positive inner radius puts a notch
// between corners, so 5 corners give 10 alternating points.
Points RegularPoints(float cx, float cy, float radius, int corners, float inner, float turn)
{
    Points p;
    const int n = inner > 0.0f ? corners * 2 : corners;
    for (int i = 0; i < n; ++i) {
        const float a = -kPi / 2 + turn + 2 * kPi * float(i) / float(n);
        const float r = inner > 0.0f && (i & 1) ? inner : radius;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return p;
}

// Scales about (cx, cy) first and then shifts, so dx and dy are not scaled.
Points Transformed(const Points& points, float cx, float cy, float s, float dx, float dy)
{
    Points out;
    for (const auto& [x, y] : points)
        out.push_back({cx + (x - cx) * s + dx, cy + (y - cy) * s + dy});
    return out;
}

void Heart(Canvas& c, float cx, float cy, float size, Rgba colour)
{
    const float r = size * 0.28f;
    c.Disc(cx - r * 0.95f, cy - r * 0.4f, r, colour);
    c.Disc(cx + r * 0.95f, cy - r * 0.4f, r, colour);
    FillPolygon(c, {{cx - r * 1.9f, cy - r * 0.15f}, {cx + r * 1.9f, cy - r * 0.15f}, {cx, cy + size * 0.5f}},
                     colour);
}

void Sword(Canvas& c, float cx, float cy, float length, float angle, Rgba blade, Rgba hilt)
{
    const float s = std::sin(angle), co = std::cos(angle);
    // Maps sword coordinates to the canvas: at angle 0 the tip points up, and at a quarter turn it
    // points right.
    const auto at = [&](float along, float across) {
        return std::pair<float, float>{cx + along * s + across * co, cy - along * co + across * s};
    };
    const float w = length * 0.07f;
    FillPolygon(c, {at(-length * 0.2f, -w), at(length * 0.42f, -w), at(length * 0.5f, 0),
                         at(length * 0.42f, w), at(-length * 0.2f, w)},
                     blade);
    // The guard is drawn after the blade and covers its base.
    FillPolygon(c, {at(-length * 0.2f, -w * 3.2f), at(-length * 0.14f, -w * 3.2f),
                         at(-length * 0.14f, w * 3.2f), at(-length * 0.2f, w * 3.2f)},
                     hilt);
    FillPolygon(c, {at(-length * 0.5f, -w * 0.8f), at(-length * 0.2f, -w * 0.8f),
                         at(-length * 0.2f, w * 0.8f), at(-length * 0.5f, w * 0.8f)},
                     Shade(hilt, 0.7f));
    const auto knob = at(-length * 0.5f, 0);
    c.Disc(knob.first, knob.second, w * 1.3f, hilt);
}

void ShieldShape(Canvas& c, float cx, float cy, float size, Rgba face, Rgba rim)
{
    const float w = size * 0.42f, top = cy - size * 0.45f;
    const Points outer = {{cx - w, top},           {cx + w, top},
                          {cx + w, cy + size * 0.05f}, {cx + w * 0.6f, cy + size * 0.32f},
                          {cx, cy + size * 0.5f},  {cx - w * 0.6f, cy + size * 0.32f},
                          {cx - w, cy + size * 0.05f}};
    FillPolygon(c, outer, rim);
    // The smaller face over the full outline leaves the rim showing.
    FillPolygon(c, Transformed(outer, cx, cy, 0.82f, 0, -size * 0.01f), face);
}

void Feather(Canvas& c, float cx, float cy, float size, Rgba colour)
{
    c.Ellipse(cx, cy, size * 0.16f, size * 0.45f, colour);
    Line(c, cx, cy - size * 0.45f, cx, cy + size * 0.5f, std::max(1.0f, size * 0.04f),
         Shade(colour, 0.6f));
}

void Digits(Canvas& c, const std::string& text, int l, int t, int r, int b, Rgba fill,
            Rgba outline, int outlineWidth, datakit::EFace face)
{
    datakit::SLettering style;
    style.top = fill;
    style.bottom = Shade(fill, 0.85f);
    style.outline = outline;
    style.outlineWidth = outlineWidth;
    // The lettering height follows the box, with a floor of 4 for very flat boxes.
    datakit::Lettering(c, text, l, t, r, b, std::max(4, b - t), face, style);
}

} // namespace cardart
