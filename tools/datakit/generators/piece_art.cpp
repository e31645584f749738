/*
 * Paints soft-edged shapes pixel by pixel: each routine works out how much of a pixel a shape
 * covers, or what colour falls on it, and hands the result to Canvas::Plot. Polygons count sample
 * points, while lines, discs and tiles derive the share from the distance between pixel centre and
 * edge. Paste works backwards, asking for each target pixel which source point lands there. Heart
 * feeds its curve to FillPolygon, and WithOutline finishes with Paste. No state is kept between
 * calls, so the order of calls on a canvas decides what lies on top.
 */
#include "tools/datakit/generators/piece_art.h"

#include <algorithm>
#include <cmath>

namespace datakit {

namespace {

constexpr float kPi = 3.14159265f;

// Even-odd test: counts the edges crossed by a ray running from (x, y) towards larger x, and an
// odd count means inside. An empty list is harmless, since the loop ends before j is used.
bool Inside(const std::vector<Pt>& p, float x, float y)
{
    bool in = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        // Comparing both ends with the same strict > counts a corner shared by two edges once. It
        // also skips horizontal edges, which would divide by zero below.
        if ((p[i].y > y) != (p[j].y > y) &&
            x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            in = !in;
    }
    return in;
}

float SegmentDistance(Pt p, Pt a, Pt b)
{
    const float dx = b.x - a.x, dy = b.y - a.y;
    // This is the squared length, which the projection needs without a root. When a and b coincide
    // it is zero, t stays 0 and the distance is to that single point.
    const float len = dx * dx + dy * dy;
    float t = len > 0.0f ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len : 0.0f;
    // Holding t to the segment makes points past an end measure to the end itself, which gives
    // ThickLine its round caps.
    t = std::clamp(t, 0.0f, 1.0f);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

} // namespace

void FillPolygon(Canvas& c, const std::vector<Pt>& points, Rgba colour)
{
    if (points.size() < 3)
        return;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Pt& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // int() drops fractions, so the box is widened by a pixel on each side, then cut to the
    // canvas.
    for (int y = std::max(0, int(y0) - 1); y <= std::min(c.Height() - 1, int(y1) + 1); ++y)
        for (int x = std::max(0, int(x0) - 1); x <= std::min(c.Width() - 1, int(x1) + 1); ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    hits += Inside(points, float(x) + (float(sx) + 0.5f) / 4.0f,
                                   float(y) + (float(sy) + 0.5f) / 4.0f);
            if (hits)
                c.Plot(x, y, colour, float(hits) / 16.0f);
        }
}

void ThickLine(Canvas& c, Pt a, Pt b, float width, Rgba colour)
{
    const float r = width / 2.0f;
    for (int y = int(std::min(a.y, b.y) - r) - 1; y <= int(std::max(a.y, b.y) + r) + 1; ++y)
        for (int x = int(std::min(a.x, b.x) - r) - 1; x <= int(std::max(a.x, b.x) + r) + 1; ++x) {
            const float d = SegmentDistance({float(x) + 0.5f, float(y) + 0.5f}, a, b);
            // With width 4, r is 2, and centres at distance 1.5, 2 and 2.5 give 1, 0.5 and 0.
            // Values beyond 0..1 and positions off the canvas go to Plot as they are.
            c.Plot(x, y, colour, r - d + 0.5f);
        }
}

void ShadedDisc(Canvas& c, float cx, float cy, float radius, Rgba inner, Rgba outer)
{
    for (int y = int(cy - radius) - 1; y <= int(cy + radius) + 1; ++y)
        for (int x = int(cx - radius) - 1; x <= int(cx + radius) + 1; ++x) {
            const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
            // The clamp keeps the soft pixels just past the radius at the outer colour.
            c.Plot(x, y, Mix(inner, outer, std::clamp(d / radius, 0.0f, 1.0f)), radius - d + 0.5f);
        }
}

void BevelTile(Canvas& c, Rgba colour, int inset, int bevel, float cornerRadius)
{
    const float x0 = float(inset), y0 = float(inset);
    const float x1 = float(c.Width() - inset), y1 = float(c.Height() - inset);
    const Rgba light = Mix(colour, Rgba{255, 255, 255, colour.a}, 0.45f);
    const Rgba dark = Mix(colour, Rgba{10, 10, 20, colour.a}, 0.45f);
    const Rgba rim = Mix(colour, Rgba{10, 10, 20, colour.a}, 0.65f);
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            // Distance inside the rounded rectangle (negative outside).
            const float qx = std::max(std::max(x0 + cornerRadius - px, px - (x1 - cornerRadius)), 0.0f);
            const float qy = std::max(std::max(y0 + cornerRadius - py, py - (y1 - cornerRadius)), 0.0f);
            const float outside = std::hypot(qx, qy) - cornerRadius;
            const float edge = std::min(std::min(px - x0, x1 - px), std::min(py - y0, y1 - py));
            // In a corner square the distance to the arc counts, elsewhere the nearest side. Away
            // from the edges the value stops at cornerRadius, so a bevel wider than that would
            // tint the whole face.
            const float inside = qx > 0.0f && qy > 0.0f ? -outside : std::min(edge, -outside);
            if (inside <= -0.5f)
                continue;
            const float t = (py - y0) / (y1 - y0);
            Rgba face = Mix(Mix(colour, Rgba{255, 255, 255, colour.a}, 0.18f),
                            Mix(colour, Rgba{0, 0, 0, colour.a}, 0.12f), t);
            if (inside < 2.0f) {
                face = rim;
            } else if (inside < float(bevel)) {
                // Top and left edges catch the light, bottom and right lie in shade.
                const bool lit = (px - x0) + (py - y0) < (x1 - px) + (y1 - py);
                // The blend starts at full light or shade beside the rim: with bevel 8, a pixel 6
                // deep is already 4/8 face.
                face = Mix(lit ? light : dark, face, (inside - 2.0f) / float(bevel));
            }
            c.Plot(x, y, face, inside + 0.5f);
        }
}

void Paste(Canvas& dst, const Canvas& src, float cx, float cy, float degrees, float scale, Rgba tint)
{
    const float a = degrees * kPi / 180.0f;
    const float cs = std::cos(a), sn = std::sin(a);
    // The factor 1.5 covers a square's half diagonal (about 1.414 times its half side) at every
    // angle: a 100 x 100 source at scale 1 gives 75 against 70.7.
    const float half = 0.5f * float(std::max(src.Width(), src.Height())) * scale * 1.5f;
    const float sw = float(src.Width()) / 2.0f, sh = float(src.Height()) / 2.0f;
    for (int y = int(cy - half); y <= int(cy + half); ++y)
        for (int x = int(cx - half); x <= int(cx + half); ++x) {
            // The source point of this pixel: undo the turn and the scale.
            const float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
            const float sx = (dx * cs + dy * sn) / scale + sw - 0.5f;
            const float sy = (-dx * sn + dy * cs) / scale + sh - 0.5f;
            // floor, unlike a cast, also rounds down below zero, so fx and fy stay in 0..1. The
            // four reads can then fall outside src.
            const int ix = int(std::floor(sx)), iy = int(std::floor(sy));
            const float fx = sx - float(ix), fy = sy - float(iy);
            float r = 0, g = 0, b = 0, al = 0;
            const float w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
            const Rgba s[4] = {src.At(ix, iy), src.At(ix + 1, iy), src.At(ix, iy + 1),
                               src.At(ix + 1, iy + 1)};
            for (int k = 0; k < 4; ++k) {
                // Colours are weighted by alpha so that clear pixels lend no colour: half opaque
                // white and half clear black stays white at half alpha instead of turning grey.
                const float wa = w[k] * float(s[k].a);
                r += float(s[k].r) * wa;
                g += float(s[k].g) * wa;
                b += float(s[k].b) * wa;
                al += wa;
            }
            // Besides leaving empty areas untouched, this guards the divisions by al below.
            if (al <= 0.0f)
                continue;
            const Rgba c{uint8_t(r / al * float(tint.r) / 255.0f), uint8_t(g / al * float(tint.g) / 255.0f),
                         uint8_t(b / al * float(tint.b) / 255.0f), uint8_t(std::min(255.0f, al * float(tint.a) / 255.0f))};
            dst.Plot(x, y, c, 1.0f);
        }
}

std::vector<Pt> StarPoints(float cx, float cy, float outer, float inner, int points, float turn)
{
    std::vector<Pt> p;
    for (int i = 0; i < points * 2; ++i) {
        const float r = i % 2 ? inner : outer;
        // Half a turn over `points` separates neighbours, 36 degrees for five. Taking off a
        // quarter turn puts the first tip at the top, and `turn` is in radians, unlike the degrees
        // of Paste.
        const float a = turn + float(i) * kPi / float(points) - kPi / 2.0f;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return p;
}

void Heart(Canvas& c, float cx, float cy, float size, Rgba colour)
{
    std::vector<Pt> p;
    for (int i = 0; i < 96; ++i) {
        const float t = float(i) / 96.0f * 2.0f * kPi;
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) -
                        std::cos(4 * t);
        // The curve reaches 17 units below its origin and 16 to each side, so dividing by 34 puts
        // the tip half of `size` under cy. Subtracting y turns the curve upright, as canvas rows
        // grow downwards.
        p.push_back({cx + x * size / 34.0f, cy - y * size / 34.0f});
    }
    FillPolygon(c, p, colour);
}

Canvas WithOutline(const Canvas& icon, float width, Rgba outline)
{
    Canvas out(icon.Width(), icon.Height(), Rgba{0, 0, 0, 0});
    const int r = int(std::ceil(width));
    for (int y = 0; y < icon.Height(); ++y)
        for (int x = 0; x < icon.Width(); ++x) {
            // Takes the strongest alpha within `width` of the pixel, so soft icon edges give a
            // soft outline. The result is no larger than the icon, which therefore needs a clear
            // margin of that width.
            int best = 0;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx)
                    if (float(dx * dx + dy * dy) <= width * width)
                        best = std::max(best, int(icon.Alpha(x + dx, y + dy)));
            if (best)
                out.Plot(x, y, outline, float(best) / 255.0f);
        }
    // Pasting unturned at scale 1 about the centre maps each pixel onto itself; it comes last so
    // that the icon covers the outline.
    Paste(out, icon, float(icon.Width()) / 2.0f, float(icon.Height()) / 2.0f, 0.0f, 1.0f);
    return out;
}

} // namespace datakit
