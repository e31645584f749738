/*
 * Draws the prompt shown when one unit reaches another, from a turning portrait medallion, a
 * hit-point plate and a YES/NO pair. View_DrawBattleChallenge takes the target, challenger and
 * choice from g_BattleChallengePrompt and hands them to the other two drawing functions, which
 * work from their arguments and can serve other callers. The medallion is layered back to front:
 * disc, masked face, frame. Player data is only read; what drawing changes is the state of the
 * shared buttons and, for the face, the pixel shader and texture stage 1.
 */
#include "matchview/battle_challenge_prompt_draw.h"

#include "database/head_anchors.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/texture.h"
#include "frontend/ui/shared_label_buttons.h"
#include "match/battle_challenge_prompt.h"
#include "match/match_scene.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "match/state/prompt_records.h"
#include "matchview/effect_assets.h"
#include "matchview/hp_plate.h"
#include "matchview/hud_draw.h"
#include "platform/d3dx/d3dx_shader.h"
#include "rules/status_effects.h"
#include "shell/base/display_state.h"
#include "shell/board_piece_textures.h"
#include "shell/interface_sheets.h"

namespace {

constexpr int kPromptYesStyle = 70;
constexpr int kPromptNoStyle = 71;

constexpr int kRingMaskSlot = 5; // g_PlayerRings: the ring mask

// The face of a medallion: the head rectangle of the look in the given pose, taken from the
// player's second unit render through the ring mask, drawn mirrored into (x + a, y - b)-(x - a,
// y + b). Nothing without the render or the mask shader.
void DrawPortraitFace(int player, int x, int y, int a, int b, int expression, uint32_t colour)
{
    const CInGamePlayer& p = g_Players[size_t(player)];
    CTexture* render = Eng_GetIndexedRenderTarget(player, true);
    CPixelShader* shader = g_AlphaMaskCoordsShader;
    ID3DXConstantTable* table = shader ? shader->GetConstantTable() : nullptr;
    if (!render || !table)
        return;
    // A copy, so the pose set below never reaches the player's own look. An activeLook other than
    // 1 falls back to look 0.
    SUnitLook posed = p.looks[p.activeLook == 1 ? 1 : 0];
    posed.pose = expression;
    // These two units have a second set of poses, 6 further on, while the matching status effect
    // is held: expression 4 becomes pose 10.
    if ((p.unitId == 20020 && Rule_HasStatusEffect(player, 3001)) ||
        (p.unitId == 20024 && Rule_HasStatusEffect(player, 3005)))
        posed.pose += 6;
    const SHeadRect s = Db_GetUnitHeadRect(p.unitId, posed, 120, 120);
    Eng_SetPixelShader(shader);
    Eng_SetTexture(g_PlayerRings[kRingMaskSlot], 1);
    // Left, top, width and height of the head as fractions of a 256-pixel render: x0 = 64 and x1 =
    // 192 give 0.25 and 0.5. They must describe the same rectangle as the draw below, or the mask
    // would not line up with the face.
    const float coords[4] = {float(s.x0) / 256.0f, float(s.y0) / 256.0f, float(s.x1 - s.x0) / 256.0f,
                             float(s.y1 - s.y0) / 256.0f};
    table->SetFloatArray(Eng_GetDevice(), "SamplerTexCoords", coords, 4);
    render->DrawRectInclusive(x + a, y - b, x - a, y + b, 0.0f, s.x0, s.y0, s.x1, s.y1, colour, 1);
    // Shader and mask are unbound here, or the frame and whatever is drawn next would be masked
    // too.
    Eng_SetPixelShader(nullptr);
    Eng_SetTexture(nullptr, 1);
}

} // namespace

void View_DrawBattleChallenge()
{
    const SBattleChallengePrompt& b = g_BattleChallengePrompt;
    if (!b.active)
        return;
    const CInGamePlayer* t = Match_GetPlayer(b.target);
    if (!t)
        return;
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    View_DrawUnitPortrait(b.target, w / 2, h / 2, t->hp == 0 ? 4 : 0, 60, 60, 0xFFFFFFFFu, 0xFFFFFFFFu);
    Profile_DrawPlayerHpPlate(b.target, float(w / 2), float(h / 2 + 130), 0.0f, 0.8f, 0.8f, 1.0f, 0x99FFFFFFu);
    // The owner is the challenger, so a machine where that player is not the local human shows the
    // portrait and plate without buttons. With dx = 140 the pair stands evenly about the middle,
    // at -140 and +140.
    View_DrawPromptButtons(&b.challenger, &b.choice, 140, 50);
}

