/*
 * Draws a player's face into a rectangle and, where allowed, the pet as well. The requested
 * expression is first shifted for units in a transformed form and then stored in the player's
 * record. From there one of two exclusive paths runs: a tinted face is built from several passes
 * over the player's render target, any other is drawn from the unit graphic of the active look.
 * The caller's rectangle is edited on the way, so a caller that reuses it sees the moved or cut
 * version.
 */
#include "matchview/player_portrait.h"

#include <cmath>
#include <string>

#include "engine/graphics/surface.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "matchview/player_pet_looks.h"
#include "matchview/view_log.h"
#include "rules/status_effects.h"
#include "shell/game_globals.h"
#include "shell/base/frame_globals.h"
#include "match/state/match_state.h"
#include "shell/scene_switch.h"

namespace {

constexpr float kPi = 3.14159265f;

bool TransformedForm(int player, int32_t unitId)
{
    return (unitId == 20004 && Rule_HasStatusEffect(player, 116)) ||
           (unitId == 20016 && Rule_HasStatusEffect(player, 3000)) ||
           (unitId == 20020 && Rule_HasStatusEffect(player, 3001)) ||
           (unitId == 20024 && Rule_HasStatusEffect(player, 3005));
}

bool PetShown(int player, const CInGamePlayer& p, int layout)
{
    if (player >= 4 || layout == PORTRAIT_NO_PET)
        return false;
    if (p.controllerKind != kControllerLocalHuman && p.controllerKind != kControllerRemoteHuman)
        return false;
    // In the window layout the pet needs both the room scene and its switch; other layouts pass
    // here.
    return layout != PORTRAIT_WINDOW || (g_Game.sceneId == SCENE_ROOM && View_RoomWindowsShowPets());
}

void DrawTarget(CTexture* target, const SFigureRect& r, const SFigureRect& s, uint32_t colour,
                int blend, int angle = 0)
{
    if (!target)
        return;
    target->DrawRectRotatedInclusive(r.x0, r.y0, r.x1, r.y1, 0.0f, s.x0, s.y0, s.x1, s.y1, angle,
                                     colour, blend, 0, 0.5f, 0.5f);
}

} // namespace

int View_GetPortraitExpression(int player, int expression)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    // Only 0..5 are shifted, so a value that is already 6..11 passes unchanged and a second call
    // cannot shift it twice.
    if (p && expression >= 0 && expression < 6 && TransformedForm(player, p->unitId))
        return expression + 6;
    return expression;
}

void View_DrawPlayerPortrait(int player, int expression, SFigureRect& R, int, const SFigureRect& S,
                             uint32_t colour, int blend, int layout, bool noPet)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p || expression < 0 || expression >= kPortraitExpressions) {
        View_LogOnce("portrait " + std::to_string(player) + " " + std::to_string(expression),
                     "No portrait for player %d with expression %d.", player, expression);
        return;
    }
    // The tints: the green pulse of status 146 wins over the wobble of status 751.
    const bool pulse = Rule_HasStatusEffect(player, 146);
    const bool wobble = !pulse && Rule_HasStatusEffect(player, 751);
    // The pulse's alpha swings between 64 and 192 around 128 while the green stays fixed.
    const uint32_t pulseColour =
        (uint32_t(128 + int(64.0f * std::sin(float(g_UpdateCounter) / 120.0f))) << 24) | 0x80FF80u;
    float wobbleAngle = 0.0f;
    SFigureRect wide = R;
    if (wobble) {
        // w runs 0, 1, 0 over 400 updates. At update 200 it is 1, so the rectangle grows 6 pixels
        // on each side and tilts by 0.05 radians; at 0 it shrinks by 6 and tilts the other way.
        const float w = std::sin(float(g_MatchState.matchUpdateCounter % 400) / 400.0f * kPi);
        wobbleAngle = (w - 0.5f) * 0.1f;
        const int g = int(w * 12.0f - 6.0f);
        wide = {R.x0 - g, R.y0 - g, R.x1 + g, R.y1 + g};
    }

    int variant = p->activeLook;
    if (layout == PORTRAIT_WINNER && p->unitId == 20017) {
        R.x0 -= 10;
        R.x1 -= 10;
        variant = 0;
    }
    const int e = View_GetPortraitExpression(player, expression);
    if (layout == PORTRAIT_WINDOW || layout == PORTRAIT_LIST) {
        // The cut can only lower x1 and y1: with S 0..119 and R.x0 10, x1 becomes at most 130. A
        // mirrored rectangle, whose x1 lies left of x0, keeps its width.
        R.x1 = std::min(R.x1, R.x0 + (S.x1 - S.x0) + 1);
        R.y1 = std::min(R.y1, R.y0 + (S.y1 - S.y0) + 1);
    }
    p->portraitExpression = e;
    const bool pet = PetShown(player, *p, layout) && !noPet;

    const bool tinted = layout != PORTRAIT_WINDOW && layout != PORTRAIT_LIST && !p->plainPortrait &&
                        (pulse || wobble);
    if (tinted) {
        CTexture* live = Eng_GetIndexedRenderTarget(player, true);
        if (wobble) {
            DrawTarget(live, R, S, 0xA57FFFFFu, 1);
            DrawTarget(live, R, S, 0x7F3FFFFFu, 2);
            DrawTarget(live, wide, S, 0x3F7FFFFFu, 2, Eng_RadiansToAngle(wobbleAngle));
        } else {
            DrawTarget(live, R, S, colour, blend);
            DrawTarget(live, R, S, pulseColour, blend);
        }
        if (pet)
            View_DrawPetInRect(R, player, e, colour, 1, 0.0f);
        return;
    }

    if (variant < 0 || size_t(variant) >= p->unitGraphics.size())
        return;
    Menu_DrawUnitGraphic(S, R, p->unitGraphics[size_t(variant)], e, p->unitId, colour, blend, false,
                         0.0f);
    // This unit takes two graphics: the one after its look's own is drawn into the same rectangle
    // as unit 20035.
    if (p->unitId == 20034 && size_t(variant) + 1 < p->unitGraphics.size())
        Menu_DrawUnitGraphic(S, R, p->unitGraphics[size_t(variant) + 1], e, 20035, colour, blend,
                             false, 0.0f);
    if (!pet)
        return;
    // Moved after the face is drawn, so only the pet bobs, by at most 3 pixels.
    if (View_IsPetFloating(player)) {
        const int lift = int(std::sin(float(g_UpdateCounter) * 0.1f) * 3.0f);
        R.y0 -= lift;
        R.y1 -= lift;
    }
    View_DrawPetInRect(R, player, e, colour, 1, 0.0f);
}
