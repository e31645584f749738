// The challenge button of the main menu and the room: the icon, the count of unfinished
// challenges as a badge and, while a complete challenge waits to be claimed, a blinking sign.
#include <algorithm>

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "shop/currency_window.h"
#include "shop/daily_challenges.h"

namespace {

int s_BlinkCounter = 0;

void Cell(CTexture* sheet, float l, float t, float r, float b, float sl, float st, float sr, float sb)
{
    if (sheet)
        sheet->Draw(CRect(l, t, r, b), 0.0f, CRect(sl, st, sr, sb), 0xFFFFFFFFu, BLEND_ALPHA);
}

} // namespace

void Shop_DrawChallengeButtonIcon(int x, int y, bool scaled)
{
    const float s = scaled ? std::min(g_ScaleX, g_ScaleY) : 1.0f;
    const float fx = float(x), fy = float(y);
    const float size = scaled ? 42.0f * s : 64.0f;
    Cell(g_PrepareSheets[7], fx, fy, fx + size, fy + size, 282, 60, 346, 124);
    int unfinished = 0;
    bool waiting = false;
    for (const SDailyChallenge& c : g_DailyChallenges) {
        unfinished += c.progress < c.goal;
        waiting = waiting || (c.progress >= c.goal && !c.claimed);
    }
    const float bx = float(36 * unfinished);
    if (scaled)
        Cell(g_PrepareSheets[6], fx + 10 * s, fy + 10 * s, fx + 34 * s, fy + 34 * s, bx, 50, bx + 36, 86);
    else
        Cell(g_PrepareSheets[6], fx + 15, fy + 15, fx + 51, fy + 51, bx, 50, bx + 36, 86);
    if (!waiting)
        return;
    const int f = (s_BlinkCounter++ / 30) % 2;
    const float st = float(144 - 23 * f);
    if (scaled)
        Cell(g_ShopSystemTexture, fx + 29 * s, fy - 3 * s, fx + 29 * s + 15 * s, fy - 3 * s + 15 * s, 0, st, 23, st + 23);
    else
        Cell(g_ShopSystemTexture, fx + 44, fy - 4, fx + 67, fy + 19, 0, st, 23, st + 23);
}
