// The campaign select: entering its map (the tiles' planes and the heroes' figures made; the aim is
// under half a second) and one frame of the map at 1280 x 720 with every campaign reached, on the
// null device (the game's own main-thread work) and on the OpenGL device (llvmpipe under Xvfb,
// wall time; compare it with bench_quad_draws' bare fill of the same screen).
#include <benchmark/benchmark.h>

#include "shell/save_data.h"
#include "shell/screen_fade.h"
#include "tests/benchmarks/bench_devices.h"
#include "tests/campaign/campaign_select_world.h"

namespace {

// Every campaign's first stage reached: every hero stands on the map.
void ReachEveryCampaign()
{
    g_SaveData = SSaveData();
    for (int32_t stage : {101, 201, 301, 401, 901, 1001, 1101, 1201, 1301, 1401, 1501})
        g_SaveData.StageProgress.push_back({stage, 0});
}

struct SCampaignBench {
    SWindowHandle* window = nullptr;
    QZAFileOp files;

    bool Start(bool openGl)
    {
        g_WindowActive = 1;
        if (!benchdevice::StartDevice(openGl, 1280, 720, window))
            return false;
        kitcards::MountArchives(files);
        g_ScaleX = 1280.0f / 800.0f;
        g_ScaleY = 720.0f / 600.0f;
        campaignworld::Load();
        ReachEveryCampaign();
        g_CampaignSelect.selectedCampaign = -1;
        return true;
    }
    void Stop()
    {
        campaignworld::Release();
        benchdevice::StopDevice(files, window);
    }
};

void BM_CampaignSelectEnterMap(benchmark::State& state)
{
    SCampaignBench bench;
    if (!bench.Start(false)) {
        state.SkipWithError("no device");
        return;
    }
    for (auto _ : state) {
        Story_EnterCampaignSelect();
        state.PauseTiming();
        Story_ReleaseCampaignMap();
        state.ResumeTiming();
    }
    bench.Stop();
}
BENCHMARK(BM_CampaignSelectEnterMap)->Unit(benchmark::kMillisecond)->UseRealTime();

void MapFrame(benchmark::State& state, bool openGl)
{
    SCampaignBench bench;
    if (!bench.Start(openGl)) {
        state.SkipWithError("no device");
        return;
    }
    Story_EnterCampaignSelect();
    g_ScreenFade = SFadeLayer();
    g_CampaignSelect.state = CAMPAIGN_SELECT_LIST;
    g_CampaignSelect.hover = 0;
    for (int i = 0; i < 3; ++i) { // the figures' first poses made
        Story_SetCampaignCamera();
        Story_DrawCampaignSelect();
    }
    for (auto _ : state) {
        ++g_CampaignSelect.frameCounter;
        Story_SetCampaignCamera();
        Story_DrawCampaignSelect();
    }
    state.counters["figures"] = double(g_CampaignSelect.drawnFigures.size());
    bench.Stop();
}

void BM_CampaignSelectMapNullDevice(benchmark::State& state)
{
    MapFrame(state, false);
}
BENCHMARK(BM_CampaignSelectMapNullDevice)->Unit(benchmark::kMicrosecond);

void BM_CampaignSelectMapOpenGl(benchmark::State& state)
{
    MapFrame(state, true);
}
BENCHMARK(BM_CampaignSelectMapOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
