/*
 * Places and draws the borderless picture, flashes the taskbar button and stores the message
 * handlers. The placement is computed separately from the drawing, so other code can use the same
 * numbers.
 */
#include "shell/base/window_services.h"

#include <algorithm>

#include "engine/app_shell.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/texture.h"
#include "platform/win32/window_flash.h"
#include "shell/base/display_state.h"

CTexture* g_BorderlessTarget = nullptr;
MessageHookFn g_KeyHandler = nullptr;
MessageHookFn g_CharHandler = nullptr;
MessageHookFn g_ImeCharHandler = nullptr;
int g_WindowFlashed = 0;

// For 1280 x 720 on 1920 x 1200 the ratios are 1.5 and 1.67; the smaller gives 1920 x 1080 at (0,
// 60), with bars of 60 pixels above and below.
SScaledPlacement Game_GetScaledPlacement(int width, int height, int outputWidth, int outputHeight)
{
    SScaledPlacement out{1.0f, 0, 0, width, height};
    // An empty picture would divide by zero; it comes back unscaled at the origin.
    if (width <= 0 || height <= 0)
        return out;
    float s = std::min(float(outputWidth) / float(width), float(outputHeight) / float(height));
    float drawnW = float(width) * s, drawnH = float(height) * s;
    float ox = (float(outputWidth) - drawnW) * 0.5f, oy = (float(outputHeight) - drawnH) * 0.5f;
    out.scale = s;
    out.x = int(ox);
    out.y = int(oy);
    // The size is the truncated far edge minus the truncated near edge, so rounding cannot push
    // the picture past its true edge.
    out.width = int(ox + drawnW) - out.x;
    out.height = int(oy + drawnH) - out.y;
    return out;
}

void Game_PresentScaledScreen()
{
    if (!g_BorderlessMode || !g_BorderlessTarget)
        return;
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    int outW = w, outH = h;
    // In other screen modes the output equals the game resolution, so the scale is 1 and no bars
    // remain.
    if (g_ScreenMode == 2) {
        outW = g_ScreenWidth;
        outH = g_ScreenHeight;
    }
    SScaledPlacement p = Game_GetScaledPlacement(w, h, outW, outH);
    Eng_SetBackBufferRenderTarget();
    // Black over the whole output first: the bars.
    g_BorderlessTarget->DrawRectInclusive(0, 0, outW, outH, 0.0f, 0, 0, w - 1, h - 1, 0xFF000000u,
                                          BLEND_ALPHA);
    g_BorderlessTarget->DrawRectInclusive(p.x, p.y, p.x + p.width, p.y + p.height, 0.0f, 0, 0, w - 1,
                                          h - 1, 0xFFFFFFFFu, BLEND_ALPHA);
}

void Game_FlashWindowIfInactive()
{
    // The flag limits this to one flash however often it is called.
    if (Eng_IsWindowActive() || g_WindowFlashed)
        return;
    Win32_FlashWindow(Eng_GetWindowHandle());
    g_WindowFlashed = 1;
}

void Game_SetKeyDownHandler(MessageHookFn handler)
{
    g_KeyHandler = handler;
}

void Game_SetCharHandler(MessageHookFn handler)
{
    g_CharHandler = handler;
}

void Game_SetImeCharHandler(MessageHookFn handler)
{
    g_ImeCharHandler = handler;
}
