// The game's start-up on the kit's data, headless (null video and audio): from starting the
// process to the first scene. Reported per iteration as wall-clock time (process start until the
// log shows the first scene) and, as counters, the part of it that the main loop's start-up takes
// by the game's own clock. The target is under a second on a developer's machine.
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>

#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

namespace {

void BM_StartupToFirstScene(benchmark::State& state)
{
    const std::string dir = testsupport::BuildDir() + "/scratch/bench_startup";
    int run = 0;
    double mainLoopMs = 0.0;
    for (auto _ : state) {
        SGameRun game;
        const std::string name = "run" + std::to_string(run++);
        const auto start = std::chrono::steady_clock::now();
        if (!StartGame(game, dir, name, {"--video=null", "--audio=null"})) {
            state.SkipWithError("the game did not start");
            break;
        }
        const bool done =
            testsupport::WaitForFileText(game.logFile, "Start-up done, first scene 0", 30000);
        const auto end = std::chrono::steady_clock::now();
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
    }
    if (run > 0)
        state.counters["main_loop_startup_ms"] = mainLoopMs / run;
}

} // namespace

BENCHMARK(BM_StartupToFirstScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
