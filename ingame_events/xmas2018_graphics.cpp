/*
 * Loads, hands out and releases the mode's pictures, and draws the two counters with their digits.
 * The load builds the counter icons from pictures loaded just before, and the castle icon borrows
 * the snowball icon's pivot, so the order of its steps matters. Digits come from a sheet that is
 * reached through the lent looks, so Evt_SetXmas2018Looks has to be called before any number
 * shows. The state is held in file globals, which the getters expose.
 */
#include "ingame_events/xmas2018_graphics.h"

#include <algorithm>

#include "engine/graphics/texture.h"
#include "ingame_events/snow_castle_graphics.h"
#include "ingame_events/snowball_fight_start.h"
#include "ingame_events/snowball_objects.h"

namespace {

CTexture* g_SnowflakeTexture = nullptr;
CTexture* g_CastleMiniTexture = nullptr;
SCounterSprite g_SnowCounterSprite;
SCounterSprite g_CastleCounterSprite;
SBoardSprite g_NoFightSign;
SXmas2018Looks g_XmasLooks;

uint32_t White(float alpha)
{
    // An alpha of 0.5 gives 127, so 0x7FFFFFFF; values outside 0 to 1 are clamped.
    return (uint32_t(std::clamp(int(alpha * 255.0f), 0, 255)) << 24) | 0xFFFFFFu;
}

// n digits of v, digit k into (x0 + 6 n - 12 k, top)-(+18, bottom).
void DrawDigits(int32_t v, int x0, int top, int bottom, uint32_t colour)
{
    v = std::max(v, 0);
    const int n = Evt_DigitCount(v);
    // Units come first and each further digit goes to the left. For 25 at x0 = 100, the 5 is drawn
    // at 112 and the 2 at 100. A value of 0 still draws one digit.
    for (int k = 0; k < n; ++k, v /= 10) {
        const int l = Evt_SnowDigitLeft(x0, n, k);
        Evt_DrawPrepareDigit(v % 10, l, top, l + 18, bottom, colour);
    }
}

} // namespace

void SCounterSprite::DrawAt(int x, int y, uint32_t colour) const
{
    if (!texture)
        return;
    const int l = x - int(pivotX), t = y - int(pivotY);
    texture->DrawRect(l, t, l + int(width), t + int(height), 0.0f, 0, 0, texture->GetImageWidth() - 1,
                      texture->GetImageHeight() - 1, colour, 1);
}

void Evt_LoadXmas2018Graphics()
{
    // Releasing first lets the load run again without keeping the earlier picture.
    Board_ReleaseTexture(g_SnowflakeTexture);
    g_SnowflakeTexture = Board_LoadTexture("events/xmas2018/backgroundshape_snowflake", ".dat", 1, 1);
    Evt_LoadSnowballFightGraphics();
    Evt_LoadSnowCastleGraphics();
    Board_ReleaseTexture(g_CastleMiniTexture);
    g_CastleMiniTexture = Board_LoadTexture("events/xmas2018/build/castle_mini", ".dat", 1, 1);
    g_SnowCounterSprite = SCounterSprite();
    if (CTexture* ball = CQZAGameObject_Snowball::GetTexture()) {
        // Borrowed from CQZAGameObject_Snowball: the release below clears this pointer but does
        // not release the picture through it.
        g_SnowCounterSprite.texture = ball;
        g_SnowCounterSprite.width = float(ball->GetImageWidth()) * 0.8f;
        g_SnowCounterSprite.height = float(ball->GetImageHeight()) * 0.8f;
        g_SnowCounterSprite.pivotX = g_SnowCounterSprite.width / 2.0f;
        g_SnowCounterSprite.pivotY = g_SnowCounterSprite.height / 2.0f;
    }
    g_CastleCounterSprite = SCounterSprite();
    if (g_CastleMiniTexture) {
        g_CastleCounterSprite.texture = g_CastleMiniTexture;
        g_CastleCounterSprite.width = float(g_CastleMiniTexture->GetImageWidth()) * 0.5f;
        g_CastleCounterSprite.height = float(g_CastleMiniTexture->GetImageHeight()) * 0.5f;
        // The snowball's pivot, as the heads-up rows put both icons on one line.
        g_CastleCounterSprite.pivotX = g_SnowCounterSprite.width / 2.0f;
        g_CastleCounterSprite.pivotY = g_SnowCounterSprite.height / 2.0f;
    }
    // The number and its text are separate values and have to be changed together.
    g_SnowFightCost = 10;
    g_SnowFightCostText = "10";
    Board_ReleaseSprite(g_NoFightSign);
    Board_LoadSprite(g_NoFightSign, "events/xmas2018/snowball_nofight", 22.0f);
}

