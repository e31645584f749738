// Helpers shared by the layout and drawing code: glyph look-up, advances, line steps and the
// hanging indent.
#pragma once

#include <cstddef>

#include "text/bitmap_font.h"
#include "text/internal/utf8_walk.h"

namespace textinternal {

inline const SFontGlyph* FindGlyph(const SFontRecord* font, int cp)
{
    auto it = font->glyphs.find(cp);
    return it == font->glyphs.end() ? nullptr : &it->second;
}

// The kerning of glyph `g` before code point `second`, x scale; 0 without such a pair.
inline float KerningAfter(const SFontGlyph& g, int second, float scaleX)
{
    for (size_t i = 0; i + 1 < g.kerning.size(); i += 2)
        if (g.kerning[i] == second)
            return float(g.kerning[i + 1]) * scaleX;
    return 0.0f;
}

// The kerning after glyph `g` at `pos` + `len` of the text: the next code point is decoded only
// for a glyph with pairs. 0 at the end of the text.
inline float KerningAfterAt(const SFontGlyph& g, const char* text, size_t length, size_t next,
                            float scaleX)
{
    if (next >= length || g.kerning.empty())
        return 0.0f;
    size_t nextLen = 0;
    return KerningAfter(g, DecodeAt(text, length, next, &nextLen), scaleX);
}

// x advance x scale, plus the outline thickness x scale (truncated) for an outlined font.
inline float GlyphAdvance(const SFontRecord* font, const SFontGlyph& g, float scaleX)
{
    float a = float(g.xAdvance) * scaleX;
    if (font->outlined)
        a += float(int(float(font->outlineThickness) * scaleX));
    return a;
}

// The whole-pixel distance between lines: (base + extra line spacing) x scale, rounded.
inline int LineStep(const SFontRecord* font, float scaleY)
{
    return int((float(font->base) + font->extraLineSpacing) * scaleY + 0.5f);
}

inline bool IsIndentChar(int cp) { return cp == 0x22 || cp == 0x300C; }

// The first code point of a text, or -1 for an empty one.
inline int FirstCodePoint(const char* text, size_t length)
{
    size_t len = 0;
    return length ? DecodeAt(text, length, 0, &len) : -1;
}

// The indent of the lines after the first when the text opens with U+0022 or U+300C.
inline float HangingIndent(const SFontRecord* font, const char* text, size_t length, float scaleX)
{
    int first = FirstCodePoint(text, length);
    if (!IsIndentChar(first))
        return 0.0f;
    const SFontGlyph* g = FindGlyph(font, first);
    return g ? float(g->xAdvance) * scaleX : 0.0f;
}

} // namespace textinternal
