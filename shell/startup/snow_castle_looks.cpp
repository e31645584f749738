/*
 * Fills one SXmas2018Looks with the addresses of global sheet slots and two captureless callbacks,
 * then hands it to the event code through Evt_SetXmas2018Looks.
 */
#include "shell/startup/snow_castle_looks.h"

#include "frontend/ui/menu_texts.h"
#include "frontend/ui/mouse_pointer.h"
#include "ingame_events/xmas2018_graphics.h"
#include "matchview/player_portrait.h"
#include "shell/game_globals.h"
#include "shell/interface_sheets.h"

void Game_InstallSnowCastleLooks()
{
    // Addresses of the slots are passed rather than the texture pointers in them, so a slot filled
    // or replaced later is seen through the same address.
    SXmas2018Looks looks;
    looks.prepareSheet = &g_PrepareSheets[6];
    looks.battleSheet = &g_BattleSheet;
    looks.mouseLeft = &g_MouseLeftClickTexture;
    looks.mouseRight = &g_MouseRightClickTexture;
    looks.drawPortrait = [](int player, int expression, int l, int t, int r, int b, uint32_t colour) {
        SFigureRect dest{l, t, r, b};
        const SFigureRect src{0, 0, 255, 255};
        View_DrawPlayerPortrait(player, View_GetPortraitExpression(player, expression), dest, 0, src, colour, 1,
                                PORTRAIT_PLAIN, false);
    };
    looks.pointerAlpha = &g_PointerAlpha;
    // The menu's "end" caption.
    looks.endCaption = [] { return Menu_GetMenuText(649).text; };
    Evt_SetXmas2018Looks(looks);
}
