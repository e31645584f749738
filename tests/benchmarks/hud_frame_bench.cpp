// The match's heads-up display: one whole HUD frame (four windows, a ten-card hand with its
// buttons, the recent cards and the player info window over a window) as main-thread CPU time on
// the null device and as wall time on the OpenGL device (llvmpipe under Xvfb) at 1280 x 720; and
// 200 different card faces of the size-1 cache drawn in one frame, as the room's card pool does.
#include <benchmark/benchmark.h>

#include "database/card_def.h"
#include "engine/app_shell.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/resource_list.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "matchview/card_drawing.h"
#include "platform/d3d9/d3d9_test_hooks.h"
#include "shell/display_state.h"
#include "tests/matchview/hud_scene.h"
#include "tests/support/null_graphics.h"

namespace {

// The device, the kit's HUD world and the fixture match, for one benchmark run.
struct SHudBench {
    explicit SHudBench(bool openGl)
    {
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
        if (openGl) {
            D3D9_UseNullDevice(false);
            window = D3D9_CreateTestWindow(1280, 720);
            D3D9_SetFallbackWindow(window);
            g_ClientWidth = 1280;
            g_ClientHeight = 720;
            g_Windowed = 1;
            Eng_InitMathTables();
            ok = window && Eng_InitGraphics();
        } else {
            ok = testsupport::StartNullGraphics(1280, 720);
        }
        if (!ok)
            return;
        hudscene::LoadHudWorld(files);
        hudscene::SetUpFixtureMatch(10);
        g_MatchState.hudInput.hoverIndex = 1; // the info window over the second player's window
    }
    ~SHudBench()
    {
        if (ok)
            hudscene::ReleaseHudWorld();
        Eng_ReleaseRenderTargets();
        Eng_ReleaseResourceList(&g_SurfaceList);
        Eng_ReleaseResourceList(&g_TextureList);
        Eng_DestroyGraphics();
        files.Deinit();
        if (window)
            D3D9_DestroyTestWindow(window);
        D3D9_UseNullDevice(false);
    }
    QZAFileOp files;
    SWindowHandle* window = nullptr;
    bool ok = false;
};

void HudFrame(benchmark::State& state, bool openGl)
{
    SHudBench bench(openGl);
    if (!bench.ok) {
        state.SkipWithError("no device");
        return;
    }
    for (auto _ : state) {
        Eng_BeginScene();
        Eng_ClearColor(0xFF55DD99u);
        hudscene::DrawHud();
        Eng_EndScene();
        Eng_Present();
    }
}

void BM_HudFrameNullDevice(benchmark::State& state)
{
    HudFrame(state, false);
}
BENCHMARK(BM_HudFrameNullDevice)->Unit(benchmark::kMicrosecond);

void BM_HudFrameOpenGl(benchmark::State& state)
{
    HudFrame(state, true);
}
BENCHMARK(BM_HudFrameOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

// 200 different cards at size 1 in a grid, each drawn once a frame (their pictures and labels
// cached after the first frame).
void BM_TwoHundredCardFaces(benchmark::State& state)
{
    SHudBench bench(true);
    if (!bench.ok) {
        state.SkipWithError("no device");
        return;
    }
    std::vector<int32_t> cards;
    for (const auto& [id, card] : g_CardDefs)
        if (card.kind != CARD_KIND_NONE && cards.size() < 200)
            cards.push_back(id);
    for (auto _ : state) {
        Eng_BeginScene();
        Eng_ClearColor(0xFF303040u);
        for (size_t i = 0; i < cards.size(); ++i)
            View_DrawCard(cards[i], 1, 40 + int(i % 20) * 62, 50 + int(i / 20) * 68, 0.3f, 0.3f, 0.0f,
                          0xFFFFFFFFu, true, true);
        Eng_EndScene();
        Eng_Present();
    }
    state.counters["cards"] = double(cards.size());
}
BENCHMARK(BM_TwoHundredCardFaces)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
