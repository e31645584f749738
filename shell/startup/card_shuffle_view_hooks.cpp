#include "shell/startup/card_shuffle_view_hooks.h"

#include "database/unit_figure_drawing.h"
#include "ingame_events/minigame_card_shuffle_pictures.h"
#include "matchview/effect_assets.h"
#include "matchview/effect_graphics.h"
#include "matchview/player_portrait.h"

namespace {

constexpr int32_t kHostUnit = 107;

CPixelShader* ScreenShader()
{
    return g_ScreenShader;
}

void DrawPortrait(int player, int expression, int x0, int y0, int x1, int y1)
{
    SFigureRect rect{x0, y0, x1, y1};
    View_DrawPlayerPortrait(player, expression, rect, 0, SFigureRect{0, 0, 255, 255}, 0xFFFFFFFFu, 1, PORTRAIT_PLAIN,
                            false);
}

void DrawHost(int pose, int x0, int y0, int x1, int y1)
{
    if (g_MinigameUnitGraphics.empty())
        return;
    Menu_DrawUnitGraphic(SFigureRect{0, 0, 255, 255}, SFigureRect{x0, y0, x1, y1}, g_MinigameUnitGraphics.front(), pose,
                         kHostUnit, 0xFFFFFFFFu, 1, true, 0.0f);
}

} // namespace

void Game_InstallCardShuffleViewHooks()
{
    SCardShuffleViewHooks hooks;
    hooks.screenShader = ScreenShader;
    hooks.drawPortrait = DrawPortrait;
    hooks.drawHost = DrawHost;
    Minigame_SetCardShuffleViewHooks(hooks);
}
