// A castle round's build frame at 1280 x 720: the whole-screen scene (sky, snow field, footprints,
// flakes), a castle of 150 pieces in the plot, the fence, the table with the tray of six and a
// held piece, the portraits' snow and the clock (SnowCastleBuildFrame), against the raw fill of
// the screen (ScreenFill: the sky picture over the whole screen, twice, and the present). Each
// frame is the round's draw and the present (the round's update is the logic's, not timed here).
//
// - /0 on the null device: the main thread's CPU per frame.
// - /1 on the OpenGL device (llvmpipe under Xvfb): wall time per frame.
// SnowCastleBuildFrame reports "x_fill", its time as a multiple of ScreenFill's on the same device
// (the target is 2 at most).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "ingame_events/snow_castle_event.h"
#include "ingame_events/snow_castle_graphics.h"
#include "ingame_events/xmas2018_graphics.h"
#include "match/effect_particles.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_resources.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/startup/layer_hooks.h"
#include "tests/benchmarks/busy_board.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kPieces = 150;

struct SBench {
    bool window = false;
    benchboard::SBoardDevice device;
    bool ok = false;
    std::vector<SEffectParticle> particles;
    std::unique_ptr<CQZAGameEvent_SnowCastle> castle;
    double fillMs[2] = {0.0, 0.0};
};
SBench* s_Bench = nullptr;

void Stop()
{
    if (!s_Bench)
        return;
    s_Bench->castle.reset();
    Evt_ReleaseXmas2018Graphics();
    benchboard::StopBoardDevice(s_Bench->device);
    delete s_Bench;
    s_Bench = nullptr;
}

// Round 1 in its build stage with the person's tray, a held piece and 150 pieces in the plot.
bool SetUpRound()
{
    g_GameMode = GameModeSnowCastle;
    Evt_LoadXmas2018Graphics();
    if (g_Players.size() < 4 || !SnowCastle_GetScreenTexture(CastleSky))
        return false;
    g_IsMatchHost = 1;
    g_LocalPlayer = 0;
    g_Players[0].controllerKind = 1;
    for (int i = 0; i < 4; ++i)
        Match_SetSnowCount(i, i == 0 ? 500 : 0, true);
    g_FrameDeltaMs = 16.0f;
    s_Bench->castle = Evt_MakeSnowCastle();
    CQZAGameEvent_SnowCastle& c = *s_Bench->castle;
    c.StartRound();
    for (int n = 0; n < 4000 && c.Stage() < 2; ++n)
        c.Tick();
    if (c.Stage() != 2)
        return false;
    const SCastleBuildArea& a = g_CastleBuildArea;
    for (int n = 0; n < kPieces; ++n) {
        auto piece = std::make_unique<CSnowCastlePiece>(n);
        piece->owner = n % 4;
        piece->SetType(n % 2 ? n % 60 : 66 + n % 43);
        piece->SetRotation(n % 8);
        piece->SetPosition(a.left + (n * 37) % (a.right - a.left), a.top + (n * 53) % (a.bottom - a.top));
        piece->Settle();
        c.AddPiece(1, std::move(piece));
    }
    c.SortCastle(1);
    return true;
}

bool Start(bool window)
{
    if (s_Bench && s_Bench->window == window)
        return s_Bench->ok;
    double fill[2] = {0.0, 0.0};
    if (s_Bench) {
        fill[0] = s_Bench->fillMs[0];
        fill[1] = s_Bench->fillMs[1];
    }
    Stop();
    s_Bench = new SBench;
    s_Bench->fillMs[0] = fill[0];
    s_Bench->fillMs[1] = fill[1];
    s_Bench->window = window;
    Game_InstallLayerHooks();
    if (!benchboard::StartBoardDevice(window, kWidth, kHeight, s_Bench->device))
        return false;
    s_Bench->ok = benchboard::SetUpBusyBoard(s_Bench->particles) && SetUpRound();
    return s_Bench->ok;
}

void Frame(bool castle)
{
    ++g_UpdateCounter;
    ++g_FrameCounter;
    if (Eng_BeginScene()) {
        if (castle) {
            s_Bench->castle->Draw();
        } else if (CTexture* sky = SnowCastle_GetScreenTexture(CastleSky)) {
            for (int n = 0; n < 2; ++n)
                sky->DrawRect(0, 0, kWidth, kHeight, 0.0f, 0, 0, 255, 511, 0xFFFFFFFFu, 1);
        }
        Eng_EndScene();
    }
    Eng_Present();
}

void Run(benchmark::State& state, bool castle)
{
    const bool window = state.range(0) != 0;
    if (!Start(window)) {
        state.SkipWithError(window ? "no OpenGL device or data" : "no data");
        return;
    }
    for (int f = 0; f < 2; ++f)
        Frame(castle);
    benchboard::SFrameTimes t;
    if (!benchboard::TimeFrames(state, [castle] { Frame(castle); }, t))
        return;
    const double perFrame = window ? t.wallMs : t.cpuMs;
    if (!castle)
        s_Bench->fillMs[window] = perFrame;
    else if (s_Bench->fillMs[window] > 0.0)
        state.counters["x_fill"] = perFrame / s_Bench->fillMs[window];
}

void ScreenFill(benchmark::State& state)
{
    Run(state, false);
}

void SnowCastleBuildFrame(benchmark::State& state)
{
    Run(state, true);
}

BENCHMARK(ScreenFill)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SnowCastleBuildFrame)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ScreenFill)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SnowCastleBuildFrame)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Stop();
    benchmark::Shutdown();
    return 0;
}
