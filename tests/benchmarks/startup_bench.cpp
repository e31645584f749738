// The game's start-up on the kit's data, from starting the process to the first scene: with a
// window (the OpenGL device, llvmpipe under Xvfb in CI) and headless (null video). Reported per
// repetition as wall-clock time (process start until the log shows the first scene); as
// counters, the part the main loop's start-up takes by the game's own clock and the peak
// resident memory of the process at that moment. Every repetition starts in a program folder of
// its own made afresh (settings, save and log from nothing). The targets are under a second with
// a window; the memory is what the pictures take in the driver and little more.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

namespace {

// Peak resident memory of a process in MB (VmHWM), or -1.
double PeakResidentMb(pid_t pid)
{
    FILE* status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (!status)
        return -1.0;
    char line[256];
    double mb = -1.0;
    while (std::fgets(line, sizeof line, status)) {
        long kb = 0;
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1)
            mb = double(kb) / 1024.0;
    }
    std::fclose(status);
    return mb;
}

void StartupToFirstScene(benchmark::State& state, bool window)
{
    const std::string dir =
        testsupport::BuildDir() + (window ? "/scratch/bench_startup_window" : "/scratch/bench_startup");
    int run = 0;
    double mainLoopMs = 0.0, peakMb = 0.0;
    std::vector<std::string> args{"--audio=null"};
    if (!window)
        args.push_back("--video=null");
    for (auto _ : state) {
        SGameRun game;
        const std::string name = "run" + std::to_string(run++);
        // A fresh folder: nothing of an earlier repetition (its log above all) may be found.
        std::error_code error;
        std::filesystem::remove_all(dir + "/" + name, error);
        std::filesystem::remove(dir + "/" + name + ".log", error);
        const auto start = std::chrono::steady_clock::now();
        if (!StartGame(game, dir, name, args)) {
            state.SkipWithError("the game did not start");
            break;
        }
        const bool done =
            testsupport::WaitForFileText(game.logFile, "Start-up done, first scene 0", 30000);
        const auto end = std::chrono::steady_clock::now();
        const double peak = PeakResidentMb(game.process.Pid());
        game.process.Signal(SIGTERM);
        game.process.Wait(20000);
        if (!done) {
            state.SkipWithError("the start-up did not reach the first scene");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        int ms = 0;
        if (ReadStartupMilliseconds(testsupport::ReadTextFile(game.logFile), ms))
            mainLoopMs += ms;
        peakMb = std::max(peakMb, peak);
    }
    if (run > 0) {
        state.counters["main_loop_startup_ms"] = mainLoopMs / run;
        state.counters["peak_resident_mb"] = peakMb;
    }
}

void BM_StartupToFirstScene(benchmark::State& state)
{
    StartupToFirstScene(state, false);
}
void BM_StartupToFirstSceneWithWindow(benchmark::State& state)
{
    StartupToFirstScene(state, true);
}

} // namespace

BENCHMARK(BM_StartupToFirstScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StartupToFirstSceneWithWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK_MAIN();
