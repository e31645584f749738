// The game's bitmap fonts: every localised font for the script groups en, jp, cn and ko, and the
// fixed fonts, rasterised with FreeType from the fonts of Debian's packages (DejaVu Sans for
// Latin, WenQuanYi Micro Hei for CJK, Loma for Thai) into BMFont files with PNG pages, in
// data/font.pak (mounted at "fonts").
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <iconv.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>


#include "tools/datakit/bmfont_file.h"
#include "tools/datakit/kit.h"
#include "tools/datakit/png_chunks.h"

namespace {

// Both the localised and the fixed fonts go into this one archive; a script group is only a folder
// prefix inside it, as in en/system_medium.fnt.
const char* const kFontArchive = "data/font.pak";

const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const kWqy = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
const char* const kLoma = "/usr/share/fonts/truetype/tlwg/Loma.ttf";

// Ends the whole process with status 1, so callers go on without checking for failure. No
// destructors of local objects run on this path.
[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "datakit fonts: %s\n", why.c_str());
    std::exit(1);
}

using CodeSet = std::set<uint32_t>;

// Both ends are included. The loop ends only when c passes last, so last must be below 0xFFFFFFFF.
void AddRange(CodeSet& set, uint32_t first, uint32_t last)
{
    for (uint32_t c = first; c <= last; ++c)
        set.insert(c);
}

// Expects well-formed UTF-8: the length of a sequence is read from its first byte alone and
// continuation bytes are not checked. For example E6 97 A5 gives 6, then 0x197, then 0x65E5.
void AddUtf8(CodeSet& set, const std::string& text)
{
    for (size_t i = 0; i < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        // The mask strips the length marker from the first byte: for n = 3 it is 0xFF >> 4 = 0x0F,
        // which leaves the top four bits of the code point.
        uint32_t cp = n == 1 ? b : b & (0xFF >> (n + 1));
        // A sequence cut off by the end of the text is decoded from the bytes there are; i then
        // passes the end and the outer loop stops.
        for (int k = 1; k < n && i + size_t(k) < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + size_t(k)]) & 0x3F);
        set.insert(cp);
        i += size_t(n);
    }
}

// Latin text, the signs the game's texts use, and the hanging-indent brackets.
CodeSet LatinSet()
{
    CodeSet s;
    AddRange(s, 0x20, 0x7E);
    AddRange(s, 0xA0, 0x17F);
    AddRange(s, 0x2010, 0x2027);
    // The gap left after 0x2027 holds line and paragraph separators and direction controls, which
    // have no picture of their own.
    AddRange(s, 0x2030, 0x203A);
    for (uint32_t c : {0x20ACu, 0x2122u, 0x2190u, 0x2191u, 0x2192u, 0x2193u, 0x2605u, 0x2606u,
                       0x2665u, 0x266Au, 0x266Bu, 0x3000u, 0x300Cu, 0x300Du, 0x25CFu, 0x25CBu})
        s.insert(c);
    return s;
}

// The characters of the languages' own names, so that every font can show the language list.
const char* const kLanguageNames =
    "English\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87"
    "\xE7\xB9\x81\xE9\xAB\x94\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4";

// Kana, CJK signs and full-width forms, Hangul letters: what every CJK font carries.
CodeSet CjkBaseSet()
{
    // Starting from the Latin set lets a CJK font show mixed text by itself. Overlaps such as
    // 0x3000 do no harm, because a set keeps one copy.
    CodeSet s = LatinSet();
    AddRange(s, 0x3000, 0x30FF);
    AddRange(s, 0x3130, 0x318F);
    AddRange(s, 0xFF01, 0xFF5E);
    AddRange(s, 0xFF61, 0xFF9F);
    // The ranges above contain neither the unified ideographs nor Hangul syllables, so those
    // needed for the language names are added one by one.
    AddUtf8(s, kLanguageNames);
    return s;
}

