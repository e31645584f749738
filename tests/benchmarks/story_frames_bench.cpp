// The story scene's and the ending's frames at 1280 x 720 on the OpenGL device (llvmpipe under
// Xvfb), from the kit's data: a line with three portraits over a field in the band, and stage
// 1006's 2048 x 1536 ending picture over its roll; beside them the device's raw fill floor
// (cleared, filled across N times, presented) to compare with.
#include <benchmark/benchmark.h>

#include "campaign/ending_scene.h"
#include "campaign/scenario_dispatch.h"
#include "campaign/story_scene.h"
#include "database/outfits.h"
#include "database/unit_def.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "shell/base/frame_globals.h"
#include "shell/game_globals.h"
#include "shell/screen_fade.h"
#include "shell/texture_registry.h"
#include "tests/benchmarks/bench_devices.h"
#include "tests/campaign/story_field_list.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

void BM_StoryLineFrameOpenGl(benchmark::State& state)
{
    benchdevice::SMenuDevice device(kWidth, kHeight, {{"face.pak", "face/"}, {"units.pak", "units/"}});
    if (!device.ok) {
        state.SkipWithError("no device");
        return;
    }
    Db_BuildOutfitTables();
    Db_BuildUnitTable();
    storyfields::Load();
    g_FrameDeltaMs = 16.0f;
    g_CampaignStageField = 1;
    g_CampaignFlowState = 0;
    SStoryStep step;
    const int32_t units[3] = {103, 107, 105};
    for (int k = 0; k < 3; ++k) {
        step.portraitId[k] = units[k];
        step.expression[k] = k;
        step.slotFrame[k] = 1;
    }
    step.speakerSlot = 1;
    step.line.text = "The road bends here, and the river with it.";
    g_StoryScenarioId = 100;
    g_StorySteps = {step};
    Story_PrepareStoryScene();
    SStoryScene& s = g_StoryScene;
    s.thirdSlot = 1;
    Story_AdvanceDialogueStep();
    s.state = STORY_STATE_RUNNING;
    for (float& t : s.transition)
        t = 1.0f;
    g_ScreenFade = SFadeLayer();
    for (auto _ : state)
        Story_DrawStoryScene();
    state.counters["portraits"] = double(s.portraits.size());
    state.counters["field"] = s.fieldUsable ? 1.0 : 0.0;
    for (auto& [unit, set] : s.portraits)
        Db_ReleaseUnitGraphics(set);
    if (s.camera)
        s.camera->Release();
    g_StoryScene = SStoryScene();
    g_StorySteps.clear();
    storyfields::Release();
}
BENCHMARK(BM_StoryLineFrameOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EndingPictureFrameOpenGl(benchmark::State& state)
{
    benchdevice::SMenuDevice device(kWidth, kHeight, {{"ending.pak", "ending"}});
    if (!device.ok) {
        state.SkipWithError("no device");
        return;
    }
    g_CampaignStageId = 1006;
    g_EndingRoll = CTexture::LoadFromArchive(STextureLoadOptions(g_EndingRollPath));
    Story_EnterEnding();
    if (!g_Ending.picture) {
        state.SkipWithError("no ending picture");
        return;
    }
    g_ScreenFade = SFadeLayer();
    g_Ending.bubbles.clear();
    g_Ending.counter = 900;
    for (auto _ : state)
        Story_DrawEnding();
    g_Ending.picture->Release();
    g_Ending = SEnding();
    if (g_EndingRoll)
        g_EndingRoll->Release();
    g_EndingRoll = nullptr;
    g_CampaignStageId = 0;
}
BENCHMARK(BM_EndingPictureFrameOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RawFillFloorOpenGl(benchmark::State& state)
{
    QZAFileOp files;
    SWindowHandle* window = nullptr;
    g_WindowActive = 1;
    if (!benchdevice::StartDevice(true, kWidth, kHeight, window)) {
        state.SkipWithError("no device");
        return;
    }
    for (auto _ : state) {
        if (Eng_BeginScene()) {
            Eng_ClearColor(0xFFDD9955u);
            Eng_Begin2DDraw(BLEND_ALPHA);
            for (int64_t i = 0; i < state.range(0); ++i)
                Eng_FillRect(0, 0, kWidth, kHeight, 0x80FFFFFFu);
            Eng_End2DDraw();
            Eng_EndScene();
        }
        Eng_Present();
    }
    benchdevice::StopDevice(files, window);
}
// The clear and N blended fills of the whole screen: N = 1 the bare floor, 4 about the story
// frame's pixels, 5 the ending's (see docs/campaign.md).
BENCHMARK(BM_RawFillFloorOpenGl)->Arg(1)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
