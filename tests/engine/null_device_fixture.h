// A null graphics device of 1280 × 720 as g_Device, with the model manager started, for the tests
// of the 3-D layer that need device buffers but no pixels. The view state of the applied camera
// is put back after each test.
#pragma once

#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/model.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/shader.h"
#include "engine/math_utils.h"

class NullDeviceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Eng_InitMathTables(); }

    void SetUp() override
    {
        D3D9_UseNullDevice(true);
        m_Direct3D = Direct3DCreate9(D3D_SDK_VERSION);
        ASSERT_NE(m_Direct3D, nullptr);
        D3DPRESENT_PARAMETERS parameters{};
        parameters.BackBufferWidth = 1280;
        parameters.BackBufferHeight = 720;
        parameters.BackBufferFormat = D3DFMT_X8R8G8B8;
        parameters.BackBufferCount = 1;
        parameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
        parameters.Windowed = 1;
        parameters.EnableAutoDepthStencil = 1;
        parameters.AutoDepthStencilFormat = D3DFMT_D16;
        // A fatal assertion here leaves only SetUp; gtest then skips the test body but still runs
        // TearDown, which is why TearDown checks both pointers before releasing them.
        ASSERT_EQ(m_Direct3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr,
                                           D3DCREATE_HARDWARE_VERTEXPROCESSING, &parameters,
                                           &g_Device),
                  D3D_OK);
        // Both globals are copied before the lines below and the test body overwrite them, and
        // TearDown writes the copies back.
        m_SavedViewport = g_Viewport;
        m_SavedView = g_ViewState;
        g_Viewport = D3DVIEWPORT9{0, 0, 1280, 720, 0.0f, 1.0f};
        // The index −1 and the two calls below drop what the graphics layer remembers of an
        // earlier device, so that shaders, textures and states are sent again to this new one.
        g_CurrentVertexShader = -1;
        Eng_ForgetBoundTextures();
        Eng_InvalidateStateCaches();
        Eng_InitModels();
    }

    void TearDown() override
    {
        // Models and shaders hold objects made by the device, so they go first, then the device,
        // then the Direct3D object that created it.
        Eng_DestroyModels();
        Eng_ReleaseResourceList(&g_VertexShaderList);
        Eng_ReleaseResourceList(&g_PixelShaderList);
        g_CurrentVertexShader = -1;
        Eng_ForgetBoundTextures();
        if (g_Device)
            g_Device->Release();
        g_Device = nullptr;
        if (m_Direct3D)
            m_Direct3D->Release();
        m_Direct3D = nullptr;
        g_Viewport = m_SavedViewport;
        g_ViewState = m_SavedView;
        D3D9_UseNullDevice(false);
    }

    IDirect3D9* m_Direct3D = nullptr;
    D3DVIEWPORT9 m_SavedViewport{};
    SViewState m_SavedView;
};
