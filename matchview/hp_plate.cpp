/*
 * Builds the plate back to front: the plate picture first, then the hit point line and the heart,
 * then the icons and counters, so that later pieces lie over earlier ones. Positions are offsets
 * from the whole-pixel centre X, Y. The counters share Profile_DrawPlateNumber, and an index
 * without a player record draws nothing.
 */
#include "matchview/hp_plate.h"

#include <algorithm>

#include "engine/graphics/texture.h"
#include "frontend/ui/basic_sprite.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "matchview/coop_role_pictures.h"
#include "matchview/hud_draw.h"
#include "rules/status_effects.h"
#include "seasonal/coop_boss_controller.h"
#include "shell/game_utils.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"

namespace {

constexpr uint32_t kPlateNumberColour = 0xFFFFEFC8u;
constexpr int kChickenIcon = 5, kHeartIcon = 6, kCustardIcon = 7;

// A default white sprite of the texture at its own size (or the given one), pivot at its centre.
void DrawIcon(CTexture* texture, int x, int y, float scale, float size = 0.0f)
{
    if (!texture)
        return;
    CBasicSprite icon;
    icon.SetTexture(texture);
    // The size has to be set before the pivot, which is half of the width and height read back.
    if (size > 0.0f)
        icon.SetSize(size, size, 0.0f);
    icon.SetPivot(icon.GetWidth() / 2.0f, icon.GetHeight() / 2.0f, 0.0f);
    icon.SetScale(scale, scale, 0.0f);
    icon.SetPositionInt(x, y);
    icon.Draw();
}

int StarsOfRecord(int n)
{
    const CInGamePlayer* p = Match_GetPlayer(n);
    return p ? p->stars : 0;
}

} // namespace

void Profile_DrawPlateNumber(int n, int x0, int y0, uint32_t colour, float f)
{
    n = std::max(n, 0);
    const int digits = Game_CountDigits(n), r = int(13.0f * f), u = int(20.0f * f);
    for (int k = 1; k <= digits; ++k) {
        // k counts from the units digit. With two digits and f = 1 the units are centred on x0 +
        // 20 and the tens on x0.
        const int cx = x0 + u * (digits - 1) - u * (k - 1);
        View_HudDraw(g_HudFieldSheet, kFieldDigits.Cell(Game_GetDigit(n, k)), cx - r, y0 - r, cx + r,
                     y0 + r, colour);
    }
}

void Profile_DrawPlayerHpPlate(int p, float x, float y, float, float sx, float sy, float, uint32_t c)
{
    const CInGamePlayer* record = Match_GetPlayer(p);
    if (!record)
        return;
    const bool small = sx < 1.0f || sy < 1.0f;
    // Boss type 3 needs room for two counters. Its 235 x 132 picture at the fixed scale 0.8
    // becomes 188 x 105.6, about as high as the ordinary plate at scale 1; the caller's scale is
    // dropped.
    const bool wide = !small && g_CoopBossController.bossType == 3;
    if (wide)
        sx = sy = 0.8f;
    const int X = int(x), Y = int(y) + (small ? 0 : 5);

    CBasicSprite plate;
    plate.SetTexture(g_HudInfoSheet);
    const float w = wide ? 235.0f : 135.0f, h = wide ? 132.0f : 105.0f;
    plate.SetSourceRect(wide ? 160.0f : 14.0f, wide ? 792.0f : 789.0f, w, h);
    plate.SetSize(w * sx, h * sy, 0.0f);
    plate.SetPivot(w * sx / 2.0f, h * sy / 2.0f, 0.0f);
    plate.SetPositionInt(X, Y);
    plate.SetColor(c);
    plate.Draw();

    const int yD = small ? Y : Y - 13, xH = wide ? X - 35 : X - 15;
    View_DrawHitPointLine(record->hp, record->maxHp, xH, yD, c);
    View_HudDraw(g_HudInfoSheet, {423, 316, 448, 333}, xH + 10, yD - 24, xH + 36, yD - 6, c);
    if (small)
        return;

    switch (g_CoopBossController.bossType) {
    case 0:
        DrawIcon(View_GetCoopIcon(kChickenIcon), X - 15, Y + 15, 0.5f);
        // Counts the players beyond the first five: 8 entries show 3. Fewer than five give a
        // negative number, which is drawn as 0.
        Profile_DrawPlateNumber(int(g_Players.size()) - 5, X + 20, Y + 15, kPlateNumberColour, 1.0f);
        break;
    case 2:
        DrawIcon(g_StarPicture, X - 35, Y + 18, 1.0f, 32.0f);
        // The stars are those of record 4, whichever player p the plate belongs to.
        Profile_DrawPlateNumber(StarsOfRecord(4), X - 5, Y + 20, kPlateNumberColour, 1.0f);
        break;
    case 3: {
        const int hearts = Rule_GetMaxStatusStacks(p, 2599);
        // Without hearts the second counter is left out too.
        if (hearts < 1)
            break;
        CTexture* heart = View_GetCoopIcon(kHeartIcon);
        // Up to five hearts are drawn singly, 28 pixels apart from X - 50 to X + 62; from six on,
        // one heart and a number take their place.
        if (hearts > 5) {
            DrawIcon(heart, X - 16, Y + 22, 0.5f);
            Profile_DrawPlateNumber(hearts, X + 11, Y + 22, kPlateNumberColour, 1.0f);
        } else {
            for (int i = 0; i < hearts; ++i)
                DrawIcon(heart, X - 50 + 28 * i, Y + 22, 0.5f);
        }
        DrawIcon(View_GetCoopIcon(kCustardIcon), X + 30, Y - 20, 0.5f);
        const int custard = Match_IsValidPlayerIndex(p) ? Rule_GetMaxStatusStacks(p, 2600) : 0;
        Profile_DrawPlateNumber(std::max(0, custard), X + 56, Y - 20, kPlateNumberColour, 1.0f);
        break;
    }
    default:
        break;
    }
}
