#include "matchview/board_prompt_draws.h"

#include <cmath>

#include "database/unit_figure_poses.h"
#include "engine/graphics/model.h"
#include "engine/math_utils.h"
#include "match/board_prompts.h"
#include "match/routes.h"
#include "match/state/player_queries.h"
#include "match/state/player_records.h"
#include "matchview/hp_plate.h"
#include "matchview/hud_draw.h"
#include "matchview/player_portrait.h"
#include "matchview/portrait_button.h"
#include "shell/board_piece_textures.h"
#include "shell/interface_sheets.h"

namespace {

// Opaque grey (255 / 2) for what is not picked.
constexpr uint32_t kPromptGrey = 0xFF7F7F7Fu;

} // namespace

void Match_DrawTargetPrompt()
{
    const STargetPrompt& t = g_TargetPlayerPrompt;
    if (!t.active)
        return;
    if (t.listMode) {
        // Each candidate through one portrait button of the presentation's, reused: white while
        // hovered or chosen, dimmed otherwise.
        static CPlayerPortraitButton s_Button;
        s_Button.SetPortraitSize(40.0f, 40.0f, 0.0f);
        s_Button.SetHoverHighlight(false);
        for (const STargetPortraitButton& b : t.buttons) {
            s_Button.SetPlayerIndex(b.player);
            if (s_Button.GetPlayerIndex() != b.player)
                continue;
            s_Button.SetPosition(float(b.x), float(b.y));
            s_Button.SetEnabled(b.selected || b.hovered);
            s_Button.Draw();
            // A co-op boss shows its hit points under its button.
            if (t.extraRow && b.player > 3)
                Profile_DrawPlayerHpPlate(b.player, float(b.x), float(b.y + 50), 0.0f, 0.8f, 0.8f, 1.0f,
                                          0x99FFFFFFu);
        }
        return;
    }
    // Corner mode: a ring round every corner's face, breathing outwards along the corner's angle;
    // the target's at full brightness, a player that may not be chosen crossed out.
    constexpr float kPi = 3.14159265f;
    static const float kCornerDegrees[4] = {-150.0f, -30.0f, 150.0f, 30.0f};
    const int d = int(4.0f + 4.0f * std::sin(2.0f * kPi * float(t.counter % 250) / 250.0f));
    for (int slot = 0; slot < 4; ++slot) {
        const int player = Game_FindPlayerIndexById(slot);
        if (!Match_IsValidPlayerIndex(player))
            continue;
        const float a = kCornerDegrees[slot] * kPi / 180.0f;
        const int cx = Match_TargetPromptCornerX(slot) + int(float(d) * std::cos(a));
        const int cy = Match_TargetPromptCornerY(slot) + int(float(d) * std::sin(a));
        const uint32_t colour = player == t.target ? 0xFFFFFFFFu : kPromptGrey;
        SFigureRect face{cx - 48, cy - 48, cx + 48, cy + 48};
        View_DrawPlayerPortrait(player, 0, face, 0, SFigureRect{0, 0, 255, 255}, colour, 1, PORTRAIT_PLAIN, true);
        const int ci = View_GetColourIndex(player);
        const SCardSheetRect ring = ci >= 4 ? SCardSheetRect{360, 0, 539, 179}
                                            : SCardSheetRect{180 * (ci % 2), 180 * (ci / 2), 180 * (ci % 2) + 179,
                                                             180 * (ci / 2) + 179};
        View_HudDrawTurned(g_HudPlayerSheet, ring, cx - 64 - d, cy - 64, cx + 64 + d, cy + 64, kCornerDegrees[slot],
                           colour);
        if (player > 3 || !t.selectable[player])
            View_HudDraw(g_NoSelectMark, {0, 0, 127, 127}, cx - 60, cy - 60, cx + 60, cy + 60, 0xFFFFFFFFu);
    }
}

void Match_DrawDestinationPrompt()
{
    const SDestinationPrompt& d = g_DestinationPrompt;
    if (!d.active)
        return;
    Match_PlaceDestinationArrows();
    const CInGamePlayer* p = Match_GetPlayer(d.chooser);
    SVector3 from;
    if (!p || !g_BoardArrowModel || !Match_GetPanelPos(p->panel, from))
        return;
    // An arrow on every candidate, pointing away from the mover's panel; the hovered one larger.
    // The arrow's picture points down the board (towards +y: the board's planes are not flipped).
    constexpr float kQuarterTurn = 1.57079633f;
    for (size_t i = 0; i < d.candidates.size(); ++i) {
        SVector3 at;
        if (!Match_GetPanelPos(d.candidates[i], at))
            continue;
        const float size = int(i) == d.hovered ? 20.0f : 10.0f;
        const float angle = std::atan2(at.y - from.y, at.x - from.x) - kQuarterTurn;
        CModel* m = g_BoardArrowModel;
        m->ResetTransform();
        m->SetScale(size / 32.0f, size / 32.0f, 1.0f);
        m->SetRotationZ(Eng_RadiansToAngle(angle));
        m->SetPosition(at.x, at.y, 2.0f);
        m->UpdateTransform(0.0f);
        m->Draw();
    }
}
