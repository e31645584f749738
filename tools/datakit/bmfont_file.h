// The binary BMFont file (version 3) as the game's font reader takes it: an info block (only the
// outline thickness at offset 13 is read), a common block, the page names, the glyphs and the
// kerning pairs. Header-only, so that tests can write fonts too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datakit {

struct BmGlyph {
    uint32_t id = 0;
    uint16_t x = 0, y = 0, width = 0, height = 0;
    int16_t xOffset = 0, yOffset = 0, xAdvance = 0;
    uint8_t page = 0;
    uint8_t channel = 15;
};

struct BmKerning {
    uint32_t first = 0, second = 0;
    int16_t amount = 0;
};

struct BmFont {
    std::string face;
    int16_t size = 0;
    uint8_t outline = 0;
    uint16_t lineHeight = 0, base = 0, pageWidth = 0, pageHeight = 0;
    std::vector<std::string> pages; // file names, beside the font file
    std::vector<BmGlyph> glyphs;
    std::vector<BmKerning> kernings;
};

namespace bmfontdetail {
inline void U8(std::string& o, uint32_t v) { o += char(v & 0xFF); }
inline void U16(std::string& o, uint32_t v)
{
    U8(o, v);
    U8(o, v >> 8);
}
inline void U32(std::string& o, uint32_t v)
{
    U16(o, v);
    U16(o, v >> 16);
}
inline void Block(std::string& o, uint8_t type, const std::string& payload)
{
    U8(o, type);
    U32(o, uint32_t(payload.size()));
    o += payload;
}
} // namespace bmfontdetail

inline std::string BuildBmFontFile(const BmFont& font)
{
    using namespace bmfontdetail;
    std::string out = "BMF";
    out += char(3);
    std::string info;
    U16(info, uint16_t(font.size));
    U8(info, 0x02); // unicode
    U8(info, 0);    // character set
    U16(info, 100); // stretch
    U8(info, 1);    // supersampling
    for (int i = 0; i < 4; ++i)
        U8(info, 0); // padding
    U8(info, 1);     // spacing
    U8(info, 1);
    U8(info, font.outline);
    info += font.face;
    info += '\0';
    Block(out, 1, info);
    std::string common;
    U16(common, font.lineHeight);
    U16(common, font.base);
    U16(common, font.pageWidth);
    U16(common, font.pageHeight);
    U16(common, uint16_t(font.pages.size()));
    U8(common, 0); // not packed
    for (int i = 0; i < 4; ++i)
        U8(common, 0); // channels hold the glyph
    Block(out, 2, common);
    std::string pages;
    for (const std::string& p : font.pages) {
        pages += p;
        pages += '\0';
    }
    Block(out, 3, pages);
    std::string chars;
    for (const BmGlyph& g : font.glyphs) {
        U32(chars, g.id);
        U16(chars, g.x);
        U16(chars, g.y);
        U16(chars, g.width);
        U16(chars, g.height);
        U16(chars, uint16_t(g.xOffset));
        U16(chars, uint16_t(g.yOffset));
        U16(chars, uint16_t(g.xAdvance));
        U8(chars, g.page);
        U8(chars, g.channel);
    }
    Block(out, 4, chars);
    if (!font.kernings.empty()) {
        std::string kern;
        for (const BmKerning& k : font.kernings) {
            U32(kern, k.first);
            U32(kern, k.second);
            U16(kern, uint16_t(k.amount));
        }
        Block(out, 5, kern);
    }
    return out;
}

} // namespace datakit
