// The OpenGL device on a hidden window of its own, for tests that draw and read the frame back.
// Every frame a test checks is also saved as build/frames/<test>.png.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/app_shell.h"
#include "engine/archive/qza_file_op.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/resource_list.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "platform/d3d9/d3d9_test_hooks.h"
#include "tests/support/frame_capture.h"
#include "tests/support/test_paths.h"

struct SPixel {
    uint8_t r, g, b, a;
};

class DisplayGraphics : public ::testing::Test {
protected:
    // A failed ASSERT returns from here with started still false; googletest then skips the test
    // body but still runs TearDown.
    void StartDevice(int width, int height)
    {
        D3D9_UseNullDevice(false);
        window = D3D9_CreateTestWindow(width, height);
        ASSERT_NE(window, nullptr);
        D3D9_SetFallbackWindow(window);
        g_ClientWidth = width;
        g_ClientHeight = height;
        g_Windowed = 1;
        g_WindowActive = 1;
        g_QuitRequested = 0;
        Eng_InitMathTables();
        ASSERT_TRUE(Eng_InitGraphics());
        Eng_ClearResourceList(&g_TextureList);
        Eng_ClearResourceList(&g_SurfaceList);
        started = true;
        // The mounts outlive this local object: LoadPicture relies on them later, and TearDown
        // drops them through another instance.
        QZAFileOp files;
        files.Init();
        files.Mount(testsupport::TestDataDir() + "/test_pictures.pak", "testpictures", false);
        files.Mount(testsupport::GameDir() + "/data/system.pak", "system", false);
    }
    static CTexture* LoadPicture(const std::string& name)
    {
        // The leading folder is the name the picture pack was mounted under in StartDevice.
        return CTexture::LoadFromArchive(STextureLoadOptions("testpictures/test/" + name));
    }
    void SetUp() override { StartDevice(320, 240); }
    void TearDown() override
    {
        // Resources go while the device still exists, then the device, then its window. The reset
        // hooks are cleared so that one test's hooks cannot run in the next. After a failed start
        // only the window and the mounts are left to undo.
        if (started) {
            Eng_ReleaseRenderTargets();
            Eng_ReleaseResourceList(&g_SurfaceList);
            Eng_ReleaseResourceList(&g_TextureList);
            g_BeforeDeviceReset = nullptr;
            g_AfterDeviceReset = nullptr;
            Eng_DestroyGraphics();
        }
        D3D9_DestroyTestWindow(window);
        window = nullptr;
        QZAFileOp().Deinit();
    }

    // Reads render target 0 (the back buffer unless a test switched) and saves it as a frame.
    void Capture(const std::string& suffix = "")
    {
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
        // A test that captures more than once needs a suffix for each further frame, or they would
        // share one file name.
        testsupport::SaveFramePng(testsupport::CurrentTestName() + suffix, frameWidth, frameHeight,
                                  frame);
    }
    SPixel At(int x, int y) const
    {
        // Four bytes per pixel, rows from the top: in a 320-wide frame (100, 80) starts at (80 ×
        // 320 + 100) × 4 = 102800. Needs an earlier Capture and a point inside the frame, as
        // nothing is checked here.
        size_t i = (size_t(y) * size_t(frameWidth) + size_t(x)) * 4;
        return {frame[i], frame[i + 1], frame[i + 2], frame[i + 3]};
    }
    // 0xRRGGBB of a pixel.
    uint32_t Rgb(int x, int y) const
    {
        SPixel p = At(x, y);
        return (uint32_t(p.r) << 16) | (uint32_t(p.g) << 8) | p.b;
    }

    SWindowHandle* window = nullptr;
    bool started = false;
    // Holds the latest Capture only; At and Rgb keep reading it, even after further drawing, until
    // the next one.
    std::vector<uint8_t> frame;
    int frameWidth = 0, frameHeight = 0;
};

// Channels equal within a tolerance.
inline bool Near(uint32_t rgb, uint32_t expected, int tolerance = 2)
{
    // Shifts 0, 8 and 16 compare blue, green and red; higher bits are ignored. With the default
    // tolerance 0x20 accepts 0x1E to 0x22.
    for (int shift = 0; shift < 24; shift += 8) {
        int a = int((rgb >> shift) & 0xFF), b = int((expected >> shift) & 0xFF);
        if (a - b > tolerance || b - a > tolerance)
            return false;
    }
    return true;
}
