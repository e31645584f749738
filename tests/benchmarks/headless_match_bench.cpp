// The headless match as a whole process beside the same match inside this process: for each field
// a match of four computer players is played by the game itself
// (vesk --video=null --audio=null --steam=off --seats=cpu,cpu,cpu,cpu --seed=S --field=F
// --matches=1, start-up and shutdown included) and by bench_cpu_match's loop, one after the other,
// so that both meet the same load of the machine.
//
// Counters per field: the process's turns a second (the in-process match's turns when both
// played the same number of chapters, else the process's chapters at the in-process turns per
// chapter), the in-process turns a second, their ratio (in-process / process: 1 when the process
// costs nothing beyond the match), the share of the process's processor time spent in the kernel,
// and whether the process and the in-process match agree (same_hash). Both set up the
// same match for a seed (the units, orders and card order the match run draws), wired as the
// headless game wires it and with the voices the game loads (tests/support/headless_match_twin.h). The
// two compare at the end of every chapter (the hash of the process's chapter lines) and in the
// winner; the first chapter that differs is printed with both hashes.
//
// Goals: at least 1,000 turns a second for the process on one core, the ratio at most 1.5, the
// kernel under 10 %.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/time.h>

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "match/match_state_hash.h"
#include "match/state/match_state.h"
#include "tests/support/cpu_match.h"
#include "tests/support/game_process.h"
#include "tests/support/headless_match_twin.h"
#include "tests/support/test_paths.h"

namespace {

double Seconds(const timeval& t)
{
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

struct SProcessMatch {
    bool ok = false;
    int chapters = 0;
    int winner = -1;
    uint64_t hash = 0;
    std::map<int, uint64_t> chapterHashes; // the hash each chapter line printed
    double wall = 0, user = 0, system = 0;
};

SProcessMatch PlayInTheGame(int field, uint32_t seed, const std::string& dir, int run)
{
    SProcessMatch m;
    SGameRun game;
    const std::string name = "run" + std::to_string(run);
    std::error_code error;
    std::filesystem::remove_all(dir + "/" + name, error);
    rusage before{}, after{};
    getrusage(RUSAGE_CHILDREN, &before);
    const auto start = std::chrono::steady_clock::now();
    if (!StartGame(game, dir, name,
                   {"--video=null", "--audio=null", "--steam=off", "--seats=cpu,cpu,cpu,cpu",
                    "--seed=" + std::to_string(seed), "--field=" + std::to_string(field), "--matches=1"}) ||
        !game.process.Wait(600000) || game.process.ExitCode() != 0)
        return m;
    m.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    getrusage(RUSAGE_CHILDREN, &after);
    m.user = Seconds(after.ru_utime) - Seconds(before.ru_utime);
    m.system = Seconds(after.ru_stime) - Seconds(before.ru_stime);
    // The decided match's line: "match=1 winner=W chapters=C ... hash=H".
    const std::string out = testsupport::ReadTextFile(game.stdoutFile);
    const size_t at = out.find("match=1 winner=");
    if (at == std::string::npos)
        return m;
    const std::string line = out.substr(at, out.find('\n', at) - at);
    const size_t c = line.find(" chapters="), h = line.find(" hash=");
    if (c == std::string::npos || h == std::string::npos)
        return m;
    m.chapters = std::atoi(line.c_str() + c + 10);
    m.winner = std::atoi(line.c_str() + 15);
    m.chapterHashes = testsupport::ChapterHashesOfTheRun(out);
    m.hash = std::strtoull(line.c_str() + h + 6, nullptr, 16);
    m.ok = true;
    return m;
}

void BM_HeadlessMatch(benchmark::State& state)
{
    if (!testsupport::LoadOfficialFieldsOnce()) {
        state.SkipWithError("the kit's fields are missing");
        return;
    }
    testsupport::ObserveCpuMatches(false);
    testsupport::WireMatchAsTheHeadlessGame();
    testsupport::LoadVoicesAsTheHeadlessGame();
    const int field = int(state.range(0));
    const uint32_t seed = uint32_t(field + 1);
    const std::string dir = testsupport::BuildDir() + "/scratch/bench_headless_match";
    double processTurns = 0, processWall = 0, processCpu = 0, processSystem = 0;
    double turns = 0, seconds = 0;
    bool sameHash = true;
    int run = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        testsupport::StartCpuMatchWith(testsupport::MatchOfTheRun(field, seed));
        // The state hash at the end of each chapter, as the process's chapter lines print it.
        std::map<int, uint64_t> chapterHashes;
        int chapter = g_ChapterCounter;
        while (testsupport::CurrentCpuMatch().updates < 5000000 && testsupport::UpdateCpuMatch()) {
            if (g_ChapterCounter != chapter) {
                chapter = g_ChapterCounter;
                chapterHashes[chapter - 1] = Match_ComputeStateHash();
            }
        }
        const testsupport::SCpuMatchResult r = testsupport::FinishCpuMatch(5000000);
        const double inside = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const SProcessMatch p = PlayInTheGame(field, seed, dir, run++);
        if (r.winner < 0 || r.chapters <= 0 || !p.ok) {
            state.SkipWithError(r.winner < 0 ? "a match without a winner" : "the game's match did not finish");
            return;
        }
        turns += r.turns;
        seconds += inside;
        processTurns += p.chapters == r.chapters ? double(r.turns) : double(p.chapters) * r.turns / r.chapters;
        processWall += p.wall;
        processCpu += p.user + p.system;
        processSystem += p.system;
        // The process's final hash follows its winner sequence, which the in-process match does not
        // play: the two compare at each chapter's end and in the winner.
        bool same = p.winner == r.winner && !p.chapterHashes.empty();
        for (const auto& [k, hash] : p.chapterHashes) {
            const auto inside = chapterHashes.find(k);
            if (inside == chapterHashes.end() || inside->second != hash) {
                std::fprintf(stderr, "field %d, seed %u: chapter %d ended with hash %016" PRIx64
                             " in the process, %016" PRIx64 " in this one\n", field, seed, k, hash,
                             inside == chapterHashes.end() ? 0 : inside->second);
                same = false;
                break;
            }
        }
        if (p.winner != r.winner)
            std::fprintf(stderr, "field %d, seed %u: winner %d in the process, %d in this one\n", field, seed,
                         p.winner, r.winner);
        sameHash = sameHash && same;
        state.SetIterationTime(p.wall);
    }
    if (processWall <= 0 || seconds <= 0)
        return;
    const double processRate = processTurns / processWall, insideRate = turns / seconds;
    state.counters["process_turns_per_s"] = processRate;
    state.counters["cpu_match_turns_per_s"] = insideRate;
    state.counters["ratio"] = insideRate / processRate;
    state.counters["system_share_pct"] = processCpu > 0 ? 100.0 * processSystem / processCpu : 0.0;
    state.counters["process_cpu_s"] = processCpu / run;
    state.counters["same_hash"] = sameHash ? 1 : 0;
    std::printf("field %2d: process %7.1f turns/s, in-process %7.1f turns/s, ratio %.2f, kernel %.1f %% of CPU\n",
                field, processRate, insideRate, insideRate / processRate, 100.0 * processSystem / processCpu);
}

} // namespace

BENCHMARK(BM_HeadlessMatch)->Arg(0)->Arg(19)->Arg(40)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
