// The dialogs' font: glyph images made by the data kit (define/launcher_font.dat), with the
// checked reader of its format.
//
// Format, little-endian: "VDF1", u16 line height, u16 baseline, u32 glyph count, then per glyph:
// u32 code point, i8 x offset, i8 y offset (from the top of the line), u8 advance, u8 width,
// u8 height, width x height alpha bytes (rows from the top).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct SDialogGlyph {
    int xOffset = 0, yOffset = 0, advance = 0, width = 0, height = 0;
    std::vector<uint8_t> alpha;
};

struct SDialogFont {
    int lineHeight = 0;
    int baseline = 0;
    std::map<uint32_t, SDialogGlyph> glyphs;
};

// Reads the bytes; false (font empty) when they are not a whole font file.
bool Win32_ParseDialogFont(const std::string& bytes, SDialogFont& font);
// The font the dialog windows draw with (an empty one draws boxes for characters).
void Win32_SetDialogFont(const SDialogFont& font);
const SDialogFont& Win32_GetDialogFont();
// Code points of UTF-8 text (a malformed byte, an overlong form, a surrogate or a value past
// U+10FFFF gives U+FFFD).
std::vector<uint32_t> Win32_CodePoints(const std::string& utf8);
// Width in pixels of a line of text in the dialog font.
int Win32_DialogTextWidth(const std::string& utf8);
// The lines of a text (CR LF or LF), each broken at spaces to fit the width in the dialog font.
std::vector<std::string> Win32_WrapDialogText(const std::string& text, int width);
