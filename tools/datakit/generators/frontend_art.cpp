/*
 * Draws the lettering and simple shapes of the front end's pictures onto a Canvas. Text passes
 * from Lettering through FitLetters, which calls Letters at falling sizes until the ink fits, to
 * PaintLetters, which adds shadow, outline and gradient from the coverage mask. OutlinedPolygon
 * turns a polygon into such a mask and so reuses the same painting. The shape functions work out a
 * coverage between 0 and 1 for each pixel and plot with it, which gives smooth edges. The only
 * lasting state is each thread's FreeType library and faces; their size is shared, so Letters sets
 * it on each call.
 */
#include "tools/datakit/generators/frontend_art.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace datakit {

namespace {

const char* FacePath(EFace face)
{
    switch (face) {
    case EFace::Bold: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    case EFace::BoldOblique: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";
    case EFace::SerifBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
    case EFace::Condensed: return "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
    default: return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    }
}

[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "datakit frontend pictures: %s\n", why.c_str());
    std::exit(1);
}

// The cache keeps ownership: callers must not release the face or hand it to another thread. A
// face comes back with the size its last user set.
FT_Face Face(EFace face)
{
    // One library and its faces for each thread: generators draw side by side.
    static thread_local FT_Library library = nullptr;
    static thread_local std::map<EFace, FT_Face> faces;
    if (!library && FT_Init_FreeType(&library))
        Fail("FreeType does not start");
    auto it = faces.find(face);
    if (it != faces.end())
        return it->second;
    FT_Face f = nullptr;
    if (FT_New_Face(library, FacePath(face), 0, &f))
        Fail(std::string("no font ") + FacePath(face));
    faces[face] = f;
    return f;
}

// Keeps order and repeats, since the text is laid out from the result. Expects well-formed UTF-8;
// a sequence cut off at the end is decoded from the bytes present.
std::vector<uint32_t> CodePoints(const std::string& text)
{
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        uint32_t cp = n == 1 ? b : b & (0xFF >> (n + 1));
        for (int k = 1; k < n && i + size_t(k) < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + size_t(k)]) & 0x3F);
        out.push_back(cp);
        i += size_t(n);
    }
    return out;
}

// t must lie between 0 and 1, or the result may not fit a byte. Alpha is blended like the colours;
// 0 to 255 at 0.5 gives 128.
Rgba Lerp(Rgba a, Rgba b, float t)
{
    auto m = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(float(x) + (float(y) - float(x)) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

} // namespace

// The mask is cropped to the ink, so neither the baseline nor side bearings survive: a text with
// descenders gives a taller mask than one without. Text with no ink gives a default SMask.
SMask Letters(const std::string& text, int pixelSize, EFace face)
{
    FT_Face f = Face(face);
    FT_Set_Pixel_Sizes(f, 0, FT_UInt(pixelSize));
    const int ascent = int(f->size->metrics.ascender >> 6);
    const int height = int((f->size->metrics.ascender - f->size->metrics.descender) >> 6) + 4;
    // Lay the glyphs out on a wide strip first, then crop to the ink.
    const std::vector<uint32_t> codes = CodePoints(text);
    // The width is a generous bound: margins, two spare pixels per glyph and one more pixelSize
    // for ink that reaches past its advance. Cropping removes whatever is not used.
    int width = 8;
    for (uint32_t cp : codes) {
        if (FT_Load_Char(f, cp, FT_LOAD_DEFAULT))
            continue;
        width += int(f->glyph->advance.x >> 6) + 2;
    }
    width += pixelSize;
    SMask strip;
    strip.w = width;
    strip.h = height + pixelSize / 2;
    strip.a.assign(size_t(strip.w) * size_t(strip.h), 0.0f);
    int pen = 4;
    FT_UInt previous = 0;
    for (uint32_t cp : codes) {
        const FT_UInt index = FT_Get_Char_Index(f, cp);
        // Kerning needs two real glyphs. Index 0, a character the face lacks, takes no part in it
        // but is still drawn below as the font's missing-glyph picture.
        if (previous && index && FT_HAS_KERNING(f)) {
            FT_Vector k;
            FT_Get_Kerning(f, previous, index, FT_KERNING_DEFAULT, &k);
            pen += int(k.x >> 6);
        }
        previous = index;
        if (FT_Load_Glyph(f, index, FT_LOAD_RENDER))
            continue;
        const FT_GlyphSlot g = f->glyph;
        for (unsigned row = 0; row < g->bitmap.rows; ++row)
            for (unsigned col = 0; col < g->bitmap.width; ++col) {
                const int x = pen + g->bitmap_left + int(col);
                // The baseline lies at row 2 + ascent. With ascent 30 and bitmap_top 22 the
                // glyph's first row is 10.
                const int y = 2 + ascent - g->bitmap_top + int(row);
                if (x < 0 || y < 0 || x >= strip.w || y >= strip.h)
                    continue;
                float& a = strip.a[size_t(y) * size_t(strip.w) + size_t(x)];
                // Neighbouring glyphs can overlap after kerning; the maximum joins them and stops
                // a faint edge from erasing ink already there.
                a = std::max(a, float(g->bitmap.buffer[row * unsigned(g->bitmap.pitch) + col]) / 255.0f);
            }
        pen += int(g->advance.x >> 6);
    }
    // The bounds start inside out, so the first inked pixel sets all four. If r is still negative
    // afterwards, there was no ink.
    int l = strip.w, t = strip.h, r = -1, b = -1;
    for (int y = 0; y < strip.h; ++y)
        for (int x = 0; x < strip.w; ++x)
            if (strip.At(x, y) > 0.0f) {
                l = std::min(l, x);
                r = std::max(r, x);
                t = std::min(t, y);
                b = std::max(b, y);
            }
    SMask out;
    if (r < 0)
        return out;
    out.w = r - l + 1;
    out.h = b - t + 1;
    out.a.resize(size_t(out.w) * size_t(out.h));
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x)
            out.a[size_t(y) * size_t(out.w) + size_t(x)] = strip.At(x + l, y + t);
    return out;
}

