/*
 * Fills one SSnowballFightLooks with captureless callbacks that forward to the match view's
 * drawing and the database's head boxes, then registers it through Evt_SetSnowballFightLooks.
 */
#include "shell/startup/snowball_fight_looks.h"

#include "database/head_anchors.h"
#include "ingame_events/snowball_fight_looks.h"
#include "match/state/player_queries.h"
#include "matchview/card_drawing.h"
#include "matchview/hud_draw.h"
#include "matchview/player_portrait.h"
#include "matchview/turn_prompt_draws.h"
#include "shell/board_piece_textures.h"
#include "shell/interface_sheets.h"

void Game_InstallSnowballFightLooks()
{
    SSnowballFightLooks looks;
    // The expression goes through View_GetPortraitExpression first, so callers pass the event's
    // own request and not the final face.
    looks.drawPortrait = [](int player, int expression, int l, int t, int r, int b, int sl, int st, int sr, int sb,
                            uint32_t colour, bool panel) {
        SFigureRect dest{l, t, r, b};
        const SFigureRect src{sl, st, sr, sb};
        View_DrawPlayerPortrait(player, View_GetPortraitExpression(player, expression), dest, 0, src, colour, 1,
                                panel ? PORTRAIT_WINDOW : PORTRAIT_PLAIN, false);
    };
    looks.drawCard = [](int32_t cardId, int x, int y, float s) {
        View_DrawCard(cardId, 1, x, y, s, s, 0.0f, 0xFFFFFFFFu, false, true);
    };
    // The position is the centre and half is half the side: x 100, y 50 and half 16 fill 84..116
    // by 34..66.
    looks.drawNoSelectMark = [](int x, int y, int half) {
        View_HudDraw(g_NoSelectMark, {0, 0, 127, 127}, x - half, y - half, x + half, y + half, 0xFFFFFFFFu);
    };
    looks.drawDigit = [](int digit, int l, int t, int r, int b, uint32_t colour) {
        View_HudDraw(g_HudFieldSheet, kFieldDigits.Cell(digit), l, t, r, b, colour);
    };
    // For an unknown player the four outputs stay untouched, so the caller must give them usable
    // values beforehand.
    looks.headRect = [](int player, int expression, int& l, int& t, int& r, int& b) {
        const CInGamePlayer* p = Match_GetPlayer(player);
        if (!p)
            return;
        // The head where the drawn face has it: a knocked-down face holds it low in its frame.
        SUnitLook look = p->looks[p->activeLook == 1 ? 1 : 0];
        // look is a local copy, so setting its pose here does not change the player's stored look.
        look.pose = View_GetPortraitExpression(player, expression);
        const SHeadRect head = Db_GetUnitHeadRect(p->unitId, look, 240, 120);
        l = head.x0, t = head.y0, r = head.x1, b = head.y1;
    };
    looks.drawCardUseDisplay = View_DrawCardUseDisplay;
    Evt_SetSnowballFightLooks(looks);
}
