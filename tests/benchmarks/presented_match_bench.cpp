// Whole matches of four computer players in the game's own match run without a window, with the
// presentation on: every frame of the match scene drawn on the null device (the board, units,
// effects, HUD and battle passes with their draw-time animation), one update a frame, unpaced.
// bench_cpu_match plays the match scene's updates alone, as a headless run does (no frame drawn).
//
// - BM_PresentedComputerMatch: the frames drawn on the null device.
// - BM_UndrawnComputerMatch: the same run with the draw skipped (as `--video=null` plays), for the
//   presentation's share.
// Each iteration runs 10,000 frames of the run (about two and a half chapters), one match after
// another (the next seed each time, on field VESK_BENCH_FIELD, 0 by default); the frames of the
// results between two matches are run but not counted. Counters: turns, chapters and updates a
// second of the match scene, the main thread's CPU per update and the process's peak resident
// memory. The run's own lines are kept off the report.
//
// The game starts in this process as it does in its own, from a program folder of its own under
// build/scratch/ (see RunFromOwnProgramFolder).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "database/unit_graphics.h"
#include "engine/graphics/texture_deferred.h"
#include "match/state/match_globals.h"
#include "platform/win32/headless.h"
#include "match/state/match_state.h"
#include "match/state/player_records.h"
#include "matchview/match_presentation.h"
#include "shell/scene_switch.h"
#include "tests/benchmarks/in_process_game.h"
#include "tests/support/game_process.h"

namespace {

bool s_Started = false;

// A match run set up without a window loads no figures and name plates (the room's part): the
// first match was, at start-up.
void LoadFigures()
{
    for (CInGamePlayer& p : g_Players) {
        if (!p.unitGraphics[0].loaded)
            Db_LoadUnitGraphics(p.unitGraphics[0], true, p.unitId, true, p.looks[0]);
        Game_MakePlayerNameText(p.nameText, p.encodedName, 1.0f);
    }
}

// Standard output goes to /dev/null while it lives (the run prints a line per chapter).
class CQuietOutput {
public:
    CQuietOutput()
    {
        std::fflush(stdout);
        m_Saved = dup(1);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, 1);
            close(null);
        }
    }
    ~CQuietOutput()
    {
        std::fflush(stdout);
        if (m_Saved >= 0) {
            dup2(m_Saved, 1);
            close(m_Saved);
        }
    }
    CQuietOutput(const CQuietOutput&) = delete;
    CQuietOutput& operator=(const CQuietOutput&) = delete;

private:
    int m_Saved = -1;
};

// Frames of the run an iteration: about two and a half chapters.
constexpr long kFramesPerIteration = 10000;

void ComputerMatches(benchmark::State& state, bool drawn)
{
    if (!s_Started) {
        state.SkipWithError("the game did not start");
        return;
    }
    // The draw runs unless the run is headless (the start-up was, on the null device); a drawn run
    // shows what the match asks for through matchview's presentation, as a shown game does, its
    // quads and texts built for the device (without a window they only count their triangles).
    Win32_SetHeadless(!drawn);
    Eng_SetUnseenPictures(!drawn);
    if (drawn)
        View_InstallMatchPresentation();
    else
        View_UninstallMatchPresentation();
    double turns = 0, chapters = 0, updates = 0, seconds = 0, cpuMs = 0;
    for (auto _ : state) {
        CQuietOutput quiet;
        const auto start = std::chrono::steady_clock::now();
        const double cpuBefore = benchgame::ThreadCpuMs();
        int32_t current = g_CurrentPlayer, chapter = g_ChapterCounter;
        for (long n = 0; n < kFramesPerIteration && !g_QuitRequested; ++n) {
            if (drawn && g_Game.sceneId == SCENE_MATCH && g_Game.sceneInit)
                LoadFigures();
            benchgame::RunFrame();
            if (g_Game.sceneId != SCENE_MATCH)
                continue;
            ++updates;
            if (g_CurrentPlayer >= 0 && g_CurrentPlayer != current)
                ++turns;
            current = g_CurrentPlayer;
            if (g_ChapterCounter > chapter)
                chapters += g_ChapterCounter - chapter;
            chapter = g_ChapterCounter;
        }
        cpuMs += benchgame::ThreadCpuMs() - cpuBefore;
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (seconds <= 0 || turns <= 0) {
        state.SkipWithError("no turn was played");
        return;
    }
    state.counters["turns_per_s"] = turns / seconds;
    state.counters["chapters_per_s"] = chapters / seconds;
    state.counters["updates_per_s"] = updates / seconds;
    state.counters["updates_per_turn"] = updates / turns;
    state.counters["main_thread_cpu_us/update"] = cpuMs * 1000.0 / updates;
    state.counters["peak_resident_MB"] = benchgame::StatusMegabytes("VmHWM");
}

void BM_PresentedComputerMatch(benchmark::State& state)
{
    ComputerMatches(state, true);
}
BENCHMARK(BM_PresentedComputerMatch)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UndrawnComputerMatch(benchmark::State& state)
{
    ComputerMatches(state, false);
}
BENCHMARK(BM_UndrawnComputerMatch)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (!RunFromOwnProgramFolder("bench_presented_match", argv))
        return 1;
    benchmark::Initialize(&argc, argv);
    const char* f = std::getenv("VESK_BENCH_FIELD");
    const std::string field = std::string("--field=") + (f && *f ? f : "0");
    // Headless at start-up: the null device, and the match run unpaced. Enough matches that the
    // run never ends inside the benchmarks.
    s_Started = benchgame::Start({"vesk", "--audio=null", "--video=null", "--seed=1", field.c_str(),
                                  "--seats=cpu,cpu,cpu,cpu", "--matches=100000"});
    return benchgame::RunBenchmarksAndStop(s_Started);
}
