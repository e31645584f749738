// The dialogs' font (define/launcher_font.dat in data/define.pak, which is mounted before the
// launcher opens): the launcher's and the game information dialog's characters rasterised at 12
// pixels with FreeType, Latin from DejaVu Sans and everything else from WenQuanYi Micro Hei.
// Format: platform/win32/dialog_font.h.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/win32/dialog_font.h"
#include "text/language.h"
#include "tools/datakit/kit.h"

namespace {

// Builds a bitmap font in one pass: it gathers the code points, rasterises each from one of two
// faces, appends a record per glyph to a byte string, and puts the header in front last. Put
// writes the numeric fields, and Fail ends the run before anything reaches the archive.
const char* const kLatinFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kCjkFace = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kPixels = 12;

// Texts of the dialog templates that are not in the text tables.
const char* const kTemplateTexts = "Language / \xE8\xA8\x80\xE8\xAA\x9E";

[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "datakit launcher_font: %s\n", why.c_str());
    std::exit(1);
}

// Appends the lowest `bytes` bytes of v, low byte first, whatever the host's byte order: Put(out,
// 300, 2) gives 0x2C 0x01.
void Put(std::string& out, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char((v >> (8 * i)) & 0xFF);
}

} // namespace

DATAKIT_GENERATOR(launcher_font)
{
    // The set drops duplicates and iterates in ascending order, so the glyph records come out
    // sorted by code point.
    std::set<uint32_t> codes;
    for (uint32_t c = 0x20; c <= 0x7E; ++c)
        codes.insert(c);
    for (uint32_t c = 0xA0; c <= 0x17F; ++c)
        codes.insert(c);
    for (uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2026u, 0x00ADu})
        codes.insert(c);
    std::string texts = kTemplateTexts;
    for (int language = 0; language <= 6; ++language)
        texts += Text_GetLanguageDisplayNameUtf8(language);
    for (uint32_t c : Win32_CodePoints(texts))
        codes.insert(c);

    FT_Library library;
    if (FT_Init_FreeType(&library))
        Fail("FreeType does not start");
    FT_Face latin, cjk;
    if (FT_New_Face(library, kLatinFace, 0, &latin) || FT_New_Face(library, kCjkFace, 0, &cjk))
        Fail("font files missing (fonts-dejavu-core, fonts-wqy-microhei)");
    FT_Set_Pixel_Sizes(latin, 0, kPixels);
    FT_Set_Pixel_Sizes(cjk, 0, kPixels);
    // FreeType metrics are in 1/64 pixel; the shift gives whole pixels. Both faces share the Latin
    // ascender, so mixed text sits on one baseline.
    const int ascender = int(latin->size->metrics.ascender >> 6);
    const int lineHeight = int(latin->size->metrics.height >> 6);

    std::string glyphs;
    uint32_t count = 0;
    for (uint32_t cp : codes) {
        // Glyph index 0 means the face lacks the character.
        FT_Face face = FT_Get_Char_Index(latin, cp) ? latin : cjk;
        if (!FT_Get_Char_Index(face, cp) || FT_Load_Char(face, cp, FT_LOAD_RENDER))
            continue;
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        int width = std::min<int>(int(bitmap.width), 255);
        int height = std::min<int>(int(bitmap.rows), 255);
        Put(glyphs, cp, 4);
        Put(glyphs, uint32_t(int8_t(face->glyph->bitmap_left)), 1);
        // Rows from the line's top down to the bitmap: ascender 12 and bitmap_top 9 give 3. A
        // negative value is kept as its two's complement byte.
        Put(glyphs, uint32_t(int8_t(ascender - face->glyph->bitmap_top)), 1);
        Put(glyphs, uint32_t(std::min<long>(face->glyph->advance.x >> 6, 255)), 1);
        Put(glyphs, uint32_t(width), 1);
        Put(glyphs, uint32_t(height), 1);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                glyphs += char(bitmap.buffer[y * bitmap.pitch + x]);
        ++count;
    }
    FT_Done_Face(latin);
    FT_Done_Face(cjk);
    FT_Done_FreeType(library);

    std::string file = "VDF1";
    Put(file, uint32_t(lineHeight), 2);
    Put(file, uint32_t(ascender), 2);
    // Known only after the loop, since skipped characters are not counted.
    Put(file, count, 4);
    file += glyphs;
    kit.AddToArchive("data/define.pak", "launcher_font.dat", std::move(file)); // define/...
}
