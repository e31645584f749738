// A graphics device for engine tests: the null device (no window), started and torn down around
// each test like the application shell does.
#pragma once

#include <gtest/gtest.h>

#include "engine/app_shell.h"
#include "engine/debug_log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/resource_list.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "platform/d3d9/d3d9_test_hooks.h"

class NullGraphics : public ::testing::Test {
protected:
    void SetUp() override
    {
        D3D9_UseNullDevice(true);
        g_ClientWidth = 640;
        g_ClientHeight = 480;
        g_Windowed = 1;
        g_QuitRequested = 0;
        g_WindowActive = 1;
        Eng_InitMathTables();
        ASSERT_TRUE(Eng_InitGraphics());
        Eng_ClearResourceList(&g_TextureList);
        Eng_ClearResourceList(&g_SurfaceList);
        device = g_Device;
    }
    void TearDown() override
    {
        Eng_ReleaseRenderTargets();
        Eng_ReleaseResourceList(&g_SurfaceList);
        Eng_ReleaseResourceList(&g_TextureList);
        g_BeforeDeviceReset = nullptr;
        g_AfterDeviceReset = nullptr;
        Eng_DestroyGraphics();
        D3D9_SetTextureMemoryLimit(0);
        D3D9_SetMaxTextureSize(0);
        D3D9_UseNullDevice(false);
    }

    IDirect3DDevice9* device = nullptr;
};