// The characters of a legacy double-byte character set between two lead/trail byte ranges: the
// common ideographs of JIS X 0208 level 1, GB 2312 level 1, Big5 level 1, and the Hangul of
// KS X 1001.
void AddCharset(CodeSet& set, const char* charset, int leadFirst, int leadLast, int trailFirst,
                int trailLast)
{
    // The target encoding comes first in iconv_open. Naming the byte order avoids a byte order
    // mark, which would add four bytes to the output and upset the length test below.
    iconv_t cd = iconv_open("UTF-32LE", charset);
    if (cd == iconv_t(-1))
        Fail(std::string("no converter for ") + charset);
    for (int lead = leadFirst; lead <= leadLast; ++lead) {
        for (int trail = trailFirst; trail <= trailLast; ++trail) {
            char in[2] = {char(lead), char(trail)};
            unsigned char out[8];
            char* ip = in;
            char* op = reinterpret_cast<char*>(out);
            size_t il = 2, ol = sizeof out;
            // Returns the converter to its initial state, so that a pair that failed to convert
            // cannot affect the next one.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            // Unassigned pairs fail and are skipped. One UTF-32 code point takes four of the eight
            // output bytes, so ol must have dropped to exactly 4; a pair that yields two code
            // points is skipped as well. EUC-JP B0 A1 gives the bytes 9C 4E 00 00, which is
            // U+4E9C.
            if (iconv(cd, &ip, &il, &op, &ol) == size_t(-1) || ol != 4)
                continue;
            uint32_t cp = uint32_t(out[0]) | (uint32_t(out[1]) << 8) | (uint32_t(out[2]) << 16) |
                          (uint32_t(out[3]) << 24);
            // Keeps ideographs, kana and Hangul and drops letters and signs below 0x3000, which
            // the Latin set chooses for itself.
            if (cp >= 0x3000)
                set.insert(cp);
        }
    }
    iconv_close(cd);
}

// Joins the four repertoires into one set, so an ideograph shared by several of them is rendered
// once. Because this makes thousands of glyphs, only the CJK chat font uses it.
CodeSet CommonCjkSet()
{
    CodeSet s = CjkBaseSet();
    AddCharset(s, "EUC-JP", 0xB0, 0xCF, 0xA1, 0xFE);
    AddCharset(s, "EUC-CN", 0xB0, 0xD7, 0xA1, 0xFE);
    AddCharset(s, "EUC-KR", 0xB0, 0xC8, 0xA1, 0xFE);
    // Big5 trail bytes come in two separate ranges, hence two calls. Level 1 ends at C6 7E, so the
    // second call stops one lead byte earlier: 35 x 63 + 34 x 94 = 5401 characters.
    AddCharset(s, "BIG5", 0xA4, 0xC6, 0x40, 0x7E);
    AddCharset(s, "BIG5", 0xA4, 0xC5, 0xA1, 0xFE);
    return s;
}

// The pointers are borrowed: the faces belong to the FreeType library that opened them and die
// with it.
struct SFaceSet {
    FT_Face regular = nullptr;
    FT_Face bold = nullptr; // null: embolden the regular face
};

// Owns the FreeType library and the faces opened from it. BuildFont works through pointers to the
// sets held here, so the object must outlive those calls. It must not be copied, since both copies
// would release the same library.
class CRasteriser {
public:
    CRasteriser()
    {
        if (FT_Init_FreeType(&m_Library))
            Fail("FreeType does not start");
        m_Latin.regular = Open(kDejaVu);
        m_Latin.bold = Open(kDejaVuBold);
        m_Cjk.regular = Open(kWqy);
        m_Thai.regular = Open(kLoma);
    }
    // Releasing the library also releases every face opened from it, so the faces need no calls of
    // their own.
    ~CRasteriser() { FT_Done_FreeType(m_Library); }

    const SFaceSet& Latin() const { return m_Latin; }
    const SFaceSet& Cjk() const { return m_Cjk; }
    const SFaceSet& Thai() const { return m_Thai; }

private:
    // Index 0 picks the first face of the file, which matters for the .ttc collection. A font that
    // cannot be opened ends the program, so the regular faces are never null afterwards.
    FT_Face Open(const char* path)
    {
        FT_Face face = nullptr;
        if (FT_New_Face(m_Library, path, 0, &face))
            Fail(std::string("cannot open ") + path + " (scripts/deps.sh installs it)");
        return face;
    }

