// A graphics device for engine tests: the null device (no window), started and torn down around
// each test like the application shell does.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/app_shell.h"
#include "engine/archive/qza_file_op.h"
#include "engine/debug_log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/resource_list.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "platform/d3d9/d3d9_test_hooks.h"
#include "tests/support/null_graphics.h"
#include "tests/support/test_paths.h"

// Where the kit's test pictures are mounted.
constexpr const char* kTestPictures = "testpictures/test/";

// One of the quad-draw vertices as the null device saw it (28 or 36 bytes).
struct SSeenVertex {
    // The fields add up to 28 bytes with no padding, so the struct overlays a 28-byte vertex whole
    // and the first 28 bytes of a 36-byte one.
    float x, y, z, rhw;
    uint32_t color;
    float u, v;
};

// Returns an empty list when no draw was recorded or its vertices are too short, so a test should
// check the size before it indexes.
inline std::vector<SSeenVertex> SeenVertices(IDirect3DDevice9* device)
{
    SDrawRecord record;
    std::vector<SSeenVertex> out;
    if (!D3D9_GetLastDraw(device, record) || record.stride < sizeof(SSeenVertex))
        return out;
    for (uint32_t i = 0; i < record.vertexCount; ++i) {
        SSeenVertex v;
        // Steps by the recorded stride, not by the struct's size: at 36 bytes, vertex 2 starts at
        // byte 72 and its last 8 bytes are skipped.
        std::memcpy(&v, record.bytes.data() + size_t(i) * record.stride, sizeof v);
        out.push_back(v);
    }
    return out;
}

class NullGraphics : public ::testing::Test {
protected:
    void SetUp() override
    {
        // When this fails, gtest skips the test body but still runs TearDown.
        ASSERT_TRUE(testsupport::StartNullGraphics(640, 480));
        device = g_Device;
        QZAFileOp files;
        files.Init();
        files.Mount(testsupport::TestDataDir() + "/test_pictures.pak", "testpictures", false);
        files.Mount(testsupport::GameDir() + "/data/system.pak", "system", false);
    }
    void TearDown() override
    {
        // Targets, surfaces and textures are released while the device still exists;
        // Eng_DestroyGraphics comes after them.
        Eng_ReleaseRenderTargets();
        Eng_ReleaseResourceList(&g_SurfaceList);
        Eng_ReleaseResourceList(&g_TextureList);
        // Callbacks and limits are globals, so a value set by one test would otherwise carry over
        // into the next.
        g_BeforeDeviceReset = nullptr;
        g_AfterDeviceReset = nullptr;
        Eng_DestroyGraphics();
        D3D9_SetTextureMemoryLimit(0);
        D3D9_SetMaxTextureSize(0);
        D3D9_UseNullDevice(false);
        QZAFileOp().Deinit();
        g_LogFilePath.clear();
    }

    static CTexture* Load(const std::string& name, int mode = 1)
    {
        STextureLoadOptions options(kTestPictures + name);
        options.descrambleMode = mode;
        return CTexture::LoadFromArchive(options);
    }

    IDirect3DDevice9* device = nullptr;
};
