// The Christmas-2018 mode's graphics and heads-up pieces: the mode's load and release in their
// order (the snowflake, the snowball fight's pictures, the castle screen's, castle_mini, the two
// counter icons, the fight's cost and the no-fight sign), the snow and castle counters of the
// player windows, and what the layers above lend the castle screen (sheets and portraits).
#pragma once

#include <cstdint>
#include <string>

#include "board/board_sprites.h"

class CTexture;

// A flat icon: a picture drawn at a size with its pivot (the point put on the position).
struct SCounterSprite {
    CTexture* texture = nullptr;
    float width = 0.0f, height = 0.0f;
    float pivotX = 0.0f, pivotY = 0.0f;
    // At (x, y) in the colour; nothing without a picture.
    void DrawAt(int x, int y, uint32_t colour) const;
};

void Evt_LoadXmas2018Graphics();
void Evt_ReleaseXmas2018Graphics();

CTexture* Evt_GetSnowflakeTexture();
CTexture* Evt_GetCastleMiniTexture();
const SCounterSprite& Evt_GetSnowCounterSprite();
const SCounterSprite& Evt_GetCastleCounterSprite();
// The sign over a unit that may not start a snowball fight (an empty sprite until the load).
const SBoardSprite& Evt_GetNoFightSign();

// The snowball icon at the snow point and the snow's digits, the castle icon at the castle point
// and the castle count's digits; unscaled pixels, white with the alpha (0..1).
void Evt_DrawSnowCounters(const int snowPoint[2], const int castlePoint[2], int32_t snow, int32_t castles,
                          float alpha);
// The left edge of digit k (0 = units) of an n-digit number drawn from x0 (the counters' and the
// castle screen's digit rule: 6 n - 12 k further right).
int Evt_SnowDigitLeft(int x0, int n, int k);
// The number of decimal digits of v (0 has one; a negative value counts as 0).
int Evt_DigitCount(int32_t v);

// What the start-up lends the castle screen and the counters: the digit sheets ("system/prepar_sys",
// digits at (18 d + 1, 494), 18 x 18; "system/battle_pic"), the mouse button pictures, and the
// portrait of a player into (l, t)-(r, b) (mirrored when l > r). Slots, read at each draw.
struct SXmas2018Looks {
    CTexture* const* prepareSheet = nullptr;
    CTexture* const* battleSheet = nullptr;
    CTexture* const* mouseLeft = nullptr;
    CTexture* const* mouseRight = nullptr;
    void (*drawPortrait)(int player, int expression, int l, int t, int r, int b, uint32_t colour) = nullptr;
    // The drawn pointer's alpha (the round dims it while it runs) and the end button's caption.
    int32_t* pointerAlpha = nullptr;
    std::string (*endCaption)() = nullptr;
};
// The pointer's alpha, where the start-up lent it.
void Evt_SetPointerAlpha(int32_t alpha);
void Evt_SetXmas2018Looks(const SXmas2018Looks& looks);
const SXmas2018Looks& Evt_GetXmas2018Looks();
CTexture* Evt_LookSheet(CTexture* const* slot);
// A prepar_sys digit into (l, t)-(r, b) in the colour; nothing without the sheet.
void Evt_DrawPrepareDigit(int digit, int l, int t, int r, int b, uint32_t colour);
