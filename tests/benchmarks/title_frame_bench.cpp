// One frame of the title's menu on the OpenGL device (llvmpipe under Xvfb in CI) with the kit's
// pictures: the bubble backdrop (H x 100 / 600 bubbles: 120 at 1280 x 720, 180 at 1920 x 1080),
// the logo, the four strips, the bars, the corner badge, the 540-flake menu snowfall and the
// pointer, with the bubbles' and the snowfall's update. The time per frame is wall time; the CPU
// column is the main thread's.
#include <benchmark/benchmark.h>

#include "tests/benchmarks/bench_devices.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/graphics/shader.h"
#include "engine/random.h"
#include "frontend/scene_frame.h"
#include "frontend/title_backdrop.h"
#include "frontend/title_scene.h"
#include "frontend/ui/menu_snowfall.h"
#include "frontend/ui/mouse_pointer.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "shell/screen_fade.h"

namespace {

struct STitleDevice : benchdevice::SMenuDevice {
    STitleDevice(int w, int h) : SMenuDevice(w, h)
    {
        if (!ok)
            return;
        for (int i = 0; i < 2000; ++i)
            Menu_UpdateSnowfall(g_Snowfall); // a snowfall that has been falling a while
        g_Random.Seed(11);
        Menu_InitTitleBubbles();
        g_ScreenFade = SFadeLayer();
        g_Title.state = TITLE_MENU;
        g_Title.menuTimer = 100;
        g_Title.hoveredStrip = 1;
        g_PointerX = w / 2;
        g_PointerY = h / 2;
    }
    ~STitleDevice() { g_TitleBubbleList.clear(); }
};

void BM_TitleFrame(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    STitleDevice device(w, h);
    if (!device.ok) {
        state.SkipWithError("no OpenGL device");
        return;
    }
    for (auto _ : state) {
        Menu_UpdateTitleBubbles();
        Menu_UpdateSnowfall(g_Snowfall);
        if (!Menu_BeginSceneFrame(0xFF55DD99u))
            continue;
        Menu_DrawSnowfallBack(g_Snowfall, 60.0f, h);
        Menu_DrawTitlePicture();
        Menu_DrawSnowfallFront(g_Snowfall, 60.0f, h);
        Menu_EndSceneFrame();
        ++g_Title.introTimer;
    }
    state.counters["bubbles"] = double(g_TitleBubbleList.size());
}

BENCHMARK(BM_TitleFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
