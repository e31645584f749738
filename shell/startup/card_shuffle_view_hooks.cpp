/*
 * Supplies the card shuffle's view callbacks, drawing portraits, the host and the whack figures
 * through the shared drawing code. The host comes from g_MinigameUnitGraphics, which is loaded
 * elsewhere, while three more figure sets are owned here and live between loadFigures and
 * releaseFigures. Drawing copes with either being absent: it falls back to the host's graphics or
 * draws nothing.
 */
#include "shell/startup/card_shuffle_view_hooks.h"

#include <algorithm>

#include "database/unit_figure_drawing.h"
#include "database/unit_graphics.h"
#include "database/unit_look.h"
#include "frontend/ui/mouse_pointer.h"
#include "ingame_events/minigame_card_shuffle_pictures.h"
#include "matchview/effect_assets.h"
#include "matchview/effect_graphics.h"
#include "matchview/player_portrait.h"
#include "shell/board_piece_textures.h"

namespace {

constexpr int32_t kHostUnit = 107;

// Reads the global at each call, so a shader replaced after installation is picked up.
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

// Draws nothing while the minigame graphics are not loaded.
void DrawHost(int pose, int x0, int y0, int x1, int y1)
{
    if (g_MinigameUnitGraphics.empty())
        return;
    Menu_DrawUnitGraphic(SFigureRect{0, 0, 255, 255}, SFigureRect{x0, y0, x1, y1}, g_MinigameUnitGraphics.front(), pose,
                         kHostUnit, 0xFFFFFFFFu, 1, true, 0.0f);
}

// The barrel whack's figure sets 1..3 (set 0 is the minigames' host): two bomb characters and the
// host in the look it wears against an opponent.
SUnitGraphics s_WhackFigures[3];
// True only while s_WhackFigures holds loaded graphics; loading, releasing and drawing all go by
// it.
bool s_WhackFiguresLoaded = false;

void SetPointer(const char* normal, const char* pressed)
{
    Menu_SetSpecialPointer(normal, pressed);
}

void RestorePointer()
{
    Menu_RestoreDefaultPointer();
}

// Does nothing when no figures are loaded, so repeated calls are harmless.
void ReleaseFigures()
{
    if (!s_WhackFiguresLoaded)
        return;
    for (SUnitGraphics& set : s_WhackFigures)
        Db_ReleaseUnitGraphics(set);
    s_WhackFiguresLoaded = false;
}

void LoadFigures()
{
    // Drops an earlier load first, so its graphics are not overwritten while still held.
    ReleaseFigures();
    const int32_t units[3] = {112, 20007, kHostUnit};
    const int32_t variants[3] = {0, 0, 13};
    for (int i = 0; i < 3; ++i) {
        Shop_InitUnitGraphics(s_WhackFigures[i]);
        SUnitLook look = Match_InitUnitLook(variants[i], -1, -1, 0, 0);
        Db_LoadUnitGraphics(s_WhackFigures[i], true, units[i], true, look);
    }
    s_WhackFiguresLoaded = true;
}

void DrawFigure(int set, int pose, uint32_t colour, int sx0, int sy0, int sx1, int sy1, int x0, int y0, int x1, int y1)
{
    // Indexed by set, one ahead of s_WhackFigures: set 2 is s_WhackFigures[1], unit 20007. Entries
    // 1 to 3 must keep the order of the units in LoadFigures.
    static const int32_t kUnits[4] = {kHostUnit, 112, 20007, kHostUnit};
    const SUnitGraphics* graphics = nullptr;
    // Sets 1 to 3 borrow the host's graphics until their own are loaded. Any other set number
    // leaves the pointer null and nothing is drawn.
    if (set == 0 || (set >= 1 && set <= 3 && !s_WhackFiguresLoaded))
        graphics = g_MinigameUnitGraphics.empty() ? nullptr : &g_MinigameUnitGraphics.front();
    else if (set >= 1 && set <= 3)
        graphics = &s_WhackFigures[set - 1];
    if (!graphics)
        return;
    Menu_DrawUnitGraphic(SFigureRect{sx0, sy0, sx1, sy1}, SFigureRect{x0, y0, x1, y1}, *graphics, pose,
                         kUnits[std::clamp(set, 0, 3)], colour, 1, true, 0.0f);
}

// Checks the index against the table and gives null for a skin outside it.
CTexture* DiceSkinTexture(int skin)
{
    return skin >= 0 && skin < kDiceSkinCount ? g_DiceTextures[skin] : nullptr;
}

} // namespace

void Game_InstallCardShuffleViewHooks()
{
    SCardShuffleViewHooks hooks;
    hooks.screenShader = ScreenShader;
    hooks.drawPortrait = DrawPortrait;
    hooks.drawHost = DrawHost;
    hooks.setPointer = SetPointer;
    hooks.restorePointer = RestorePointer;
    hooks.loadFigures = LoadFigures;
    hooks.releaseFigures = ReleaseFigures;
    hooks.drawFigure = DrawFigure;
    hooks.diceSkinTexture = DiceSkinTexture;
    Minigame_SetCardShuffleViewHooks(hooks);
}
