// The seeded match of four auto-play seats shown in a window (llvmpipe under Xvfb in CI): frames a
// second and the longest frame, with the main thread's CPU per frame beside them, and the
// process's peak resident memory (VmHWM) after start-up and at the end. The game paces its frames
// at 60 a second and runs one logic update a frame (the match run's simulated clock), so 60 frames
// a second is the ceiling.
//
// The game starts in this process as it does in its own, from a program folder of its own under
// build/scratch/ (see RunFromOwnProgramFolder). VESK_BENCH_SECONDS sets the time shown (5 s by
// default); VESK_BENCH_SECONDS=0 shows the whole match, from its start to its winner's sequence
// and the switch to the results. VESK_BENCH_SEED and VESK_BENCH_FIELD choose the match (7 and 0
// by default); VESK_BENCH_SPEED=N fast-forwards it as the run's --speed does (N updates a frame
// but for the first battle and the winner's sequence: a whole match in a few minutes, for its
// memory); VESK_BENCH_VIDEO=null runs it on the null device (no window: the game's own part).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/graphics/texture_deferred.h"
#include "match/state/match_state.h"
#include "shell/scene_switch.h"
#include "tests/benchmarks/in_process_game.h"
#include "tests/support/game_process.h"

namespace {

bool s_Started = false;
double s_PeakAfterStartMb = 0.0;

double Seconds()
{
    const char* s = std::getenv("VESK_BENCH_SECONDS");
    const double v = s ? std::atof(s) : 5.0;
    return v >= 0.0 ? v : 5.0;
}

std::string EnvOr(const char* name, const char* fallback)
{
    const char* s = std::getenv(name);
    return s && *s ? s : fallback;
}

void BM_MatchRunInAWindow(benchmark::State& state)
{
    if (!s_Started) {
        state.SkipWithError("the game did not start");
        return;
    }
    using Clock = std::chrono::steady_clock;
    const double seconds = Seconds();
    const bool whole = seconds == 0.0;
    // The match's set-up and first frames are not counted, but for a whole match.
    for (int i = 0; !whole && i < 30 && g_Game.sceneId == SCENE_MATCH; ++i) {
        benchgame::RunFrame();
    }
    int64_t frames = 0;
    double longestMs = 0.0, cpuMs = 0.0, wallS = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const Clock::time_point end =
            start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        Clock::time_point last = start;
        while ((whole || last < end) && !g_QuitRequested && g_Game.sceneId == SCENE_MATCH) {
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
    state.counters["chapters"] = double(g_ChapterCounter);
    state.counters["left_for_results"] = g_Game.sceneId != SCENE_MATCH ? 1.0 : 0.0;
    state.counters["peak_resident_MB_after_startup"] = s_PeakAfterStartMb;
    state.counters["peak_resident_MB"] = benchgame::StatusMegabytes("VmHWM");
    state.counters["resident_MB_at_end"] = benchgame::StatusMegabytes("VmRSS");
    // The pictures decoded on first use: their pixels now and at most.
    const STexturePixelStats pictures = Eng_GetTexturePixelStats();
    state.counters["picture_pixels_MB_at_end"] = double(pictures.pixelBytes) / 1048576.0;
    state.counters["picture_pixels_MB_peak"] = double(pictures.peakPixelBytes) / 1048576.0;
}

BENCHMARK(BM_MatchRunInAWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (!RunFromOwnProgramFolder("bench_match_run", argv))
        return 1;
    benchmark::Initialize(&argc, argv);
    const std::string seed = "--seed=" + EnvOr("VESK_BENCH_SEED", "7");
    const std::string field = "--field=" + EnvOr("VESK_BENCH_FIELD", "0");
    // Without a limit the run is one whole match: it leaves for the results after its winner.
    const std::string speed = "--speed=" + EnvOr("VESK_BENCH_SPEED", "1");
    std::vector<const char*> args = {"vesk", "--audio=null", seed.c_str(), field.c_str(), "--seats=auto,auto,auto,auto",
                                     speed.c_str()};
    if (Seconds() > 0.0)
        args.push_back("--updates=10000000");
    s_Started = benchgame::Start(args);
    s_PeakAfterStartMb = benchgame::StatusMegabytes("VmHWM");
    return benchgame::RunBenchmarksAndStop(s_Started);
}