void Evt_ReleaseXmas2018Graphics()
{
    Board_ReleaseSprite(g_NoFightSign);
    // The icons hold plain pointers, so they are emptied before the pictures behind them go.
    g_SnowCounterSprite = SCounterSprite();
    g_CastleCounterSprite = SCounterSprite();
    Board_ReleaseTexture(g_CastleMiniTexture);
    Evt_ReleaseSnowballFightGraphics();
    Evt_ReleaseSnowCastleGraphics();
    Board_ReleaseTexture(g_SnowflakeTexture);
}

CTexture* Evt_GetSnowflakeTexture()
{
    return g_SnowflakeTexture;
}

CTexture* Evt_GetCastleMiniTexture()
{
    return g_CastleMiniTexture;
}

const SCounterSprite& Evt_GetSnowCounterSprite()
{
    return g_SnowCounterSprite;
}

const SCounterSprite& Evt_GetCastleCounterSprite()
{
    return g_CastleCounterSprite;
}

const SBoardSprite& Evt_GetNoFightSign()
{
    return g_NoFightSign;
}

int Evt_DigitCount(int32_t v)
{
    int n = 1;
    // For 100 the loop passes 100 and 10, giving 3.
    for (v = std::max(v, 0); v >= 10; v /= 10)
        ++n;
    return n;
}

int Evt_SnowDigitLeft(int x0, int n, int k)
{
    // The digits are 18 wide but 12 apart, so neighbours overlap by 6. The middle of the number
    // stays at x0 + 15 for any length: one digit covers 6 to 24, two cover 0 to 30.
    return x0 + 6 * n - 12 * k;
}

void Evt_DrawSnowCounters(const int snowPoint[2], const int castlePoint[2], int32_t snow, int32_t castles,
                          float alpha)
{
    const uint32_t colour = White(alpha);
    g_SnowCounterSprite.DrawAt(snowPoint[0], snowPoint[1], colour);
    DrawDigits(snow, snowPoint[0] + 21, snowPoint[1] - 8, snowPoint[1] + 10, colour);
    g_CastleCounterSprite.DrawAt(castlePoint[0], castlePoint[1], colour);
    DrawDigits(castles, castlePoint[0] + 13, castlePoint[1] - 18, castlePoint[1], colour);
}

void Evt_SetXmas2018Looks(const SXmas2018Looks& looks)
{
    // The struct is copied, but its pointers are not followed, so the slots they name must outlive
    // their use here.
    g_XmasLooks = looks;
}

const SXmas2018Looks& Evt_GetXmas2018Looks()
{
    return g_XmasLooks;
}

void Evt_SetPointerAlpha(int32_t alpha)
{
    if (g_XmasLooks.pointerAlpha)
        *g_XmasLooks.pointerAlpha = alpha;
}

CTexture* Evt_LookSheet(CTexture* const* slot)
{
    // Two cases give null: a slot that was never lent, and a lent slot that holds no sheet at the
    // moment.
    return slot ? *slot : nullptr;
}

void Evt_DrawPrepareDigit(int digit, int l, int t, int r, int b, uint32_t colour)
{
    if (CTexture* sheet = Evt_LookSheet(g_XmasLooks.prepareSheet))
        sheet->DrawRect(l, t, r, b, 0.0f, 18 * digit + 1, 494, 18 * digit + 18, 511, colour, 1);
}
