/*
 * Paints shapes pixel by pixel into an in-memory picture and hands it out as PNG or texture file
 * bytes. The round shapes and the star turn each pixel centre's distance from their outline into a
 * coverage value, and Blend clips it to the canvas and composites the colour. Put and FlipRows
 * store pixels directly instead, so they replace what was there. Since nothing is kept as layers,
 * the order of calls decides what ends up on top.
 */
#include "tools/datakit/generators/board_picture_art.h"

#include <algorithm>
#include <cmath>

#include "tools/datakit/picture_file.h"

namespace datakit {

namespace {

// Alpha sits in the top byte, so {255, 0, 0, 128} becomes 0x80FF0000. Unpack and the shift in
// Alpha rely on this layout and have to change with it.
uint32_t Pack(Rgba c)
{
    return (uint32_t(c.a) << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
}

Rgba Unpack(uint32_t v)
{
    return {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), uint8_t(v >> 24)};
}

} // namespace

Canvas::Canvas(int width, int height, Rgba fill)
    : m_Width(width), m_Height(height), m_Picture(width, height, Pack(fill))
{
}

void Canvas::Fill(Rgba c)
{
    m_Picture.FillRect(0, 0, m_Width, m_Height, Pack(c));
}

// Source-over compositing with straight alpha. Dividing by the resulting alpha keeps soft edges
// from darkening on a clear canvas: white at alpha 128 over a clear pixel stays 255 in each
// channel and gets alpha 128.
void Canvas::Blend(int x, int y, Rgba c, float coverage)
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height || coverage <= 0.0f)
        return;
    Rgba d = Unpack(m_Picture.Get(x, y));
    float a = std::min(1.0f, coverage) * float(c.a) / 255.0f;
    float da = float(d.a) / 255.0f;
    float oa = a + da * (1.0f - a);
    auto mix = [&](uint8_t dst, uint8_t src) {
        if (oa <= 0.0f)
            return uint8_t(0);
        return uint8_t(std::lround((float(src) * a + float(dst) * da * (1.0f - a)) / oa));
    };
    m_Picture.Set(x, y, Pack({mix(d.r, c.r), mix(d.g, c.g), mix(d.b, c.b),
                              uint8_t(std::lround(oa * 255.0f))}));
}

uint8_t Canvas::Alpha(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return 0;
    return uint8_t(m_Picture.Get(x, y) >> 24);
}

Rgba Canvas::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return {0, 0, 0, 0};
    return Unpack(m_Picture.Get(x, y));
}

void Canvas::Put(int x, int y, Rgba c)
{
    if (x >= 0 && y >= 0 && x < m_Width && y < m_Height)
        m_Picture.Set(x, y, Pack(c));
}

// The right and bottom bounds are exclusive, and reversed corners draw nothing.
void Canvas::Rect(int x0, int y0, int x1, int y1, Rgba c)
{
    for (int y = std::max(0, y0); y < std::min(m_Height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(m_Width, x1); ++x)
            Blend(x, y, c, 1.0f);
}

// The side bars stop short of the top and bottom bars, so a translucent colour is not blended
// twice in the corners. This needs a box at least 2 * t wide and high.
void Canvas::Frame(int x0, int y0, int x1, int y1, int t, Rgba c)
{
    Rect(x0, y0, x1, y0 + t, c);
    Rect(x0, y1 - t, x1, y1, c);
    Rect(x0, y0 + t, x0 + t, y1 - t, c);
    Rect(x1 - t, y0 + t, x1, y1 - t, c);
}

void Canvas::Disc(float cx, float cy, float radius, Rgba c)
{
    for (int y = int(cy - radius) - 1; y <= int(cy + radius) + 1; ++y)
        for (int x = int(cx - radius) - 1; x <= int(cx + radius) + 1; ++x) {
            float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
            // Coverage falls from 1 to 0 over one pixel around the edge: with radius 10 it is 1 at
            // distance 9.5, 0.5 at 10 and 0 at 10.5.
            Blend(x, y, c, radius - d + 0.5f);
        }
}

void Canvas::Ring(float cx, float cy, float radius, float thickness, Rgba c)
{
    for (int y = int(cy - radius) - 1; y <= int(cy + radius) + 1; ++y)
        for (int x = int(cx - radius) - 1; x <= int(cx + radius) + 1; ++x) {
            float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
            // The radius is the outer edge and the band grows inwards: radius 40 with thickness 8
            // covers distances 32 to 40, centred on 36.
            float edge = thickness * 0.5f - std::fabs(d - (radius - thickness * 0.5f));
            Blend(x, y, c, edge + 0.5f);
        }
}

void Canvas::Star(float cx, float cy, float outer, float inner, int points, Rgba c)
{
    const float pi = 3.14159265f;
    for (int y = int(cy - outer) - 1; y <= int(cy + outer) + 1; ++y)
        for (int x = int(cx - outer) - 1; x <= int(cx + outer) + 1; ++x) {
            float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
            float d = std::hypot(dx, dy);
            // The star's radius at this angle, between the inner and outer radius.
            float a = std::atan2(dy, dx) + pi / 2.0f;
            float sector = 2.0f * pi / float(points);
            // f is 1 at a tip and 0 in a notch, with the first tip straight up. The added 100
            // sectors keep fmod's argument positive, as a negative remainder would push f above 1.
            float f = std::fabs(std::fmod(a + 100.0f * sector, sector) / sector * 2.0f - 1.0f);
            float r = inner + (outer - inner) * f;
            Blend(x, y, c, r - d + 0.5f);
        }
}

void Canvas::Glow(float cx, float cy, float radius, Rgba c)
{
    for (int y = int(cy - radius); y <= int(cy + radius); ++y)
        for (int x = int(cx - radius); x <= int(cx + radius); ++x) {
            float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy) / radius;
            // The squared falloff leaves a quarter of the strength halfway out.
            if (d < 1.0f)
                Blend(x, y, c, (1.0f - d) * (1.0f - d));
        }
}

