// A fake font of fixed glyph sizes for tests that lay out or draw text without the kit's fonts.
#pragma once

#include <cstdint>

#include "text/bitmap_font.h"

namespace testsupport {

// Every printable ASCII glyph `advance` wide and `height` high, lines `height` apart.
inline SFontRecord FixedFont(int advance, int height)
{
    SFontRecord font;
    font.lineHeight = height;
    font.layoutLineHeight = height;
    font.base = height;
    for (int c = 32; c < 127; ++c) {
        SFontGlyph glyph;
        glyph.width = static_cast<uint16_t>(advance);
        glyph.height = static_cast<uint16_t>(height);
        glyph.xAdvance = static_cast<int16_t>(advance);
        font.glyphs[c] = glyph;
    }
    return font;
}

} // namespace testsupport
