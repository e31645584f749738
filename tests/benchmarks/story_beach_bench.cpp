// A summer story's frame at 1280 x 720 on the OpenGL device (llvmpipe under Xvfb): step 3 of
// 1600, the animated beach in the band with the scene's bars and speech boxes (no portraits),
// built from the kit's table and pictures; beside it
// the device's raw fill floor (cleared, filled across, presented) to compare with.
#include <benchmark/benchmark.h>

#include "campaign/beach_background.h"
#include "campaign/scenario_dispatch.h"
#include "campaign/story_scene.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "shell/base/frame_globals.h"
#include "tests/benchmarks/bench_devices.h"

namespace {

void BM_BeachStoryFrameOpenGl(benchmark::State& state)
{
    benchdevice::SMenuDevice device(1280, 720);
    if (!device.ok) {
        state.SkipWithError("no device");
        return;
    }
    g_FrameDeltaMs = 16.0f;
    Story_BuildScenarioScript(1600);
    if (g_StorySteps.size() < 4) {
        state.SkipWithError("no script for 1600");
        return;
    }
    SStoryScene& s = g_StoryScene;
    s.state = STORY_STATE_RUNNING;
    s.nextStep = 4;
    s.speaker = g_StorySteps[3].speakerSlot;
    s.shown[0] = s.shown[1] = 1;
    for (auto _ : state)
        Story_DrawStoryScene();
    state.counters["layers"] = double(g_BeachBackground.Layers().size());
    Game_ClearStoryScene();
    g_StorySteps.clear();
    g_StoryScene = SStoryScene();
}
BENCHMARK(BM_BeachStoryFrameOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RawFillFloorOpenGl(benchmark::State& state)
{
    QZAFileOp files;
    SWindowHandle* window = nullptr;
    g_WindowActive = 1;
    if (!benchdevice::StartDevice(true, 1280, 720, window)) {
        state.SkipWithError("no device");
        return;
    }
    for (auto _ : state) {
        if (Eng_BeginScene()) {
            Eng_ClearColor(0xFFDD9955u);
            Eng_Begin2DDraw(BLEND_ALPHA);
            Eng_FillRect(0, 0, 1280, 720, 0x80FFFFFFu);
            Eng_End2DDraw();
            Eng_EndScene();
        }
        Eng_Present();
    }
    benchdevice::StopDevice(files, window);
}
BENCHMARK(BM_RawFillFloorOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