// Steps down by a twenty-fourth of the size, at least one pixel: 96, 92, 89 and so on. Size 6 is
// the floor and is returned even when it does not fit.
SMask FitLetters(const std::string& text, int maxWidth, int maxHeight, int pixelSize, EFace face)
{
    for (int size = pixelSize; size > 6; size -= std::max(1, size / 24)) {
        SMask m = Letters(text, size, face);
        if (m.w <= maxWidth && m.h <= maxHeight)
            return m;
    }
    return Letters(text, 6, face);
}

// The result is r pixels larger on each side, so it has to be drawn r pixels further left and up
// to line up with the original. r should be above 0, because at 0 full ink would come out at half
// coverage.
SMask Dilate(const SMask& mask, int r)
{
    // Chamfer distances to the ink (1 and the square root of 2 per step), in two passes.
    SMask out;
    out.w = mask.w + 2 * r;
    out.h = mask.h + 2 * r;
    const float kFar = 1e9f;
    std::vector<float> d(size_t(out.w) * size_t(out.h), kFar);
    auto at = [&](int x, int y) -> float& { return d[size_t(y) * size_t(out.w) + size_t(x)]; };
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            const float a = mask.At(x - r, y - r);
            // Soft edge pixels start at a fraction of a step, which keeps the grown edge smooth:
            // coverage 0.25 starts at 0.25, and 0.5 or more starts at 0.
            if (a > 0.0f)
                at(x, y) = std::max(0.0f, 0.5f - a);
        }
    const float diag = 1.41421356f;
    // This pass carries distances right and down, the next one left and up. Each reads only
    // neighbours it has already visited, so the scan directions matter and both passes are needed.
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            float& v = at(x, y);
            if (x > 0)
                v = std::min(v, at(x - 1, y) + 1.0f);
            if (y > 0) {
                v = std::min(v, at(x, y - 1) + 1.0f);
                if (x > 0)
                    v = std::min(v, at(x - 1, y - 1) + diag);
                if (x + 1 < out.w)
                    v = std::min(v, at(x + 1, y - 1) + diag);
            }
        }
    for (int y = out.h - 1; y >= 0; --y)
        for (int x = out.w - 1; x >= 0; --x) {
            float& v = at(x, y);
            if (x + 1 < out.w)
                v = std::min(v, at(x + 1, y) + 1.0f);
            if (y + 1 < out.h) {
                v = std::min(v, at(x, y + 1) + 1.0f);
                if (x + 1 < out.w)
                    v = std::min(v, at(x + 1, y + 1) + diag);
                if (x > 0)
                    v = std::min(v, at(x - 1, y + 1) + diag);
            }
        }
    out.a.resize(d.size());
    // Coverage fades over one pixel around distance r. For r = 2, distance 1 gives 1, distance 2
    // gives 0.5 and distance 3 gives 0.
    for (size_t i = 0; i < d.size(); ++i)
        out.a[i] = std::clamp(float(r) + 0.5f - d[i], 0.0f, 1.0f);
    return out;
}

