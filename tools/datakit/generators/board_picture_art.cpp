#include "tools/datakit/generators/board_picture_art.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/graphics/texture_keys.h"

namespace datakit {

namespace {

// 5 x 7 block glyphs, one byte per row, the low five bits from left to right.
struct Glyph {
    char c;
    uint8_t rows[7];
};

const Glyph kGlyphs[] = {
    {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}},
    {'C', {14, 17, 16, 16, 16, 17, 14}}, {'D', {30, 17, 17, 17, 17, 17, 30}},
    {'E', {31, 16, 16, 30, 16, 16, 31}}, {'F', {31, 16, 16, 30, 16, 16, 16}},
    {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}},
    {'I', {14, 4, 4, 4, 4, 4, 14}},      {'J', {7, 2, 2, 2, 2, 18, 12}},
    {'K', {17, 18, 20, 24, 20, 18, 17}}, {'L', {16, 16, 16, 16, 16, 16, 31}},
    {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}},
    {'O', {14, 17, 17, 17, 17, 17, 14}}, {'P', {30, 17, 17, 30, 16, 16, 16}},
    {'Q', {14, 17, 17, 17, 21, 18, 13}}, {'R', {30, 17, 17, 30, 20, 18, 17}},
    {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},
    {'U', {17, 17, 17, 17, 17, 17, 14}}, {'V', {17, 17, 17, 17, 17, 10, 4}},
    {'W', {17, 17, 17, 21, 21, 21, 10}}, {'X', {17, 17, 10, 4, 10, 17, 17}},
    {'Y', {17, 17, 10, 4, 4, 4, 4}},     {'Z', {31, 1, 2, 4, 8, 16, 31}},
    {'0', {14, 17, 19, 21, 25, 17, 14}}, {'1', {4, 12, 4, 4, 4, 4, 14}},
    {'2', {14, 17, 1, 2, 4, 8, 31}},     {'3', {30, 1, 1, 14, 1, 1, 30}},
    {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},
    {'6', {6, 8, 16, 30, 17, 17, 14}},   {'7', {31, 1, 2, 4, 8, 8, 8}},
    {'8', {14, 17, 17, 14, 17, 17, 14}}, {'9', {14, 17, 17, 15, 1, 2, 12}},
    {'_', {0, 0, 0, 0, 0, 0, 31}},       {'+', {0, 4, 4, 31, 4, 4, 0}},
    {'-', {0, 0, 0, 31, 0, 0, 0}},       {'.', {0, 0, 0, 0, 0, 12, 12}},
    {'/', {1, 1, 2, 4, 8, 16, 16}},      {' ', {0, 0, 0, 0, 0, 0, 0}},
};

const Glyph* Find(char c)
{
    c = char(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& g : kGlyphs)
        if (g.c == c)
            return &g;
    return nullptr;
}

void AppendBytes(void* context, void* data, int size)
{
    auto* out = static_cast<std::string*>(context);
    out->append(static_cast<const char*>(data), size_t(size));
}

} // namespace

Canvas::Canvas(int width, int height, Rgba fill)
    : m_Width(width), m_Height(height), m_Pixels(size_t(width * height * 4))
{
    Fill(fill);
}

void Canvas::Fill(Rgba c)
{
    for (size_t i = 0; i < m_Pixels.size(); i += 4) {
        m_Pixels[i] = c.r;
        m_Pixels[i + 1] = c.g;
        m_Pixels[i + 2] = c.b;
        m_Pixels[i + 3] = c.a;
    }
}

void Canvas::Blend(int x, int y, Rgba c, float coverage)
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height || coverage <= 0.0f)
        return;
    uint8_t* p = &m_Pixels[size_t((y * m_Width + x) * 4)];
    float a = std::min(1.0f, coverage) * float(c.a) / 255.0f;
    float da = float(p[3]) / 255.0f;
    float oa = a + da * (1.0f - a);
    auto mix = [&](uint8_t dst, uint8_t src) {
        if (oa <= 0.0f)
            return uint8_t(0);
        return uint8_t(std::lround((float(src) * a + float(dst) * da * (1.0f - a)) / oa));
    };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
    p[3] = uint8_t(std::lround(oa * 255.0f));
}

void Canvas::Rect(int x0, int y0, int x1, int y1, Rgba c)
{
    for (int y = std::max(0, y0); y < std::min(m_Height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(m_Width, x1); ++x)
            Blend(x, y, c, 1.0f);
}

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
            Blend(x, y, c, radius - d + 0.5f);
        }
}

void Canvas::Ring(float cx, float cy, float radius, float thickness, Rgba c)
{
    for (int y = int(cy - radius) - 1; y <= int(cy + radius) + 1; ++y)
        for (int x = int(cx - radius) - 1; x <= int(cx + radius) + 1; ++x) {
            float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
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
            Blend(x, y, c, (1.0f - d) * std::min(rx, ry) + 0.5f);
        }
}

void Canvas::Checker(int cell, Rgba a, Rgba b)
{
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x)
            Blend(x, y, ((x / cell) + (y / cell)) % 2 ? b : a, 1.0f);
}

void Canvas::Stripes(int width, Rgba a, Rgba b)
{
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x)
            Blend(x, y, ((x + y) / width) % 2 ? b : a, 1.0f);
}

void Canvas::VerticalGradient(Rgba top, Rgba bottom)
{
    for (int y = 0; y < m_Height; ++y) {
        Rgba c = Mix(top, bottom, m_Height > 1 ? float(y) / float(m_Height - 1) : 0.0f);
        for (int x = 0; x < m_Width; ++x)
            Blend(x, y, c, 1.0f);
    }
}

void Canvas::Label(const std::string& text, int cx, int cy, int scale, Rgba c)
{
    int width = int(text.size()) * 6 * scale - scale;
    int x0 = cx - width / 2;
    int y0 = cy - 7 * scale / 2;
    for (size_t i = 0; i < text.size(); ++i) {
        const Glyph* g = Find(text[i]);
        if (!g)
            continue;
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (g->rows[row] & (16 >> col))
                    Rect(x0 + int(i) * 6 * scale + col * scale, y0 + row * scale,
                         x0 + int(i) * 6 * scale + (col + 1) * scale, y0 + (row + 1) * scale, c);
    }
}

std::string Canvas::Png() const
{
    std::string out;
    stbi_write_png_to_func(AppendBytes, &out, m_Width, m_Height, 4, m_Pixels.data(), m_Width * 4);
    return out;
}

std::string Canvas::TextureFile() const
{
    std::string bytes = Png();
    Eng_ScrambleTextureBytes(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size(), 1);
    return bytes;
}

Rgba ColourFromName(const std::string& name, uint8_t alpha)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    // A bright, saturated colour: one channel high, one low, one in between.
    uint8_t hi = uint8_t(170 + (h & 0x3F));
    uint8_t lo = uint8_t(30 + ((h >> 6) & 0x3F));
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

Rgba Mix(Rgba a, Rgba b, float t)
{
    auto m = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(float(x) + (float(y) - float(x)) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

} // namespace datakit
