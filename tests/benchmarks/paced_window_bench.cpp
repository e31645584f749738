// A paced window's frame rate: the game with a window (on the display, or Xvfb under ctest) left
// at its title for VESK_BENCH_PACED_SECONDS seconds (10 by default), then closed; the frames it
// paced over its frame loop's time, as the engine logs them at exit (from the first paced frame to
// the last: the start-up and the shutdown are not frame time). The
// same without a window (`--video=null`) times the pacing alone, without the draw and the present.
//
// Goal: 60 +- 0.5 frames a second over 10 seconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

namespace {

void PacedRun(benchmark::State& state, bool window)
{
    const char* value = std::getenv("VESK_BENCH_PACED_SECONDS");
    const int seconds = value && *value ? std::max(1, std::atoi(value)) : 10;
    const std::string dir = testsupport::BuildDir() + (window ? "/scratch/bench_paced_window" : "/scratch/bench_paced_headless");
    std::vector<std::string> args{"--audio=null"};
    if (!window)
        args.push_back("--video=null");
    int run = 0;
    double frames = 0, ms = 0, over = 0, late = 0, longest = 0;
    for (auto _ : state) {
        SGameRun game;
        const std::string name = "run" + std::to_string(run++);
        std::error_code error;
        std::filesystem::remove_all(dir + "/" + name, error);
        std::filesystem::remove(dir + "/" + name + ".log", error);
        // Every frame drawn, as a player's copy does (the suite's copies draw one of three).
        if (!StartGame(game, dir, name, args, {"VESK_DRAW_EVERY=1"}) ||
            !testsupport::WaitForFileText(game.logFile, "Start-up done", 60000)) {
            state.SkipWithError("the game did not start");
            return;
        }
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        game.process.Signal(SIGTERM);
        // The frame loop's own line: the periods from its first paced frame to its last, so that
        // neither the start-up nor the shutdown after the signal counts as frame time.
        int periods = 0;
        double m = 0;
        const std::string log = game.process.Wait(30000) ? testsupport::ReadTextFile(game.logFile) : "";
        const size_t at = log.rfind("Frame loop : ");
        if (at == std::string::npos || std::sscanf(log.c_str() + at, "Frame loop : %d periods in %lf ms", &periods, &m) != 2 ||
            m <= 0) {
            state.SkipWithError("no frame loop line in the log");
            return;
        }
        // Where the time went: frames whose work ran past the period, waits that woke late.
        int overPeriod = 0, lateWakeUps = 0;
        double longestMs = 0;
        if (std::sscanf(log.c_str() + at,
                        "Frame loop : %*d periods in %*f ms (%d frames over the period, %d late "
                        "wake-ups, longest %lf ms)",
                        &overPeriod, &lateWakeUps, &longestMs) == 3) {
            over += overPeriod;
            late += lateWakeUps;
            longest = std::max(longest, longestMs);
        }
        frames += periods;
        ms += m;
        state.SetIterationTime(m / 1000.0);
    }
    if (ms > 0) {
        state.counters["frames_per_s"] = frames * 1000.0 / ms;
        state.counters["frames"] = frames / run;
        state.counters["over_period"] = over / run;
        state.counters["late_wake_ups"] = late / run;
        state.counters["longest_ms"] = longest;
    }
}

void BM_PacedWindow(benchmark::State& state)
{
    PacedRun(state, true);
}
void BM_PacedHeadless(benchmark::State& state)
{
    PacedRun(state, false);
}

} // namespace

BENCHMARK(BM_PacedWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PacedHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
