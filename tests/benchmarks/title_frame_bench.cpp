// One frame of the title's menu on the OpenGL device (llvmpipe under Xvfb in CI) with the kit's
// pictures: the bubble backdrop (H x 100 / 600 bubbles: 120 at 1280 x 720, 180 at 1920 x 1080),
// the logo, the four strips, the bars, the corner badge, the 540-flake menu snowfall and the
// pointer, with the bubbles' and the snowfall's update. The time per frame is wall time; the CPU
// column is the main thread's.
//
// - BM_TitleFrame: on the OpenGL device, at 1280 x 720 and 1920 x 1080.
// - BM_TitleFrameNull: the same frame on the null device at 1280 x 720: the game's own main-thread
//   CPU per frame (the CPU column), the updates and the draw calls without the rasteriser.
// - BM_TitleReplayedFrame: the frame at 1280 x 720 on the OpenGL device beside glretrace's replay
//   of its own OpenGL calls, round by round (VESK_BENCH_REPLAY_ROUNDS, 3): the benchmark runs
//   itself again under apitrace (VESK_BENCH_RECORD=1) to record the frame, then each round times
//   30 of the game's frames and the replay (tests/benchmarks/frame_replay.h), and prints both and
//   their ratio ("x_replay"). Its frames all draw the same picture: the bubbles, the snowfall and
//   the random generator are put back before each. Skipped without apitrace and glretrace.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "tests/benchmarks/bench_devices.h"
#include "tests/benchmarks/frame_replay.h"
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

constexpr int kReplayWidth = 1280, kReplayHeight = 720;

struct STitleDevice : benchdevice::SMenuDevice {
    STitleDevice(benchdevice::EDevice device, int w, int h) : SMenuDevice(device, w, h)
    {
        if (!ok)
            return;
        // A snowfall that has been falling a while, the same in every run (the recording's too).
        g_Random.Seed(7);
        Menu_InitSnowfall(g_Snowfall, 2.0f, 1.0f, 8);
        for (int i = 0; i < 2000; ++i)
            Menu_UpdateSnowfall(g_Snowfall);
        // The same bubbles in every run: their places from the game's generator, their spheres
        // from the plain one.
        g_Random.Seed(11);
        std::srand(11);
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

// One title frame: the bubbles' and the snowfall's update, the draw and the present.
void TitleFrame()
{
    Menu_UpdateTitleBubbles();
    Menu_UpdateSnowfall(g_Snowfall);
    if (!Menu_BeginSceneFrame(0xFF55DD99u))
        return;
    Menu_DrawSnowfallBack(g_Snowfall, 60.0f, g_ResolutionHeight);
    Menu_DrawTitlePicture();
    Menu_DrawSnowfallFront(g_Snowfall, 60.0f, g_ResolutionHeight);
    Menu_EndSceneFrame();
    ++g_Title.introTimer;
}

void TitleFrames(benchmark::State& state, benchdevice::EDevice kind)
{
    STitleDevice device(kind, int(state.range(0)), int(state.range(1)));
    if (!device.ok) {
        state.SkipWithError(kind == benchdevice::EDevice::OpenGl ? "no OpenGL device" : "no null device");
        return;
    }
    for (auto _ : state)
        TitleFrame();
    state.counters["bubbles"] = double(g_TitleBubbleList.size());
}

void BM_TitleFrame(benchmark::State& state)
{
    TitleFrames(state, benchdevice::EDevice::OpenGl);
}

void BM_TitleFrameNull(benchmark::State& state)
{
    TitleFrames(state, benchdevice::EDevice::Null);
}

// The replayed frame's device, kept from round to round, and the title's moving parts as its
// frames start from them: every frame of the replay benchmark and of its recording puts them back
// first (as the board's frames put their particles back), so that each draws the same picture, the
// one the replay loops, with one update of the bubbles and the snowfall.
struct SReplayFrame {
    STitleDevice device{benchdevice::EDevice::OpenGl, kReplayWidth, kReplayHeight};
    std::vector<STitleBubble> bubbles = g_TitleBubbleList;
    SSnowfall snowfall = g_Snowfall;
    SMersenneTwister random = g_Random;
    int32_t introTimer = g_Title.introTimer;
};
std::unique_ptr<SReplayFrame> s_Replay;

void ReplayFrame()
{
    g_TitleBubbleList = s_Replay->bubbles;
    g_Snowfall = s_Replay->snowfall;
    g_Random = s_Replay->random;
    g_Title.introTimer = s_Replay->introTimer;
    TitleFrame();
}

// The device once, then two frames outside the timing (the first draw decodes the title's
// pictures).
bool StartReplayFrames()
{
    if (!s_Replay)
        s_Replay = std::make_unique<SReplayFrame>();
    if (!s_Replay->device.ok)
        return false;
    for (int f = 0; f < 2; ++f)
        ReplayFrame();
    return true;
}

// The game's title frame beside the replay of its own OpenGL calls, alternated round by round.
void BM_TitleReplayedFrame(benchmark::State& state)
{
    benchreplay::ReplayRounds(state, testsupport::BuildDir() + "/scratch/bench_title_frame", "TitleFrame",
                              {"VESK_BENCH_RECORD=1", "VESK_BENCH_RECORD_FRAMES=3"}, StartReplayFrames, ReplayFrame);
    s_Replay.reset();
}

BENCHMARK(BM_TitleFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TitleFrameNull)->Args({kReplayWidth, kReplayHeight})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TitleReplayedFrame)
    ->Iterations(benchreplay::RoundCount())
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (benchreplay::RecordRequest())
        return benchreplay::RecordFramesAndLeave(StartReplayFrames(), ReplayFrame);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