void Canvas::Ellipse(float cx, float cy, float rx, float ry, Rgba c)
{
    if (rx <= 0.0f || ry <= 0.0f)
        return;
    for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
        for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
            float dx = (float(x) + 0.5f - cx) / rx, dy = (float(y) + 0.5f - cy) / ry;
            float d = std::sqrt(dx * dx + dy * dy);
            // Scaling by the smaller radius turns the relative distance into pixels along the
            // short axis only. With radii 30 and 10 the fade is one pixel wide vertically and
            // three horizontally.
            Blend(x, y, c, (1.0f - d) * std::min(rx, ry) + 0.5f);
        }
}

void Canvas::Checker(int cell, Rgba a, Rgba b)
{
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x)
            Blend(x, y, ((x / cell) + (y / cell)) % 2 ? b : a, 1.0f);
}

// The pattern repeats every 2 * width pixels, so it tiles only if both canvas sides are multiples
// of that, as 256 is for width 32.
void Canvas::Stripes(int width, Rgba a, Rgba b)
{
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x)
            Blend(x, y, ((x + y) / width) % 2 ? b : a, 1.0f);
}

void Canvas::VerticalGradient(Rgba top, Rgba bottom)
{
    for (int y = 0; y < m_Height; ++y) {
        // Dividing by the height less one makes the last row exactly the bottom colour; a single
        // row takes the top colour.
        Rgba c = Mix(top, bottom, m_Height > 1 ? float(y) / float(m_Height - 1) : 0.0f);
        for (int x = 0; x < m_Width; ++x)
            Blend(x, y, c, 1.0f);
    }
}

void Canvas::Label(const std::string& text, int cx, int cy, int scale, Rgba c)
{
    // Each character advances 6 * scale, less the gap after the last: three characters at scale 2
    // are 34 wide.
    int width = int(text.size()) * 6 * scale - scale;
    m_Picture.Label(text, cx - width / 2, cy - 7 * scale / 2, scale, Pack(c));
}

void Canvas::FlipRows()
{
    // Stopping at half the height matters, since going on would swap the rows back. An odd middle
    // row stays put.
    for (int y = 0; y < m_Height / 2; ++y)
        for (int x = 0; x < m_Width; ++x) {
            uint32_t a = m_Picture.Get(x, y);
            m_Picture.Set(x, y, m_Picture.Get(x, m_Height - 1 - y));
            m_Picture.Set(x, m_Height - 1 - y, a);
        }
}

std::string Canvas::TextureFile() const
{
    return TextureFileBytes(m_Picture.Png());
}

std::string Canvas::FastTextureFile() const
{
    return TextureFileBytes(m_Picture.FastPng());
}

std::string Canvas::Png() const
{
    return m_Picture.Png();
}

// Row n - 1 holds the n pips of face n as positions on a 3 x 3 grid. Unused entries are zero,
// which is also a real corner pip, so readers must count by the face.
const int kDiePips[6][6][2] = {
    {{1, 1}},
    {{0, 0}, {2, 2}},
    {{0, 0}, {1, 1}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
};

Rgba ColourFromName(const std::string& name, uint8_t alpha)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    // A bright, saturated colour: one channel high, one low, one in between.
    uint8_t hi = uint8_t(170 + (h & 0x3F));
    uint8_t lo = uint8_t(30 + ((h >> 6) & 0x3F));
    // hi is 170 to 233 and lo 30 to 93, so the divisor is at least 78 and mid stays between the
    // two.
    uint8_t mid = uint8_t(lo + ((h >> 12) % (hi - lo + 1)));
    switch ((h >> 20) % 6) {
    case 0: return {hi, mid, lo, alpha};
    case 1: return {mid, hi, lo, alpha};
    case 2: return {lo, hi, mid, alpha};
    case 3: return {lo, mid, hi, alpha};
    case 4: return {mid, lo, hi, alpha};
    default: return {hi, lo, mid, alpha};
    }
}

// Alpha is mixed too. t is not clamped and should stay within 0 to 1: from 190 to 226, t = 2 gives
// 262, which wraps to 6.
Rgba Mix(Rgba a, Rgba b, float t)
{
    auto m = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(float(x) + (float(y) - float(x)) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

} // namespace datakit
