// Small drawing pieces the heads-up display shares: a source rectangle of a sheet into a
// destination (reversed edges mirror it), turned about its centre, and numbers drawn digit by
// digit from the units leftwards.
#pragma once

#include <cstdint>

#include "matchview/card_sheet_regions.h"

class CTexture;

// The source (right and bottom inclusive) into (l, t)-(r, b), blend mode 1; nothing without a
// texture.
void View_HudDraw(CTexture* texture, const SCardSheetRect& src, int l, int t, int r, int b,
                  uint32_t colour);
// The same turned by `degrees` about the destination's centre.
void View_HudDrawTurned(CTexture* texture, const SCardSheetRect& src, int l, int t, int r, int b,
                        float degrees, uint32_t colour);

// Hit points on one line: the current value with its units digit in (xs - 13, ys - 13)-(xs + 13,
// ys + 13), further digits 20 left (from the red digits, 18 left, above the maximum), the slash
// at (xs + 5, ys - 9)-(xs + 31, ys + 17), the maximum's n digits at
// (xs + 14 + 12 n - 16 (k - 1), ys - 6) in 20 x 20 cells.
void View_DrawHitPointLine(int hp, int maxHp, int xs, int ys, uint32_t colour);

// The used length of an encoded player name: the last position, from 9 down to 1, that is not
// the blank code (0 when only the first is used).
int View_UsedNameLength(const uint8_t (&name)[10]);

// A digit strip of a sheet: digit d at (x0 + step d, y0), w x h texels.
struct SDigitStrip {
    int x0, y0, step, w, h;
    SCardSheetRect Cell(int d) const { return {x0 + step * d, y0, x0 + step * d + w - 1, y0 + h - 1}; }
};
// The strips of the HUD's sheets.
extern const SDigitStrip kFieldDigits;      // system/game_sys_fld (36 d, 50), 36 x 36
extern const SDigitStrip kFieldLargeDigits; // system/game_sys_fld (50 d, 0), 50 x 50
extern const SDigitStrip kFieldSmallDigits; // system/game_sys_fld (15 d, 260), 15 x 20
extern const SDigitStrip kRedDigits;        // system/game_sys_info (36 d, 575), 36 x 36
extern const SDigitStrip kPrepareSmallDigits; // system/prepar_sys (18 d + 1, 494), 18 x 18
extern const SDigitStrip kBattleDigits;     // system/battle_pic (36 d, 50), 36 x 36

// Draws n >= 0 (a negative n as 0): the units digit into (unitsLeft, top)-(unitsLeft + w,
// top + h), each further digit `step` pixels further left.
void View_DrawNumber(CTexture* sheet, const SDigitStrip& strip, int n, int unitsLeft, int top,
                     int w, int h, int step, uint32_t colour);
// The same centred on x0 in w-pixel cells 0..n-1 wide: digit k from the right at
// (x0 + n w / 2 - k w, top).
void View_DrawNumberCentred(CTexture* sheet, const SDigitStrip& strip, int n, int x0, int top,
                            int bottom, int w, uint32_t colour);
