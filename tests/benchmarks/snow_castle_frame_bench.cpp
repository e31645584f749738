// A castle round's build frame at 1280 x 720: the whole-screen scene (sky, snow field, footprints,
// flakes), a castle of 150 pieces in the plot, the fence, the table with the tray of six and a
// held piece, the portraits' snow and the clock (SnowCastleBuildFrame), against the raw fill of
// the frame's large layers (ScreenFill). Each frame is the round's draw and the present (the
// round's update is the logic's, not timed here).
//
// - SnowCastleBuildFrame/0 on the null device: the main thread's CPU per frame.
// - ScreenFill: the floor, the bare OpenGL program (its own window) filling the boxes of the
//   frame's large layers as textured, alpha-blended quads with pictures of their sizes: the sky
//   over the whole screen, the snow field over the lower half and more, the fenced plot and the
//   table; then the swap, as the frame benchmarks' raw fill floors are drawn.
// - SnowCastleBuildFrame/1 on the OpenGL device (llvmpipe under Xvfb): wall time per frame.
// SnowCastleBuildFrame/1 reports "x_fill", its wall time as a multiple of ScreenFill's (the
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

// A picture of the size for the floor: a soft checker with alpha, so the blend reads it.
std::vector<uint8_t> FloorPicture(int w, int h)
{
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = p[1] = p[2] = ((x / 8 + y / 8) & 1) ? 220 : 160;
            p[3] = uint8_t(128 + (x * 127) / std::max(1, w - 1));
        }
    return rgba;
}

// The raw fill floor: the frame's large layers (their screen boxes as the round draws them at
// this size, their pictures' sizes, alpha blending) filled by the bare OpenGL program.
void ScreenFill(benchmark::State& state)
{
    Stop();
    const float s = SnowCastle_UiScale(kWidth, kHeight);
    auto t = [s](float v) { return float(int(v * s)); };
    const float w = float(kWidth), h = float(kHeight), mid = w / 2.0f;
    struct SLayer {
        int pw, ph;
        float x0, y0, x1, y1;
    };
    const SLayer layers[] = {
        {256, 512, 0.0f, 0.0f, w, h},                                         // the sky
        {1024, 512, 0.0f, h / 2.0f - t(32), w, h},                            // the snow field
        {524, 528, mid - t(240), t(24), mid + t(240), t(24) + t(480)},       // the fenced plot
        {512, 128, mid - t(256), t(512), mid + t(256), h},                    // the table
    };
    std::vector<std::vector<uint8_t>> pixels;
    std::vector<SBarePicture> pictures;
    std::vector<SBareQuad> quads;
    for (const SLayer& l : layers) {
        pixels.push_back(FloorPicture(l.pw, l.ph));
        quads.push_back({int(quads.size()), BLEND_ALPHA, l.x0, l.y0, l.x1, l.y1, 0.0f, 0.0f, 1.0f, 1.0f, 0xFFFFFFFFu});
    }
    for (size_t i = 0; i < pixels.size(); ++i)
        pictures.push_back({layers[i].pw, layers[i].ph, pixels[i].data()});
    if (!s_Bare)
        s_Bare = D3D9_CreateBareQuadRenderer(kWidth, kHeight, pictures.data(), pictures.size());
    if (!s_Bare) {
        state.SkipWithError("no OpenGL window");
        return;
    }
    for (int f = 0; f < 2; ++f) // outside the timing, as the round's frames have theirs
        D3D9_DrawBareQuadFrame(s_Bare, quads.data(), quads.size());
    benchboard::SFrameTimes times;
    if (!benchboard::TimeFrames(state, [&] { D3D9_DrawBareQuadFrame(s_Bare, quads.data(), quads.size()); }, times))
        return;
    s_FillMs = times.wallMs;
    double pixelsFilled = 0.0;
    for (const SBareQuad& q : quads)
        pixelsFilled += double(q.x1 - q.x0) * double(q.y1 - q.y0);
    state.counters["screens_filled"] = pixelsFilled / double(kWidth * kHeight);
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
    benchboard::SFrameTimes t;
    if (!benchboard::TimeFrames(state, [] { Frame(); }, t))
        return;
    if (window && s_FillMs > 0.0)
        state.counters["x_fill"] = t.wallMs / s_FillMs;
}

// The null device first, then the floor, then the window.
BENCHMARK(SnowCastleBuildFrame)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ScreenFill)->Unit(benchmark::kMillisecond)->UseRealTime();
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