    FT_Library m_Library = nullptr;
    SFaceSet m_Latin, m_Cjk, m_Thai;
};

// The name is also the stem of the output files: system_medium gives system_medium.fnt and
// system_medium_0.png, and further pages count up from there.
struct SFontSpec {
    std::string name; // file name without extension
    int pixels;       // FreeType pixel size
    bool bold;
    int outline; // outline thickness in pixels, 0 for none
};

// One glyph before packing. The size, left and top already include the outline margin, while
// advance does not. left runs from the pen to the left edge and top from the baseline up to the
// first row. A blank such as the space has zero size and empty buffers but keeps its advance.
struct SRendered {
    uint32_t cp;
    int width, height, left, top, advance;
    bool fromPrimary;
    std::vector<uint8_t> fill, edge; // coverage of the glyph and of its outline, width x height
};

// Renders one code point from the first face that has it; false when none has it.
bool Render(const std::vector<const SFaceSet*>& faces, bool bold, int pixels, int outline,
            uint32_t cp, SRendered& out)
{
    // The order of the faces is their priority: a later face is tried only when the earlier ones
    // lack the character or fail to load or render it.
    for (size_t f = 0; f < faces.size(); ++f) {
        FT_Face face = bold && faces[f]->bold ? faces[f]->bold : faces[f]->regular;
        // Index 0 is the font's missing-glyph picture; taking it would put a box in the font and
        // hide the fallback face.
        FT_UInt index = FT_Get_Char_Index(face, cp);
        if (!index)
            continue;
        // The faces are shared by fonts of different sizes, so the size is set again before each
        // load.
        FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixels));
        if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT))
            continue;
        // Emboldening works on the loaded glyph, so it has to come after the load and before the
        // outline is turned into pixels.
        if (bold && !faces[f]->bold)
            FT_GlyphSlot_Embolden(face->glyph);
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL))
            continue;
        const FT_Bitmap& bm = face->glyph->bitmap;
        int w = int(bm.width), h = int(bm.rows);
        out.cp = cp;
        out.fromPrimary = f == 0;
        // FreeType advances are in 1/64 pixel; adding 32 rounds to the nearest pixel. 650 gives
        // 682 >> 6 = 10, and 680 gives 712 >> 6 = 11.
        out.advance = int((face->glyph->advance.x + 32) >> 6);
        int t = outline;
        // A blank glyph gets no margin, so that a space in an outlined font takes up no pixels on
        // the page.
        out.width = w ? w + 2 * t : 0;
        out.height = h ? h + 2 * t : 0;
        // The bitmap grew by t on each side, so its origin moves left and up by t; the letter's
        // body stays where it was relative to the pen and baseline.
        out.left = face->glyph->bitmap_left - t;
        out.top = face->glyph->bitmap_top + t;
        out.fill.assign(size_t(out.width) * size_t(out.height), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                out.fill[size_t(y + t) * size_t(out.width) + size_t(x + t)] =
                    bm.buffer[y * bm.pitch + x];
        out.edge = out.fill;
        if (t > 0) {
            for (int y = 0; y < out.height; ++y)
                for (int x = 0; x < out.width; ++x) {
                    uint8_t m = 0;
                    for (int dy = -t; dy <= t; ++dy)
                        for (int dx = -t; dx <= t; ++dx) {
                            int sx = x + dx, sy = y + dy;
                            // The limit t * t + t makes the disc a little fuller than radius t.
                            // With t = 1 the diagonal neighbours count (2 <= 2); with t = 2 the
                            // offset (2, 1) counts (5 <= 6) and the corner (2, 2) does not (8 >
                            // 6).
                            if (dx * dx + dy * dy > t * t + t || sx < 0 || sy < 0 ||
                                sx >= out.width || sy >= out.height)
                                continue;
                            // Taking the strongest coverage in reach, instead of a yes or no,
                            // carries the letter's soft edge over to the outline.
                            m = std::max(m, out.fill[size_t(sy) * size_t(out.width) + size_t(sx)]);
                        }
                    out.edge[size_t(y) * size_t(out.width) + size_t(x)] = m;
                }
        }
        return true;
    }
    return false;
}

