// What a snow-castle match's set-up costs more than a standard one's, at 1280 x 720: the part of
// the set-up only that mode has, the Christmas-2018 graphics (the 254 piece pictures, the castle
// screen's pictures and the counters) and the castle event (its texts laid out). The rest of a
// match's set-up is the same in both modes. Each iteration loads them and (outside the timing)
// releases them again.
//
// - SnowCastleSetUp/0 on the null device (the files read and decoded, the main thread's CPU).
// - SnowCastleSetUp/1 on the OpenGL device (llvmpipe under Xvfb): the uploads as well.
// Five repetitions each; read the median. Counters: "heap_MB_held", the heap the load holds
// (malloc's bytes in use after it, less before it; llvmpipe's textures live on the heap too), and
// "heap_MB_peak", the most in use above that start at the load's two steps (after the graphics,
// after the event; a file's buffers freed inside a step are not seen). The targets: 150 ms and
// 64 MB at most.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <memory>

#include "ingame_events/snow_castle_event.h"
#include "ingame_events/snow_castle_graphics.h"
#include "ingame_events/xmas2018_graphics.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "shell/startup/layer_hooks.h"
#include "tests/benchmarks/busy_board.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

double HeapInUseMb()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

void SnowCastleSetUp(benchmark::State& state)
{
    const bool window = state.range(0) != 0;
    Game_InstallLayerHooks();
    benchboard::SBoardDevice device;
    if (!benchboard::StartBoardDevice(window, kWidth, kHeight, device)) {
        benchboard::StopBoardDevice(device);
        state.SkipWithError(window ? "no OpenGL device or data" : "no data");
        return;
    }
    g_GameMode = GameModeSnowCastle;
    double held = 0.0, peak = 0.0;
    int64_t runs = 0;
    bool loaded = true;
    for (auto _ : state) {
        const double before = HeapInUseMb();
        Evt_LoadXmas2018Graphics();
        const double afterGraphics = HeapInUseMb();
        std::unique_ptr<CQZAGameEvent_SnowCastle> castle = Evt_MakeSnowCastle();
        const double after = HeapInUseMb();
        state.PauseTiming();
        loaded = loaded && SnowCastle_GetScreenTexture(CastleSky) != nullptr &&
                 SnowCastle_GetPieceTexture(14, 0, false) != nullptr;
        held += after - before;
        peak = std::max(peak, std::max(afterGraphics, after) - before);
        ++runs;
        castle.reset();
        Evt_ReleaseXmas2018Graphics();
        state.ResumeTiming();
    }
    g_GameMode = GameModeStandard;
    benchboard::StopBoardDevice(device);
    if (!loaded) {
        state.SkipWithError("the castle pictures did not load");
        return;
    }
    if (runs > 0) {
        state.counters["heap_MB_held"] = held / double(runs);
        state.counters["heap_MB_peak"] = peak;
    }
}

BENCHMARK(SnowCastleSetUp)->Arg(0)->Arg(1)->Repetitions(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
