// The seeded match of four auto-play seats shown in a window for a fixed time (llvmpipe under Xvfb
// in CI): frames a second and the longest frame, with the main thread's CPU per frame beside them.
// The game paces its frames at 60 a second and runs one logic update a frame (the match run's
// simulated clock), so 60 frames a second is the ceiling.
//
// The game starts in this process as it does in its own, from a program folder of its own under
// build/scratch/ (see RunFromOwnProgramFolder). VESK_BENCH_SECONDS sets the time shown (5 s by
// default); VESK_BENCH_VIDEO=null runs it on the null device (no window: the game's own part).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "shell/scene_table.h"
#include "tests/benchmarks/in_process_game.h"
#include "tests/support/game_process.h"

namespace {

bool s_Started = false;

double Seconds()
{
    const char* s = std::getenv("VESK_BENCH_SECONDS");
    const double v = s ? std::atof(s) : 0.0;
    return v > 0.0 ? v : 5.0;
}

void BM_MatchRunInAWindow(benchmark::State& state)
{
    if (!s_Started) {
        state.SkipWithError("the game did not start");
        return;
    }
    using Clock = std::chrono::steady_clock;
    // The match's set-up and first frames are not counted.
    for (int i = 0; i < 30 && g_Game.sceneId == SCENE_MATCH; ++i) {
        benchgame::RunFrame();
    }
    int64_t frames = 0;
    double longestMs = 0.0, cpuMs = 0.0, wallS = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const Clock::time_point end =
            start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Seconds()));
        Clock::time_point last = start;
        while (last < end && !g_QuitRequested) {
            const double cpu = benchgame::ThreadCpuMs();
            benchgame::RunFrame();
            cpuMs += benchgame::ThreadCpuMs() - cpu;
            const Clock::time_point now = Clock::now();
            longestMs = std::max(longestMs, std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
            ++frames;
        }
        wallS += std::chrono::duration<double>(last - start).count();
    }
    if (frames == 0 || wallS <= 0.0)
        return;
    state.counters["frames_per_second"] = double(frames) / wallS;
    state.counters["longest_frame_ms"] = longestMs;
    state.counters["main_thread_cpu_ms/frame"] = cpuMs / double(frames);
    state.counters["frames"] = double(frames);
}

BENCHMARK(BM_MatchRunInAWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (!RunFromOwnProgramFolder("bench_match_run", argv))
        return 1;
    benchmark::Initialize(&argc, argv);
    s_Started = benchgame::Start({"vesk", "--audio=null", "--seed=7", "--field=0", "--seats=auto,auto,auto,auto",
                                  "--updates=10000000"});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (s_Started)
        Game_EndMainLoop();
    Eng_Shutdown();
    return 0;
}
