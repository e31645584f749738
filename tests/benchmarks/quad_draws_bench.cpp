// Drawing 2,000 textured quads per frame on the OpenGL device (llvmpipe under Xvfb in CI): the CPU
// time of one whole frame, from the first draw to the present.
#include <benchmark/benchmark.h>

#include "engine/app_shell.h"
#include "engine/archive/qza_file_op.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/resource_list.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "platform/d3d9/d3d9_test_hooks.h"
#include "tests/support/test_paths.h"

namespace {

constexpr int kQuadsPerFrame = 2000;

struct SDevice {
    SDevice()
    {
        window = D3D9_CreateTestWindow(1280, 720);
        D3D9_SetFallbackWindow(window);
        g_ClientWidth = 1280;
        g_ClientHeight = 720;
        g_Windowed = 1;
        Eng_InitMathTables();
        ok = window && Eng_InitGraphics();
        QZAFileOp files;
        files.Init();
        files.Mount(testsupport::TestDataDir() + "/test_pictures.pak", "testpictures", false);
        a = CTexture::LoadFromArchive(STextureLoadOptions("testpictures/test/quadrants"));
        b = CTexture::LoadFromArchive(STextureLoadOptions("testpictures/test/mask"));
        ok = ok && a->IsLoaded() && b->IsLoaded();
    }
    ~SDevice()
    {
        Eng_ReleaseResourceList(&g_TextureList);
        Eng_DestroyGraphics();
        QZAFileOp().Deinit();
        D3D9_DestroyTestWindow(window);
    }
    SWindowHandle* window = nullptr;
    CTexture* a = nullptr;
    CTexture* b = nullptr;
    bool ok = false;
};

void DrawFrames(benchmark::State& state, bool mixed)
{
    static SDevice device;
    if (!device.ok) {
        state.SkipWithError("no OpenGL device");
        return;
    }
    for (auto _ : state) {
        Eng_BeginScene();
        Eng_ClearColor(0xFF202020u);
        for (int i = 0; i < kQuadsPerFrame; ++i) {
            int x = (i * 37) % 1216, y = (i * 53) % 656;
            CTexture* t = (mixed && (i & 1)) ? device.b : device.a;
            int blend = (mixed && (i & 2)) ? BLEND_ADD_ALPHA : BLEND_ALPHA;
            t->DrawRect(x, y, x + 64, y + 64, 0.0f, 0, 0, 64, 64, 0xFFFFFFFFu, blend);
        }
        Eng_EndScene();
        Eng_Present();
    }
    state.counters["quads/frame"] = kQuadsPerFrame;
}

void BM_QuadsOneTexture(benchmark::State& state)
{
    DrawFrames(state, false);
}
void BM_QuadsTwoTexturesTwoBlendModes(benchmark::State& state)
{
    DrawFrames(state, true);
}

BENCHMARK(BM_QuadsOneTexture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuadsTwoTexturesTwoBlendModes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
