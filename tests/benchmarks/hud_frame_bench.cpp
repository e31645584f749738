// The match's heads-up display: one whole HUD frame (four windows, a ten-card hand with its
// buttons, the recent cards and the player info window over a window) as main-thread CPU time on
// the null device and as wall time on the OpenGL device (llvmpipe under Xvfb) at 1280 x 720; and
// 200 different card faces of the size-1 cache drawn in one frame, as the room's card pool does.
#include <benchmark/benchmark.h>

#include "tests/benchmarks/bench_devices.h"
#include "database/card_def.h"
#include "engine/graphics/texture.h"
#include "matchview/card_drawing.h"
#include "shell/base/display_state.h"
#include "tests/matchview/hud_scene.h"

namespace {

// The device, the kit's HUD world and the fixture match, for one benchmark run.
struct SHudBench {
    explicit SHudBench(bool openGl)
    {
        ok = benchdevice::StartDevice(openGl, 1280, 720, window);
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
        benchdevice::StopDevice(files, window);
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