// A grey-and-alpha PNG (8 bits per channel) of size x size pixels given as grey, alpha pairs.
std::string EncodePng(int size, const std::vector<uint8_t>& greyAlpha)
{
    std::string raw;
    // PNG wants a filter byte before each row, so a row takes size * 2 + 1 bytes. greyAlpha must
    // hold size * size * 2 bytes.
    raw.reserve(size_t(size) * (size_t(size) * 2 + 1));
    for (int y = 0; y < size; ++y) {
        raw += char(0); // no filter
        raw.append(reinterpret_cast<const char*>(&greyAlpha[size_t(y) * size_t(size) * 2]),
                   size_t(size) * 2);
    }
    std::string out = datakit::PngStart(size, size, 4); // grey with alpha
    datakit::PngChunk(out, "IDAT", datakit::PngDeflate(raw, 1));
    datakit::PngChunk(out, "IEND", std::string());
    return out;
}

// The result is at least 64; 700, for example, gives 1024.
int NextPow2(int v)
{
    int p = 64;
    while (p < v)
        p *= 2;
    return p;
}

// The files of one font: the .fnt file and its pages, by file name.
using FontFiles = std::map<std::string, std::string>;

// Builds one font.
FontFiles BuildFont(const SFontSpec& spec, const std::vector<const SFaceSet*>& faces,
                    const CodeSet& codes, int maxPage)
{
    FontFiles files;
    // The first face sets line height, base and kerning for the whole font, even for glyphs taken
    // from a fallback face, so the list must not be empty.
    const SFaceSet& primary = *faces[0];
    FT_Face metricsFace = spec.bold && primary.bold ? primary.bold : primary.regular;
    // The metrics read below belong to the current size, so it must be set first. Render later
    // sets the same size, which keeps the kerning step consistent too.
    FT_Set_Pixel_Sizes(metricsFace, 0, FT_UInt(spec.pixels));
    // Lines advance by the base alone, so the base carries a little leading above the ascender.
    int ascender = int((metricsFace->size->metrics.ascender + 32) >> 6) + std::max(1, spec.pixels / 8);
    int lineHeight = int((metricsFace->size->metrics.height + 32) >> 6) + 2 * spec.outline;

    std::vector<SRendered> glyphs;
    for (uint32_t cp : codes) {
        SRendered r;
        // A character that no face has is left out of the font without an error.
        if (Render(faces, spec.bold, spec.pixels, spec.outline, cp, r))
            glyphs.push_back(std::move(r));
    }
    // Shelf packing, tallest first; the smallest square page that holds them all, up to maxPage.
    std::vector<size_t> order(glyphs.size());
    // Sorting indices leaves glyphs itself in code point order. The stable sort keeps equal
    // heights in that order as well, so the layout is repeatable.
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return glyphs[a].height > glyphs[b].height; });
    long area = 0;
    for (const SRendered& g : glyphs)
        area += long(g.width + 1) * long(g.height + 1);
    // The page size is an estimate, with a quarter added for space lost between shelves. An area
    // of 400000 gives sqrt(500000) + 1 = 708, hence a 1024 page. If that or the cap proves too
    // small, more pages of the same size follow.
    int page = std::min(maxPage, NextPow2(int(std::sqrt(double(area) * 1.25)) + 1));

    datakit::BmFont font;
    font.face = spec.name;
    font.size = int16_t(spec.pixels);
    font.outline = uint8_t(spec.outline);
    font.lineHeight = uint16_t(lineHeight);
    font.base = uint16_t(ascender + spec.outline);
    font.pageWidth = font.pageHeight = uint16_t(page);
    std::vector<std::vector<uint8_t>> pages(1, std::vector<uint8_t>(size_t(page) * size_t(page) * 2, 0));
    int x = 1, y = 1, shelf = 0;
    std::map<uint32_t, datakit::BmGlyph> placed;
    for (size_t i : order) {
        const SRendered& g = glyphs[i];
        // Glyphs keep a one-pixel gap from each other and from the page edge, so that filtered
        // sampling does not pick up a neighbour. A single glyph must therefore be at most page - 2
        // pixels wide and high.
        if (x + g.width + 1 > page) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        if (y + g.height + 1 > page) {
            pages.emplace_back(size_t(page) * size_t(page) * 2, 0);
            x = y = 1;
            shelf = 0;
        }
        std::vector<uint8_t>& px = pages.back();
        for (int gy = 0; gy < g.height; ++gy)
            for (int gx = 0; gx < g.width; ++gx) {
                float fill = g.fill[size_t(gy) * size_t(g.width) + size_t(gx)] / 255.0f;
                float edge = g.edge[size_t(gy) * size_t(g.width) + size_t(gx)] / 255.0f;
                // Lays the white letter over its black outline. Fill 0.5 on edge 1 gives alpha 1
                // and grey 128; outline alone gives alpha 1 and grey 0.
                float alpha = fill + edge * (1.0f - fill);
                uint8_t* p = &px[(size_t(y + gy) * size_t(page) + size_t(x + gx)) * 2];
                // PNG colour is not premultiplied, so the grey is divided by alpha. Fully
                // transparent pixels skip the division by zero.
                p[0] = alpha > 0.0f ? uint8_t(255.0f * fill / alpha + 0.5f) : 0;
                p[1] = uint8_t(alpha * 255.0f + 0.5f);
            }
        datakit::BmGlyph b;
        b.id = g.cp;
        b.x = uint16_t(x);
        b.y = uint16_t(y);
        b.width = uint16_t(g.width);
        b.height = uint16_t(g.height);
        b.xOffset = int16_t(g.left);
        // Distance from the top of the line to the glyph's top row. With ascender 20, outline 2
        // and top 16 this is 6; the letter itself then starts at row 8, which is 14 above the base
        // of 22.
        b.yOffset = int16_t(ascender - g.top + spec.outline);
        b.xAdvance = int16_t(g.advance);
        b.page = uint8_t(pages.size() - 1);
        // The map puts the glyphs back into code point order, whatever order they were packed in.
        placed[g.cp] = b;
        x += g.width + 1;
        shelf = std::max(shelf, g.height);
    }
    for (const auto& [cp, b] : placed)
        font.glyphs.push_back(b);
    // Kerning pairs of the primary face between its Latin glyphs.
    FT_Face kernFace = metricsFace;
    if (FT_HAS_KERNING(kernFace)) {
        std::vector<const SRendered*> latin;
        // Glyph indices are specific to a face, so characters drawn from a fallback face cannot be
        // looked up in this face's kerning table.
        for (const SRendered& g : glyphs)
            if (g.fromPrimary && g.cp <= 0x17F)
                latin.push_back(&g);
        for (const SRendered* a : latin) {
            if (a->cp > 255)
                continue;
            FT_UInt ia = FT_Get_Char_Index(kernFace, a->cp);
            for (const SRendered* b : latin) {
                FT_Vector k;
                if (FT_Get_Kerning(kernFace, ia, FT_Get_Char_Index(kernFace, b->cp),
                                   FT_KERNING_DEFAULT, &k))
                    continue;
                // Rounds to the nearest pixel alike for both signs: -40 gives -72 / 64 = -1 and
                // -20 gives -52 / 64 = 0, where a plain shift would turn -20 into -1.
                int amount = int((k.x + (k.x >= 0 ? 32 : -32)) / 64);
                if (amount != 0)
                    font.kernings.push_back({a->cp, b->cp, int16_t(amount)});
            }
        }
    }
    // The names are listed in page order because each glyph refers to its page by index. The .fnt
    // file is built after this loop, since it must contain the list.
    for (size_t i = 0; i < pages.size(); ++i) {
        std::string file = spec.name + "_" + std::to_string(i) + ".png";
        font.pages.push_back(file);
        files[file] = EncodePng(page, pages[i]);
    }
    files[spec.name + ".fnt"] = datakit::BuildBmFontFile(font);
    return files;
}

