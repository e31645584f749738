/*
 * Paints the dice overlay in one pass from back to front, so the order of the steps decides what
 * covers what. The roll's kind picks a fixed look (colour, caption, label), while its state picks
 * the parts: 100 shows the prompt, 200 the total and the dice. All positions are taken from the
 * screen's centre, which is worked out anew on each call.
 */
#include "matchview/dice_roll_draw.h"

#include <algorithm>
#include <cstdlib>

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/ui/shared_label_buttons.h"
#include "match/game_system_texts.h"
#include "match/match_scene.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "matchview/card_sheet_regions.h"
#include "matchview/hud_draw.h"
#include "matchview/player_portrait.h"
#include "rules/dice_roll.h"
#include "shell/board_piece_textures.h"
#include "shell/base/display_state.h"
#include "shell/game_utils.h"
#include "shell/interface_sheets.h"

namespace {

constexpr int kDiceClickPromptStyle = 49;

// How each roll kind looks: the band's colour, its caption and the total's label on the dice-roll
// sheet.
struct SDiceRollLook {
    uint32_t colour;
    SCardSheetRect caption;
    bool hasLabel;
    SCardSheetRect label;
    // Half the label's source width, so that it is drawn unscaled: columns 2 to 105 are 104
    // pixels, half of that is 52.
    int labelHalfWidth;
};

// The one-die and two-dice kinds share a look. An unknown kind gets the move's colour and caption
// but no label, so its total would stand alone. The looks are static, so the returned reference
// stays valid.
const SDiceRollLook& DiceRollLook(int32_t kind)
{
    static const SDiceRollLook kMove{0xFFA4FFA4u, {0, 150, 219, 199}, true, {2, 400, 105, 433}, 52};
    static const SDiceRollLook kGain{0xFFFFE180u, {0, 50, 259, 99}, true, {2, 436, 123, 469}, 61};
    static const SDiceRollLook kLoss{0xFF8090FFu, {0, 100, 209, 149}, true, {2, 472, 101, 505}, 50};
    static const SDiceRollLook kRevival{0xFF80E1FFu, {0, 0, 349, 49}, true, {124, 400, 283, 433}, 80};
    static const SDiceRollLook kOther{0xFFA4FFA4u, {0, 150, 219, 199}, false, {}, 0};
    switch (kind) {
    case kRollMove:
    case kRollMoveTwoDice: return kMove;
    case kRollStarGain:
    case kRollStarGainTwoDice: return kGain;
    case kRollStarLoss:
    case kRollStarLossTwoDice: return kLoss;
    case kRollRevival: return kRevival;
    default: return kOther;
    }
}

} // namespace

