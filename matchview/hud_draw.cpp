/*
 * Puts pieces of the sheets on screen and composes numbers from them. The number functions take
 * digits from the units (k = 1) leftwards, cut each from its strip with SDigitStrip::Cell and pass
 * it to View_HudDraw, which skips a null texture. Negative values are raised to 0 before their
 * digits are counted.
 */
#include "matchview/hud_draw.h"

#include <algorithm>

#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "shell/game_utils.h"
#include "shell/interface_sheets.h"
#include "text/text_format.h"

const SDigitStrip kFieldDigits{0, 50, 36, 36, 36};
const SDigitStrip kFieldLargeDigits{0, 0, 50, 50, 50};
const SDigitStrip kFieldSmallDigits{0, 260, 15, 15, 20};
const SDigitStrip kRedDigits{0, 575, 36, 36, 36};
const SDigitStrip kPrepareSmallDigits{1, 494, 18, 18, 18};
const SDigitStrip kBattleDigits{0, 50, 36, 36, 36};

void View_HudDraw(CTexture* texture, const SCardSheetRect& src, int l, int t, int r, int b,
                  uint32_t colour)
{
    if (!texture)
        return;
    texture->DrawRectInclusive(l, t, r, b, 0.0f, src.left, src.top, src.right, src.bottom, colour, 1);
}

void View_HudDrawTurned(CTexture* texture, const SCardSheetRect& src, int l, int t, int r, int b,
                        float degrees, uint32_t colour)
{
    if (!texture)
        return;
    // Degrees go through radians because the engine's angle unit is made from radians here.
    const int angle = Eng_RadiansToAngle(degrees * 3.14159265f / 180.0f);
    texture->DrawRectRotatedInclusive(l, t, r, b, 0.0f, src.left, src.top, src.right, src.bottom,
                                      angle, colour, 1, 0, 0.5f, 0.5f);
}

void View_DrawNumber(CTexture* sheet, const SDigitStrip& strip, int n, int unitsLeft, int top, int w,
                     int h, int step, uint32_t colour)
{
    n = std::max(n, 0);
    const int digits = Game_CountDigits(n);
    for (int k = 1; k <= digits; ++k) {
        const int left = unitsLeft - step * (k - 1);
        View_HudDraw(sheet, strip.Cell(Game_GetDigit(n, k)), left, top, left + w, top + h, colour);
    }
}

void View_DrawNumberCentred(CTexture* sheet, const SDigitStrip& strip, int n, int x0, int top,
                            int bottom, int w, uint32_t colour)
{
    n = std::max(n, 0);
    const int digits = Game_CountDigits(n);
    for (int k = 1; k <= digits; ++k) {
        // Three digits of width 15 start at x0 + 7, x0 - 8 and x0 - 23; the half of 45 is cut to
        // 22.
        const int left = x0 + digits * w / 2 - k * w;
        View_HudDraw(sheet, strip.Cell(Game_GetDigit(n, k)), left, top, left + w, bottom, colour);
    }
}

int View_UsedNameLength(const uint8_t (&name)[10])
{
    // Searching from the end keeps blanks inside a name. The result is an index: a name filling
    // positions 0 to 2 gives 2, not 3.
    for (int i = 9; i >= 1; --i)
        if (name[i] != kNameCodeBlank)
            return i;
    return 0;
}

void View_DrawHitPointLine(int hp, int maxHp, int xs, int ys, uint32_t colour)
{
    // Above the maximum, sheet, strip and step change together, since the red digits are on
    // another sheet.
    const bool over = hp > maxHp;
    const int q = over ? 18 : 20;
    hp = std::max(hp, 0);
    const int digits = Game_CountDigits(hp);
    for (int k = 1; k <= digits; ++k) {
        const int l = xs - 13 - q * (k - 1);
        View_HudDraw(over ? g_HudInfoSheet : g_HudFieldSheet,
                     (over ? kRedDigits : kFieldDigits).Cell(Game_GetDigit(hp, k)), l, ys - 13, l + 26, ys + 13,
                     colour);
    }
    View_HudDraw(g_HudFieldSheet, {468, 50, 503, 85}, xs + 5, ys - 9, xs + 31, ys + 17, colour);
    maxHp = std::max(maxHp, 0);
    const int n = Game_CountDigits(maxHp);
    for (int k = 1; k <= n; ++k) {
        // The maximum 10 has its units at xs + 38 and its tens at xs + 22. Each further digit
        // moves the left end 4 pixels left and the right end 12 pixels right.
        const int m = xs + 14 + 12 * n - 16 * (k - 1);
        View_HudDraw(g_HudFieldSheet, kFieldDigits.Cell(Game_GetDigit(maxHp, k)), m, ys - 6, m + 20, ys + 14, colour);
    }
}
