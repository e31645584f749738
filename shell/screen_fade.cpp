/*
 * Runs two independent fade layers, one for the screen and one for transitions, through the same
 * start, update and draw helpers. Starting a layer sets its type, step and tiles; each update then
 * raises tile alpha towards 1, and drawing turns that progress into a cover that grows or clears.
 * Types up to 4 use a single full-screen tile, while 5 and 6 use a grid whose tiles start at
 * random delays. The label texture belongs to the screen layer and also serves the standalone
 * loading frame.
 */
#include "shell/screen_fade.h"

#include <algorithm>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "engine/random.h"
#include "shell/base/display_state.h"
#include "shell/base/window_services.h"

SFadeLayer g_ScreenFade;
SFadeLayer g_TransitionFade;

namespace {

constexpr uint32_t kTileColour = 0xFFCD6Cu;

void Start(SFadeLayer& layer, uint32_t type)
{
    layer.type = type;
    layer.active = 1;
    layer.done = 0;
    if (type <= 4) {
        layer.step = (type == 1 || type == 3) ? 0.1f : 0.05f;
        // Types 1 and 3 are the double-speed forms of 0 and 2. Once the step is chosen they are
        // folded into those, so updating and drawing need only test for 0, 2 and 4.
        if (type == 1)
            layer.type = 0;
        else if (type == 3)
            layer.type = 2;
        layer.columns = layer.rows = 1;
        layer.tiles[0][0] = SFadeTile();
        return;
    }
    layer.step = 0.1f;
    // The grid always overhangs the right and bottom edges; it holds at most 100 × 100 tiles.
    layer.columns = std::min(kFadeTileColumns, g_ResolutionWidth / kFadeTileSize + 1);
    layer.rows = std::min(kFadeTileRows, g_ResolutionHeight / kFadeTileSize + 1);
    for (int row = 0; row < layer.rows; ++row)
        for (int column = 0; column < layer.columns; ++column)
            layer.tiles[column][row] = {0.0f, -Eng_RandomInt(0, 24)};
}

void Update(SFadeLayer& layer)
{
    if (!layer.active)
        return;
    // A finished layer stays active until the next update, so its final state can still be drawn
    // once. The done flag remains set after that, until a new start or a reset.
    if (layer.done) {
        layer.active = 0;
        return;
    }
    if (layer.type == 0 || layer.type == 2 || layer.type == 4) {
        SFadeTile& t = layer.tiles[0][0];
        t.alpha += layer.step;
        t.counter += 1;
        if (t.alpha >= 1.0f) {
            t.alpha = 1.0f;
            layer.done = 1;
        }
        return;
    }
    if (layer.type == 5 || layer.type == 6) {
        bool all = true;
        for (int row = 0; row < layer.rows; ++row) {
            for (int column = 0; column < layer.columns; ++column) {
                SFadeTile& t = layer.tiles[column][row];
                t.counter += 1;
                // A tile waits while its counter is zero or below. One starting at -3 counts -2,
                // -1, 0 and gains its first alpha on the fourth update.
                if (t.counter > 0) {
                    t.alpha += layer.step;
                    if (t.alpha >= 1.0f)
                        t.alpha = 1.0f;
                }
                if (t.alpha < 1.0f)
                    all = false;
            }
        }
        // The layer finishes only when the most delayed tile is full.
        if (all)
            layer.done = 1;
    }
}

uint32_t Alpha255(float alpha)
{
    return uint32_t(std::clamp(alpha, 0.0f, 1.0f) * 255.0f);
}

void DrawLabel(const SFadeLayer& layer, int left, int top, int right, int bottom)
{
    if (layer.texture)
        layer.texture->DrawRect(left, top, right, bottom, 0.0f, 0, 100, 255, 129, 0x40FFFFFFu,
                                BLEND_ALPHA);
}

void Draw(const SFadeLayer& layer, bool screenFade)
{
    if (!layer.active)
        return;
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    if (layer.type == 0 || layer.type == 2 || layer.type == 4) {
        uint32_t a = Alpha255(layer.tiles[0][0].alpha);
        // Type 0 darkens to black, 2 clears from black and 4 clears from white. At alpha 0.5, a is
        // 127, so type 2 draws black with opacity 128.
        uint32_t color = layer.type == 0   ? a << 24
                         : layer.type == 2 ? (255u - a) << 24
                                           : ((255u - a) << 24) | 0xFFFFFFu;
        Eng_Begin2DDraw(BLEND_ALPHA);
        Eng_FillRect(0, 0, w, h, color);
        Eng_End2DDraw();
        // The label appears only once the screen is fully black, and never on the transition
        // layer.
        if (screenFade && layer.type == 0 && layer.done)
            DrawLabel(layer, w - 278, h - 45, w - 22, h - 15);
        return;
    }
    if (layer.type == 5 || layer.type == 6) {
        Eng_Begin2DDraw(BLEND_ALPHA);
        for (int row = 0; row < layer.rows; ++row) {
            for (int column = 0; column < layer.columns; ++column) {
                uint32_t a = Alpha255(layer.tiles[column][row].alpha);
                // Type 5 covers the screen tile by tile; type 6 starts covered and uncovers it.
                uint32_t color = ((layer.type == 5 ? a : 255u - a) << 24) | kTileColour;
                int x = kFadeTileSize * column, y = kFadeTileSize * row;
                Eng_FillRect(x, y, x + kFadeTileSize, y + kFadeTileSize, color);
            }
        }
        Eng_End2DDraw();
    }
}

} // namespace

// Grid types are ignored here, leaving any running fade untouched.
void Game_StartScreenFade(uint32_t type)
{
    if (type <= 4)
        Start(g_ScreenFade, type);
}

void Game_UpdateScreenFade()
{
    Update(g_ScreenFade);
}

void Game_DrawScreenFade()
{
    Draw(g_ScreenFade, true);
}

void Game_StartTransitionFade(uint32_t type)
{
    if (type <= 6)
        Start(g_TransitionFade, type);
}

void Game_UpdateTransitionFade()
{
    Update(g_TransitionFade);
}

void Game_DrawTransitionFade()
{
    Draw(g_TransitionFade, false);
}

// Cancels the fade at once; type and tiles stay stale until the next start.
void Game_ResetTransitionFade()
{
    g_TransitionFade.active = 0;
    g_TransitionFade.done = 0;
}

void Game_LoadFadeTexture()
{
    STextureLoadOptions options("system/fade");
    options.extension = ".dat";
    options.descrambleMode = 1;
    options.powerOfTwoCheck = false;
    options.mipLevels = 1;
    options.destroyOnFailure = false;
    g_ScreenFade.texture = CTexture::LoadFromArchive(options);
    g_ScreenFade.active = 0;
}

// Presents one black frame with the label, without needing or changing an active fade.
void Game_ShowLoadingFrame()
{
    if (Eng_BeginScene()) {
        Eng_ClearColor(0xFF000000u);
        Eng_ClearDepth(1.0f);
        // The label sits where the fade shows it.
        const int w = g_ResolutionWidth, h = g_ResolutionHeight;
        DrawLabel(g_ScreenFade, w - 278, h - 45, w - 22, h - 15);
        Game_PresentScaledScreen();
        Eng_EndScene();
    }
    if (Eng_Present() == 0 && g_BorderlessMode && g_BorderlessTarget)
        g_BorderlessTarget->SetAsRenderTarget();
}

void Game_ReleaseFadeTexture()
{
    if (g_ScreenFade.texture)
        g_ScreenFade.texture->Release();
    g_ScreenFade.texture = nullptr;
}