// The folder is joined to the name as it stands, so it needs its own trailing slash; an empty
// folder puts the files at the root of the archive.
void AddFont(datakit::KitContext& kit, const std::string& folder, const FontFiles& files)
{
    for (const auto& [name, bytes] : files)
        kit.AddToArchive(kFontArchive, folder + name, bytes);
}

// The localised fonts, one set per script group.
const SFontSpec kLocalisedFonts[] = {
    {"system_medium", 18, false, 0},
    {"system_large", 24, false, 0},
    {"system_larger", 32, false, 0},
    {"system_labels", 14, false, 0},
    {"mainmenutexts", 26, true, 0},
    {"comment", 16, false, 0},
    {"scenarionames", 22, true, 0},
    {"dialogue", 20, false, 0},
    {"dialoguenames", 20, true, 0},
    {"cardnames_medium", 12, true, 0},
    {"cardnames_large", 24, true, 0},
    {"carddescriptions_medium_00", 11, false, 0},
    {"carddescriptions_medium_01", 10, false, 0},
    {"carddescriptions_medium_02", 9, false, 0},
    {"carddescriptions_large_00", 20, false, 0},
    {"carddescriptions_large_01", 18, false, 0},
    {"carddescriptions_large_02", 16, false, 0},
    {"cardflavortexts_small_00", 7, false, 0},
    {"cardflavortexts_small_01", 6, false, 0},
    {"cardflavortexts_medium_00", 10, false, 0},
    {"cardflavortexts_medium_01", 9, false, 0},
    {"cardflavortexts_large_00", 18, false, 0},
    {"cardflavortexts_large_01", 16, false, 0},
    {"cardunithp_medium", 12, true, 0},
    {"cardunithp_large", 22, true, 0},
    {"gamesystem_large", 36, true, 2},
    {"gamesystem_medium", 24, true, 2},
};

} // namespace

