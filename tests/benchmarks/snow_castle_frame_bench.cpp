// A castle round's build frame at 1280 x 720: the whole-screen scene (sky, snow field, footprints,
// flakes), a castle of 150 pieces in the plot, the fence, the table with the tray of six and a
// held piece, the portraits' snow and the clock (SnowCastleBuildFrame), against the raw fill of
// the frame's own draws (BuildFrameFloor). Each frame is the round's draw and the present (the
// round's update is the logic's, not timed here).
//
// - SnowCastleBuildFrame/0 on the null device: the main thread's CPU per frame. It also logs one
//   frame's draws for the floor.
// - BuildFrameFloor: the floor, the bare OpenGL program (its own window) filling every draw of
//   that frame (each piece's picture and its owner-coloured overlay, turned; the scene's layers,
//   the flakes, the tray, the texts) as an upright, textured quad of the same pixel count, texture
//   size and blend mode; then the swap, as the frame benchmarks' raw fill floors are drawn.
// - SnowCastleBuildFrame/1 on the OpenGL device (llvmpipe under Xvfb): wall time per frame.
// SnowCastleBuildFrame/1 reports "x_fill", its wall time as a multiple of BuildFrameFloor's (the
// target is 2 at most).
#include <benchmark/benchmark.h>

#include <algorithm>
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
#include "platform/d3d9/d3d9_bare_quads.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/startup/layer_hooks.h"
#include "tests/benchmarks/busy_board.h"
#include "tests/benchmarks/draw_log_floor.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kPieces = 150;

struct SBench {
    bool window = false;
    benchboard::SBoardDevice device;
    bool ok = false;
    std::vector<SEffectParticle> particles;
    std::unique_ptr<CQZAGameEvent_SnowCastle> castle;
};
SBench* s_Bench = nullptr;
double s_FillMs = 0.0;
CBareQuadRenderer* s_Bare = nullptr;
benchfloor::SFloor s_Floor;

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
    Stop();
    if (s_Bare) {
        D3D9_DestroyBareQuadRenderer(s_Bare);
        s_Bare = nullptr;
    }
    s_Bench = new SBench;
    s_Bench->window = window;
    Game_InstallLayerHooks();
    if (!benchboard::StartBoardDevice(window, kWidth, kHeight, s_Bench->device))
        return false;
    s_Bench->ok = benchboard::SetUpBusyBoard(s_Bench->particles) && SetUpRound();
    return s_Bench->ok;
}

void Frame()
{
    ++g_UpdateCounter;
    ++g_FrameCounter;
    if (Eng_BeginScene()) {
        s_Bench->castle->Draw();
        Eng_EndScene();
    }
    Eng_Present();
}

// The raw fill floor: the build frame's own draws (SnowCastleBuildFrame/0 logs one), each a bare
// quad of as many pixels, with a picture of its texture's size and its blend mode, filled by the
// bare OpenGL program.
void BuildFrameFloor(benchmark::State& state)
{
    if (s_Floor.quads.empty()) {
        state.SkipWithError("no frame captured (run SnowCastleBuildFrame/0 first)");
        return;
    }
    Stop();
    if (!s_Bare)
        s_Bare = D3D9_CreateBareQuadRenderer(kWidth, kHeight, s_Floor.pictures.data(), s_Floor.pictures.size());
    if (!s_Bare) {
        state.SkipWithError("no OpenGL window");
        return;
    }
    for (int f = 0; f < 2; ++f) // outside the timing, as the round's frames have theirs
        D3D9_DrawBareQuadFrame(s_Bare, s_Floor.quads.data(), s_Floor.quads.size());
    benchboard::SFrameTimes times;
    if (!benchboard::TimeFrames(state, [] { D3D9_DrawBareQuadFrame(s_Bare, s_Floor.quads.data(), s_Floor.quads.size()); },
                                times))
        return;
    s_FillMs = times.wallMs;
    state.counters["quads/frame"] = double(s_Floor.quads.size());
    state.counters["screens_filled"] = s_Floor.pixelsFilled / double(kWidth * kHeight);
    D3D9_DestroyBareQuadRenderer(s_Bare);
    s_Bare = nullptr;
}

void SnowCastleBuildFrame(benchmark::State& state)
{
    const bool window = state.range(0) != 0;
    if (!Start(window)) {
        state.SkipWithError(window ? "no OpenGL device or data" : "no data");
        return;
    }
    for (int f = 0; f < 2; ++f)
        Frame();
    if (!window && !benchfloor::CaptureFloor(s_Floor, kWidth, kHeight, Frame)) {
        state.SkipWithError("the null device kept no draw log");
        return;
    }
    benchboard::SFrameTimes t;
    if (!benchboard::TimeFrames(state, [] { Frame(); }, t))
        return;
    if (window && s_FillMs > 0.0)
        state.counters["x_fill"] = t.wallMs / s_FillMs;
}

// The null device first (it logs the floor's draws), then the floor, then the window.
BENCHMARK(SnowCastleBuildFrame)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BuildFrameFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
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
