// Starts the null graphics device the way the application shell starts the real one, with a
// windowed client of the given size and empty texture and surface lists.
#pragma once

#include "engine/app_shell.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/resource_list.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "platform/d3d9/d3d9_test_hooks.h"

namespace testsupport {

inline bool StartNullGraphics(int width, int height)
{
    D3D9_UseNullDevice(true);
    g_ClientWidth = width;
    g_ClientHeight = height;
    g_Windowed = 1;
    g_QuitRequested = 0;
    g_WindowActive = 1;
    Eng_InitMathTables();
    if (!Eng_InitGraphics())
        return false;
    Eng_ClearResourceList(&g_TextureList);
    Eng_ClearResourceList(&g_SurfaceList);
    return true;
}

} // namespace testsupport