void Rule_DrawDiceRoll()
{
    const SDiceRoll& d = g_DiceRoll;
    if (!d.active)
        return;
    const SDiceRollLook& look = DiceRollLook(d.rollKind);
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    const int cx = w / 2, cy = h / 2;
    // 1. The band in the kind's colour, fading to white below, between two grey lines.
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(0, cy - 120, w, cy - 20, look.colour);
    Eng_DrawGradientRect(0, cy - 20, w, cy + 120, look.colour, look.colour, 0xFFFFFFFFu, 0xFFFFFFFFu);
    Eng_FillRect(0, cy - 123, w, cy - 117, 0xFF646464u);
    Eng_FillRect(0, cy + 117, w, cy + 123, 0xFF646464u);
    Eng_End2DDraw();
    // 2. The caption, scrolling by one width every 500 updates.
    const int cw = look.caption.right - look.caption.left + 1;
    // 10000 is a multiple of 500, so the first remainder causes no jump. At counter 750 the result
    // is 0.5, which moves a 220 pixel caption by 110.
    const float f = float((g_MatchFrameCounter % 10000) % 500) / 500.0f;
    // Thirteen copies stand one caption width apart, from seven widths left of the centre to five
    // right of it. After a shift of one full width the row looks the same again, so the restart is
    // not seen.
    for (int k = 0; k <= 12; ++k) {
        const int x = cx + (k - 7) * cw + int(f * float(cw));
        View_HudDraw(g_DiceRollSheet, look.caption, x - cw / 2, cy - 110, x + cw / 2, cy - 40, 0x80FFFFFFu);
    }
    // 3. The roller's face; it looks away every second hundred updates while the roll is awaited.
    if (Match_IsValidPlayerIndex(d.player)) {
        const bool away = d.state == 100 && (g_MatchPhaseTimer / 100) % 2 == 1;
        SFigureRect r{cx + 72, cy - 136, cx + 328, cy + 120};
        View_DrawPlayerPortrait(d.player, away ? 0 : 5, r, 0, SFigureRect{0, 0, 255, 255}, 0xFFFFFFFFu, 1,
                                PORTRAIT_PLAIN, false);
    }
    if (d.state == 200) {
        // 4. The total once revealed: its label, then its digits from the units leftwards.
        const int alpha = std::clamp((51 - std::abs(int(d.reveal))) * 5, 0, 255);
        if (alpha > 0) {
            const uint32_t colour = (uint32_t(alpha) << 24) | 0x00FFFFFFu;
            const int lx = cx - d.totalShift + 280;
            if (look.hasLabel)
                View_HudDraw(g_DiceRollSheet, look.label, lx - look.labelHalfWidth, cy - 45, lx + look.labelHalfWidth,
                             cy - 11, colour);
            const int n = Game_CountDigits(d.total);
            // Keeps the number centred under the label, at 280 right of the centre. One digit
            // starts at 250 and is 60 wide; two start at 225 and 275 and end at 335.
            const int units = cx - d.totalShift + 225 + 25 * n;
            for (int k = 1; k <= n; ++k) {
                const int x = units - 50 * (k - 1);
                const int digit = Game_GetDigit(d.total, k);
                View_HudDraw(g_BattleSheet, {50 * digit, 0, 50 * digit + 48, 48}, x, cy, x + 60, cy + 60, colour);
            }
        }
        // 5. The dice in the roller's skin, turning as they tumble.
        const CInGamePlayer* p = Match_GetPlayer(d.player);
        // A missing player or a skin outside 1 to 48 falls back to texture 0, which keeps the
        // index in range.
        const int skin = p && p->diceSkin >= 1 && p->diceSkin <= 48 ? p->diceSkin : 0;
        for (int i = 0; i < d.diceCount && i < 10; ++i) {
            const SDieSprite& s = d.dice[i];
            // The column changes every 5 tumble counts and the picture turns 20 degrees per count:
            // a tumble of 7 gives column 1 at 140 degrees. The row is the face, clamped to the
            // sheet's six rows.
            const int col = (s.tumble / 5) % 4, row = std::clamp(s.face, 0, 5);
            const int l = cx - int(s.travel) + 168, t = cy - int(s.height) + 48;
            View_HudDrawTurned(g_DiceTextures[skin], {64 * col, 64 * row, 64 * col + 63, 64 * row + 63}, l, t, l + 64,
                               t + 64, float((s.tumble * 20) % 360), 0xFFFFFFFFu);
        }
    } else if (d.state == 100 && Match_GetPlayer(d.player) &&
               g_Players[size_t(d.player)].controllerKind == kControllerLocalHuman) {
        // 6. The click prompt for a local roller.
        CQZALabelButton* b = Menu_GetSharedLabelButton(kDiceClickPromptStyle);
        // The button is shared by style, so its place and pulse are set again on every draw.
        b->SetPosition(float(cx + 100), float(cy - 105));
        b->SetPulse(true);
        b->SetPulseClock(&g_MatchFrameCounter, 0.2f);
        b->Draw();
    }
    // 7. The revival roll: the number it needs and what it is for.
    if (d.rollKind == kRollRevival && Match_GetPlayer(d.player)) {
        // Capped at 6, the highest face of a die: a need of 9 is shown as 6.
        const int need = std::min(g_Players[size_t(d.player)].reviveNeed, 6);
        const int n = Game_CountDigits(std::max(need, 0));
        View_DrawNumber(g_HudFieldSheet, kFieldLargeDigits, need, cx + 25 * n - 400, cy - 90, 50, 50, 50,
                        0xFFFFFFFFu);
        STextObject text = Match_GetGameSystemText(kTextRollToRevive);
        Text_Draw(text, cx - 310, cy - 58, 0.0f, 0xFFFFFFFFu, false, false);
    }
}
