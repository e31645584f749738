// A small font built in memory for layout tests: every glyph 4 x 8 texels placed 2 below the line
// top, advancing 5; 'g' hangs lower, 'h' is 9 high, 'A' kerns with 'V' by -2, 'W' sits 1 right.
#pragma once

#include "text/bitmap_font.h"

namespace texttest {

inline SFontGlyph TestGlyph(int16_t advance = 5)
{
    SFontGlyph g;
    g.width = 4;
    g.height = 8;
    g.yOffset = 2;
    g.xAdvance = advance;
    return g;
}

inline SFontRecord MakeTestFont()
{
    SFontRecord f;
    f.lineHeight = f.layoutLineHeight = 12;
    f.base = 10;
    f.pages.assign(1, nullptr);
    for (int c = 'a'; c <= 'z'; ++c)
        f.glyphs[c] = TestGlyph();
    for (int c = 'A'; c <= 'Z'; ++c)
        f.glyphs[c] = TestGlyph();
    for (int c : {int(' '), int('"'), int('.'), int(','), 0x300C, 0x3000, 0x3042})
        f.glyphs[c] = TestGlyph();
    f.glyphs['g'].yOffset = 4;
    f.glyphs['h'].height = 9;
    f.glyphs['A'].kerning = {'V', -2};
    f.glyphs['W'].xOffset = 1;
    return f;
}

} // namespace texttest
