/*
 * Wraps the device calls of one front-end frame; a drawing routine goes on to Menu_EndSceneFrame
 * only when Menu_BeginSceneFrame returned true. The small helpers give such routines the screen
 * centre, a hit test and a packed grey.
 */
#include "frontend/scene_frame.h"

#include <algorithm>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/texture.h"
#include "shell/game_globals.h"
#include "shell/base/display_state.h"
#include "shell/placeholder_frame.h"
#include "shell/base/window_services.h"

bool Menu_IsDrawingUpdate()
{
    return Game_IsDrawingUpdate();
}

bool Menu_BeginSceneFrame(uint32_t clearColour)
{
    if (!Eng_BeginScene())
        return false;
    Eng_ClearColor(clearColour);
    Eng_ClearDepth(1.0f);
    return true;
}

void Menu_EndSceneFrame()
{
    Game_PresentScaledScreen();
    Eng_EndScene();
    // The borderless target is bound again only after a successful present, and only when that
    // mode is on and a target exists.
    if (Eng_Present() == D3D_OK && g_BorderlessMode && g_BorderlessTarget)
        g_BorderlessTarget->SetAsRenderTarget();
}

int Menu_CentreX()
{
    return g_ResolutionWidth / 2;
}

int Menu_CentreY()
{
    return g_ResolutionHeight / 2;
}

bool Menu_IsInsideOpen(int x, int y, int left, int right, int top, int bottom)
{
    return x > left && x < right && y > top && y < bottom;
}

uint32_t Menu_GreyColour(int level, int alpha)
{
    // Clamping keeps an out-of-range value from spilling into the neighbouring colour bytes: a
    // level of 300 becomes 255.
    const uint32_t c = uint32_t(std::clamp(level, 0, 255));
    return (uint32_t(std::clamp(alpha, 0, 255)) << 24) | (c << 16) | (c << 8) | c;
}