// Paints from back to front: shadow, outline, letters. x and y place the mask itself; outline and
// shadow can reach beyond it on any side.
void PaintLetters(Canvas& c, const SMask& mask, int x, int y, const SLettering& style)
{
    if (style.shadow.a > 0) {
        // The shadow is cast by the outlined shape, so it must grow by the same width or the
        // outline would hide part of it.
        const SMask s = style.outlineWidth > 0 ? Dilate(mask, style.outlineWidth) : mask;
        const int o = style.outlineWidth;
        for (int j = 0; j < s.h; ++j)
            for (int i = 0; i < s.w; ++i)
                c.Plot(x - o + i + style.shadowDx, y - o + j + style.shadowDy, style.shadow, s.At(i, j));
    }
    if (style.outline.a > 0 && style.outlineWidth > 0) {
        // The outline is painted under the letters too, so their soft edges blend into the outline
        // colour and not into the background.
        const SMask o = Dilate(mask, style.outlineWidth);
        const int w = style.outlineWidth;
        for (int j = 0; j < o.h; ++j)
            for (int i = 0; i < o.w; ++i)
                c.Plot(x - w + i, y - w + j, style.outline, o.At(i, j));
    }
    for (int j = 0; j < mask.h; ++j) {
        // The gradient spans the inked rows, from top at the first to bottom at the last. A mask
        // one row high uses top, which avoids dividing by zero.
        const Rgba fill = Lerp(style.top, style.bottom, mask.h > 1 ? float(j) / float(mask.h - 1) : 0.0f);
        for (int i = 0; i < mask.w; ++i)
            c.Plot(x + i, y + j, fill, mask.At(i, j));
    }
}

void Lettering(Canvas& c, const std::string& text, int l, int t, int r, int b, int pixelSize,
               EFace face, const SLettering& style, int align)
{
    // Reserves room for outline and shadow on all sides. Outline 3 with shadow (2, 4) gives 7, so
    // a 200 x 60 box leaves 186 x 46 for the letters.
    const int pad = style.outlineWidth + std::max(std::abs(style.shadowDx), std::abs(style.shadowDy));
    const SMask m = FitLetters(text, r - l - 2 * pad, b - t - 2 * pad, pixelSize, face);
    // Align 0 sets the text at the left; any other value centres it. Both directions go by the
    // ink, not by the font's line box.
    const int x = align == 0 ? l + pad : l + (r - l - m.w) / 2;
    const int y = t + (b - t - m.h) / 2;
    PaintLetters(c, m, x, y, style);
}

// Measures from the pixel's centre to the nearest point of the box shrunk by radius. For a box at
// 0, 0 with radius 8, pixel (2, 2) is 7.78 from (8, 8) and gets 0.72. The radius must not exceed
// half of either side, or the clamp bounds would cross.
float RoundedCoverage(int x, int y, float l, float t, float r, float b, float radius)
{
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    const float cx = std::clamp(px, l + radius, r - radius);
    const float cy = std::clamp(py, t + radius, b - radius);
    const float d = std::hypot(px - cx, py - cy);
    return std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
}

void Plate(Canvas& c, int l, int t, int r, int b, const SPlate& s)
{
    const float fl = float(l), ft = float(t), fr = float(r), fb = float(b);
    const float inner = s.radius - s.borderWidth > 1.0f ? s.radius - s.borderWidth : 1.0f;
    for (int y = t; y < b; ++y)
        for (int x = l; x < r; ++x) {
            const float outer = RoundedCoverage(x, y, fl, ft, fr, fb, s.radius);
            if (outer <= 0.0f)
                continue;
            // The border colour fills the whole shape and the body is laid over it, so no
            // background shows through the seam between them.
            c.Plot(x, y, s.border, outer);
            const float body = RoundedCoverage(x, y, fl + s.borderWidth, ft + s.borderWidth,
                                               fr - s.borderWidth, fb - s.borderWidth, inner);
            if (body <= 0.0f)
                continue;
            const float v = (float(y) - ft) / std::max(1.0f, fb - ft);
            c.Plot(x, y, Lerp(s.top, s.bottom, v), body);
            // The shade grows from nothing at 78% of the height towards full strength at the
            // bottom; at 89% it is half.
            if (s.shade.a > 0 && v > 0.78f)
                c.Plot(x, y, s.shade, body * (v - 0.78f) / 0.22f);
            if (s.gloss > 0.0f && v < 0.45f) {
                // The gloss is strongest at the top edge and has faded to nothing at 45% of the
                // height.
                const float g = s.gloss * (1.0f - v / 0.45f);
                c.Plot(x, y, Rgba{255, 255, 255, 255}, body * g);
            }
        }
}