DATAKIT_GENERATOR(fonts)
{
    CRasteriser faces;
    CodeSet latin = LatinSet();
    CodeSet cjk = CjkBaseSet();
    for (const SFontSpec& spec : kLocalisedFonts) {
        // English fonts prefer the Latin face and the CJK fonts below prefer the CJK face, so the
        // same Latin letter can look different between the groups.
        AddFont(kit, "en/", BuildFont(spec, {&faces.Latin(), &faces.Cjk()}, latin, 1024));
        // The three CJK groups share one face and one repertoire.
        FontFiles shared = BuildFont(spec, {&faces.Cjk(), &faces.Latin()}, cjk, 1024);
        for (const char* group : {"jp/", "cn/", "ko/"}) {
            // Japanese names its dialogue speakers with the larger system font.
            if (spec.name == "dialoguenames" && std::string(group) == "jp/")
                continue;
            AddFont(kit, group, shared);
        }
    }
    CodeSet misc;
    AddRange(misc, 0x2190, 0x21FF);
    AddRange(misc, 0x2460, 0x24FF);
    AddRange(misc, 0x25A0, 0x25FF);
    AddRange(misc, 0x2600, 0x26FF);
    CodeSet thai;
    // Code points in this range that have no character assigned are dropped by Render. The set
    // holds no space, digits or Latin letters.
    AddRange(thai, 0x0E01, 0x0E5B);
    AddFont(kit, "", BuildFont({"system_medium_misc", 18, false, 0}, {&faces.Latin(), &faces.Cjk()}, misc, 1024));
    // The large repertoire gets pages of up to 2048 pixels, which keeps the number of pages down.
    AddFont(kit, "", BuildFont({"chat_cjk", 16, false, 0}, {&faces.Cjk()}, CommonCjkSet(), 2048));
    AddFont(kit, "", BuildFont({"chat_common", 16, false, 0}, {&faces.Latin()}, latin, 1024));
    AddFont(kit, "", BuildFont({"chat_thai", 16, false, 0}, {&faces.Thai()}, thai, 1024));
    AddFont(kit, "", BuildFont({"gamesystem_small", 16, true, 1}, {&faces.Latin(), &faces.Cjk()}, latin, 1024));
    AddFont(kit, "", BuildFont({"gamesystem_small_misc", 16, true, 1}, {&faces.Latin(), &faces.Cjk()}, misc, 1024));
    AddFont(kit, "", BuildFont({"game_floatingtext", 28, true, 2}, {&faces.Latin(), &faces.Cjk()}, latin, 1024));
}
