// The small things the deck page draws its page from: a sheet's picture over its shadow 5 px lower
// right; the collection's frame from the deck sheet's edge strips; a card (its co-op counterpart in
// co-op), dimmed unless bright; a number in the large system font; digits and slashes from the
// letter sheets centred on (x, y); a profile text label, outlined while hovered; the collection's
// page indicator.
#pragma once

#include <cstdint>
#include <string>

class CTexture;

void Room_DrawShadowedPicture(CTexture* sheet, int l, int t, int r, int b, int sl, int st, int sr, int sb);
void Room_DrawCardFrame(CTexture* sheet, int l, int t, int r, int b);
void Room_DrawDeckCard(int32_t card, int x, int y, float scale, bool bright);
void Room_DrawLargeNumber(const std::string& text, int x, int y, uint32_t colour);
// Glyph codes 70..79 the digits, 83 the slash, `size` pixels square and `advance` apart; from the
// large letter sheet or the small one.
void Room_DrawDigitGlyphs(const std::string& text, bool large, int x, int y, int size, int advance, uint32_t colour);
void Room_DrawOutlinedLabel(int textId, int x, int y, bool hovered);
// "page/pages", page counted from 1, any number of digits.
std::string Room_FormatPageIndicator(int page, int pages);
