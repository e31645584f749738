// Turning UTF-8 text and a bitmap font into measurements and textured quads: widths and heights
// of multi-line text at a horizontal and a vertical scale, kerning, removal of characters the font
// cannot show, drawing with left, centred or right alignment, and a word wrapper that also shrinks
// the text until it fits a box.
//
// Code point 10 separates lines; a code point without a glyph (an invalid byte included) draws
// nothing, does not move the pen and takes no kerning. A text starting with U+0022 or U+300C hangs
// its later lines by that character's advance (until the same character comes again).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "text/bitmap_font.h"

// Byte position of the next line feed in [start, end) of `text`, or -1.
int Text_FindLineFeed(const char* text, int start, int end);
float Text_GetKerning(const SFontRecord* font, int first, int second, float scaleX);
// Width of the widest line as the sum of the advances.
float Text_MeasureAdvanceWidth(const SFontRecord* font, const char* text, size_t length, float scaleX);
// Width the drawn text covers (hanging indent and the largest x offset included).
float Text_MeasureVisualWidth(const SFontRecord* font, const char* text, size_t length, float scaleX);
// Line advance x number of lines.
float Text_MeasureLineBlockHeight(const SFontRecord* font, const char* text, size_t length, float scaleY);
// Height from the top of the first line box to the bottom of the last line's glyphs; `topOffset`
// gets the smallest y offset of the first line's glyphs (0 when that line has none).
float Text_MeasureVisualHeight(const SFontRecord* font, const char* text, size_t length,
                               float* topOffset, float scaleY);
void Text_SetFontLineSpacing(SFontRecord* font, float spacing);
// Removes every character the font has no glyph for.
void Text_KeepSupportedChars(const SFontRecord* font, std::string& text);

void Text_DrawString(const SFontRecord* font, const std::string& text, float x, float y,
                     float depth, uint32_t colour, float scaleX, float scaleY);
void Text_DrawStringAt(const SFontRecord* font, const std::string& text, int x, int y, float depth,
                       uint32_t colour, float scaleX, float scaleY);
// Alignment 0 left, 1 centred on x, 2 ending at x; each line on its own.
void Text_DrawStringAligned(const SFontRecord* font, const std::string& text, int alignment, int x,
                            int y, float depth, uint32_t colour, float scaleX, float scaleY);

// Inserts line feeds so that no line is wider than maxWidth, and lowers both scales by 0.1 per
// pass until the text is not taller than maxHeight. Mode 1 breaks between any two characters,
// other modes keep words together. The scales never go below 0.1 and at most 100 passes run: a
// text that cannot fit keeps the last pass's layout. Returns true.
bool Text_WrapString(const SFontRecord* font, std::string& text, int maxWidth, int maxHeight,
                     float& scaleX, float& scaleY, int mode);

// Convenience overloads over whole strings.
inline float Text_MeasureAdvanceWidth(const SFontRecord* font, const std::string& s, float scaleX)
{
    return Text_MeasureAdvanceWidth(font, s.data(), s.size(), scaleX);
}
inline float Text_MeasureVisualWidth(const SFontRecord* font, const std::string& s, float scaleX)
{
    return Text_MeasureVisualWidth(font, s.data(), s.size(), scaleX);
}