void View_DrawUnitPortrait(int player, int x, int y, int expression, int widthSize, int heightSize,
                           uint32_t faceColour, uint32_t frameColour)
{
    if (!Match_IsValidPlayerIndex(player))
        return;
    constexpr float kTau = 6.28318531f;
    // Disc, backing and frame scale with widthSize alone; heightSize affects just the face. At 60
    // the half-widths are 64 for the disc, about 78 for the face, 90 for the frame and 95 for the
    // backing.
    const float s = float(widthSize) / 60.0f;
    // One full turn takes 5000 frames, so frame 1250 stands at 90 degrees.
    const float theta = kTau * float(g_MatchFrameCounter % 5000) / 5000.0f;
    const float degrees = theta * 180.0f / 3.14159265f;
    const int ci = View_GetColourIndex(player);
    // Colours 0 to 3 lie in a 2 x 2 block of 180-pixel cells: index 3 is column 1, row 1. From 4
    // up, one separate cell is used instead.
    const int col = ci % 2, row = ci / 2;
    // The disc, turning: mirrored and turning the other way in the left column's colours.
    const int r = int(64.0f * s);
    if (ci >= 4) {
        View_HudDrawTurned(g_HudPlayerSheet, {540, 0, 719, 179}, x - r, y - r, x + r, y + r, degrees, frameColour);
    } else {
        const SCardSheetRect disc = {400 + 180 * col, 150 + 180 * row, 579 + 180 * col, 329 + 180 * row};
        if (col == 1)
            View_HudDrawTurned(g_HudMenuSheet, disc, x - r, y - r, x + r, y + r, degrees, frameColour);
        else
            View_HudDrawTurned(g_HudMenuSheet, disc, x + r, y - r, x - r, y + r, -degrees, frameColour);
    }
    DrawPortraitFace(player, x, y, int(1.3f * float(widthSize)), int(1.3f * float(heightSize)), expression,
                     faceColour);
    // The frame, on a grey backing when it is drawn opaque.
    const SCardSheetRect frame =
        ci >= 4 ? SCardSheetRect{360, 0, 539, 179} : SCardSheetRect{180 * col, 180 * row, 180 * col + 179, 180 * row + 179};
    if ((frameColour >> 24) == 0xFF) {
        const int back = int(95.0f * s);
        View_HudDraw(g_HudPlayerSheet, frame, x - back, y - back, x + back, y + back, 0xFF808080u);
    }
    const int f = int(90.0f * s);
    // The opposite sense to the disc in every case: colours 0 and 2 turn the disc by -degrees and
    // the frame by +degrees, the others the reverse.
    const bool backwards = ci >= 4 || ci % 2 == 1;
    View_HudDrawTurned(g_HudPlayerSheet, frame, x - f, y - f, x + f, y + f, backwards ? -degrees : degrees,
                       frameColour);
}

void View_DrawPromptButtons(const int* owner, const int* hovered, int dx, int dy)
{
    if (!owner)
        return;
    const CInGamePlayer* o = Match_GetPlayer(*owner);
    if (!o || o->controllerKind != kControllerLocalHuman)
        return;
    const int y = View_PromptButtonRowY(dy);
    for (int i = 0; i < 2; ++i) {
        CQZALabelButton* b = Menu_GetSharedLabelButton(i == 0 ? kPromptYesStyle : kPromptNoStyle);
        b->SetPosition(float(g_ResolutionWidth / 2 - dx + 280 * i), float(y));
        // A null hovered pointer, or a choice of -1, leaves both buttons grey.
        b->SetColor(hovered && *hovered == i ? 0xFFFFFFFFu : 0xFF7F7F7Fu);
        b->SetPulseClock(&g_MatchFrameCounter, 0.2f);
        b->SetPulse(true);
        // The colour of the choice stands: no hover tint of the button's own.
        b->SetHoverHighlight(false);
        b->Draw();
    }
}
