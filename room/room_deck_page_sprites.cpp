/*
 * Turns positions and values into sheet rectangles, card draws and text draws, keeping nothing
 * between calls. Pictures and the frame share one shadowing step, while digits are cut from letter
 * sheets whose glyph lookup supplies both the texture and the cell number. Draw order does the
 * layering, so shadows and outlines are issued before what lies on top of them.
 */
#include "room/room_deck_page_sprites.h"

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "match/state/card_id_mappings.h"
#include "match/state/match_globals.h"
#include "match/state/player_records.h"
#include "matchview/card_drawing.h"
#include "profile/profile_texts.h"
#include "text/font_slots.h"
#include "text/text_object.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kHalf = 0xFF808080u;
constexpr uint32_t kShadow = 0x40000000u;

void Shadowed(CTexture& sheet, int l, int t, int r, int b, int sl, int st, int sr, int sb)
{
    sheet.DrawRect(l + 5, t + 5, r + 5, b + 5, 0.0f, sl, st, sr, sb, kShadow, BLEND_ALPHA);
    sheet.DrawRect(l, t, r, b, 0.0f, sl, st, sr, sb, kWhite, BLEND_ALPHA);
}

} // namespace

void Room_DrawShadowedPicture(CTexture* sheet, int l, int t, int r, int b, int sl, int st, int sr, int sb)
{
    if (sheet)
        Shadowed(*sheet, l, t, r, b, sl, st, sr, sb);
}

// The frame from the sheet's 56-px edge strips: caps, stretched middles, top and bottom. The right
// strips stand clear of the deck points badge (501, 439)-(549, 485).
void Room_DrawCardFrame(CTexture* sheet, int l, int t, int r, int b)
{
    if (!sheet)
        return;
    CTexture& s = *sheet;
    // The corner caps keep their size and only the pieces between them stretch, so the rectangle
    // needs at least 112 by 30 px; below that the middles would turn inside out.
    const int rl = r - 56;
    Shadowed(s, l, t, l + 56, t + 14, 0, 188, 56, 202);
    Shadowed(s, l, t + 14, l + 56, b - 16, 0, 250, 56, 256);
    Shadowed(s, l, b - 16, l + 56, b, 0, 468, 56, 484);
    Shadowed(s, rl, t, r, t + 14, 568, 188, 624, 202);
    Shadowed(s, rl, t + 14, r, b - 16, 568, 250, 624, 256);
    Shadowed(s, rl, b - 16, r, b, 568, 468, 624, 484);
    Shadowed(s, l + 56, t, rl, t + 14, 60, 188, 496, 202);
    Shadowed(s, l + 56, b - 16, rl, b, 60, 468, 496, 484);
    // Drawn without a shadow, which would fall on the right and bottom strips already in place.
    // Coming last, it also goes over the shadows the left and top strips cast inward.
    s.DrawRect(l + 56, t + 14, rl, b - 16, 0.0f, 60, 250, 496, 256, kWhite, BLEND_ALPHA);
}

void Room_DrawDeckCard(int32_t card, int x, int y, float scale, bool bright)
{
    // Callers pass the plain card id; the swap for co-op happens here.
    const int32_t shown = g_GameMode == GameModeCoopBoss ? Db_GetCoopCardVariant(card, true) : card;
    View_DrawCard(shown, 1, x, y, scale, scale, 0.0f, bright ? kWhite : kHalf, false, false);
}

void Room_DrawLargeNumber(const std::string& text, int x, int y, uint32_t colour)
{
    STextObject t = Text_SetTextObject(g_FontSystemLarge, text, 120, 40);
    Text_DrawMidline(t, x, y, 1, colour, 0, false, false);
}

void Room_DrawDigitGlyphs(const std::string& text, bool large, int x, int y, int size, int advance, uint32_t colour)
{
    const int cell = large ? 48 : 24; // the sheets' cells, ten to a row
    // Five characters at size 24 and advance 14 span 14 * 4 + 24 = 80 px, so the first starts 40
    // px left of x.
    int left = x - (advance * (int(text.size()) - 1) + size) / 2;
    for (char ch : text) {
        const int code = ch == '/' ? 83 : 70 + (ch - '0');
        CTexture* sheet = nullptr;
        int n = 0;
        const bool found = large ? Game_GetLetterGlyph(code, &sheet, &n) : Game_GetSmallLetterGlyph(code, &sheet, &n);
        if (found && sheet && (ch == '/' || (ch >= '0' && ch <= '9'))) {
            // Cell 13 of the large sheet is column 3, row 1, so sx is 144 and sy is 48.
            const int sx = cell * (n % 10), sy = cell * (n / 10);
            sheet->DrawRectInclusive(left, y - size / 2, left + size, y - size / 2 + size, 0.0f, sx, sy, sx + cell - 1,
                                     sy + cell - 1, colour, BLEND_ALPHA);
        }
        // Moves on even when nothing was drawn, so a character without a glyph leaves a gap.
        left += advance;
    }
}

void Room_DrawOutlinedLabel(int textId, int x, int y, bool hovered)
{
    STextObject t = Profile_GetProfileText(textId);
    // Eight dark copies, one pixel off in each direction, go down first and leave a rim around the
    // label.
    if (hovered)
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy)
                    Text_DrawMidline(t, x + dx, y + dy, 1, 0xFF202020u, 0, false, false);
    Text_DrawMidline(t, x, y, 1, hovered ? kWhite : 0xFF606060u, 0, false, false);
}

std::string Room_FormatPageIndicator(int page, int pages)
{
    return std::to_string(page + 1) + "/" + std::to_string(pages);
}