void Polygon(Canvas& c, const std::vector<std::pair<float, float>>& pts, Rgba colour)
{
    if (pts.size() < 3)
        return;
    float l = pts[0].first, r = l, t = pts[0].second, b = t;
    for (const auto& p : pts) {
        l = std::min(l, p.first);
        r = std::max(r, p.first);
        t = std::min(t, p.second);
        b = std::max(b, p.second);
    }
    auto inside = [&](float x, float y) {
        bool in = false;
        // j trails i by one, starting at the last point, so the outline closes by itself and the
        // first point need not be repeated.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const auto& a = pts[i];
            const auto& q = pts[j];
            // Counts an edge only when its ends lie on different sides of y, so a horizontal edge
            // never reaches the division. Each crossing flips the state, so areas the outline
            // encloses twice stay empty.
            if ((a.second > y) != (q.second > y) &&
                x < (q.first - a.first) * (y - a.second) / (q.second - a.second) + a.first)
                in = !in;
        }
        return in;
    };
    for (int y = int(std::floor(t)); y <= int(std::ceil(b)); ++y)
        for (int x = int(std::floor(l)); x <= int(std::ceil(r)); ++x) {
            // Samples a 4 x 4 grid inside the pixel, at offsets 0.125 to 0.875; 4 hits give a
            // coverage of 0.25.
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    hits += inside(float(x) + (float(sx) + 0.5f) / 4.0f, float(y) + (float(sy) + 0.5f) / 4.0f);
            if (hits)
                c.Plot(x, y, colour, float(hits) / 16.0f);
        }
}

void OutlinedPolygon(Canvas& c, const std::vector<std::pair<float, float>>& pts, Rgba fill,
                     Rgba rim, float width)
{
    // The polygon's coverage as a mask of the canvas, grown for the rim.
    Canvas shape(c.Width(), c.Height(), Rgba{0, 0, 0, 0});
    // Drawn in opaque white on a clear canvas of the same size, so that alpha equals coverage and
    // mask positions equal canvas positions.
    Polygon(shape, pts, Rgba{255, 255, 255, 255});
    SMask mask;
    mask.w = c.Width();
    mask.h = c.Height();
    mask.a.resize(size_t(mask.w) * size_t(mask.h));
    for (int y = 0; y < mask.h; ++y)
        for (int x = 0; x < mask.w; ++x)
            mask.a[size_t(y) * size_t(mask.w) + size_t(x)] = float(shape.Alpha(x, y)) / 255.0f;
    SLettering style;
    style.top = style.bottom = fill;
    style.outline = rim;
    // The rim is cut to whole pixels: 2.7 gives 2, and a width below 1 gives no rim.
    style.outlineWidth = int(width);
    PaintLetters(c, mask, 0, 0, style);
}

void GlassDisc(Canvas& c, float cx, float cy, float radius, Rgba tint)
{
    for (int y = int(cy - radius) - 1; y <= int(cy + radius) + 1; ++y)
        for (int x = int(cx - radius) - 1; x <= int(cx + radius) + 1; ++x) {
            // Distance as a fraction of the radius, which must be above 0.
            const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy) / radius;
            if (d > 1.02f)
                continue;
            const float edge = std::clamp((1.0f - d) * radius + 0.5f, 0.0f, 1.0f);
            // The fourth power keeps the middle clear and gathers the tint at the rim: alpha is 40
            // at the centre, about 50 halfway and 210 at the edge. The tint's own alpha is not
            // used.
            const float rim = std::pow(std::min(1.0f, d), 4.0f);
            c.Plot(x, y, Rgba{tint.r, tint.g, tint.b, uint8_t(40 + 170 * rim)}, edge);
        }
    // The highlight lies up and to the left of the centre, and comes last so that the tint does
    // not cover it.
    c.Glow(cx - radius * 0.35f, cy - radius * 0.38f, radius * 0.32f, Rgba{255, 255, 255, 230});
}

} // namespace datakit
