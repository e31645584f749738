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
// same match for a seed (the units, orders and card order the match run draws, see MatchOfTheRun);
// with the voices the game loads (their picks draw from the generator the rules draw from). The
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

#include "database/roster.h"
#include "database/unit_def.h"
#include "engine/random.h"
#include "match/match_state_hash.h"
#include "match/state/match_state.h"
#include "platform/dsound/dsound.h"
#include "sound/character_voices.h"
#include "sound/sound_bank.h"
#include "tests/support/cpu_match.h"
#include "tests/support/game_process.h"
#include "tests/support/match_fixture.h"
#include "tests/support/test_paths.h"
#include "text/language.h"

namespace {

double Seconds(const timeval& t)
{
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

// The match the game's match run sets up for a seed, drawn as it draws it from one generator: the
// turn order, the home order, four units of the roster, then the card order; every seat a
// computer player named "CPU" with its unit's starting deck.
testsupport::SMatchDescription MatchOfTheRun(int field, uint32_t seed)
{
    SMersenneTwister rng(seed);
    testsupport::SMatchDescription d;
    d.turnSlots = {0, 1, 2, 3};
    d.homeSlots = {0, 1, 2, 3};
    Eng_ShuffleWith(rng, d.turnSlots);
    Eng_ShuffleWith(rng, d.homeSlots);
    std::vector<int32_t> roster;
    for (int k = 0; k < kRosterSize; ++k) {
        const int32_t unit = Text_GetUnitIdForRosterIndex(k);
        if (unit > 0 && Db_HasUnit(unit))
            roster.push_back(unit);
    }
    Eng_ShuffleWith(rng, roster);
    for (size_t i = 0; i < 4; ++i)
        d.seats[i].unitId = i < roster.size() ? roster[i] : 100;
    d.cardOrder.resize(48);
    for (size_t i = 0; i < d.cardOrder.size(); ++i)
        d.cardOrder[i] = uint8_t(i);
    Eng_ShuffleWith(rng, d.cardOrder);
    d.fieldNumber = field;
    d.seed = seed;
    return d;
}

// The voices as the game loads them on its null sound device: its start-up's, and at each match's
// set-up its units' own. The rules and the voice picks draw from the one C library generator, so
// without the voices the match would take another course.
void LoadVoicesOnce()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    g_SoundBaseFolder = testsupport::GameDir();
    g_SoundDeviceOpener = [](SDsDevice** device) { return Ds_CreateOfflineDevice(44100, device); };
    if (Snd_CreateSoundDevice())
        Snd_LoadStartupVoices();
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
    // "chapter=K match=1 updates=U ... hash=H ..." at the end of each chapter.
    for (size_t from = 0; (from = out.find("chapter=", from)) != std::string::npos; ++from) {
        if (from > 0 && out[from - 1] != '\n')
            continue;
        const std::string chapter = out.substr(from, out.find('\n', from) - from);
        const size_t hashAt = chapter.find(" hash=");
        if (chapter.find(" match=1 ") != std::string::npos && hashAt != std::string::npos)
            m.chapterHashes[std::atoi(chapter.c_str() + 8)] = std::strtoull(chapter.c_str() + hashAt + 6, nullptr, 16);
    }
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
    LoadVoicesOnce();
    const int field = int(state.range(0));
    const uint32_t seed = uint32_t(field + 1);
    const std::string dir = testsupport::BuildDir() + "/scratch/bench_headless_match";
    double processTurns = 0, processWall = 0, processCpu = 0, processSystem = 0;
    double turns = 0, seconds = 0;
    bool sameHash = true;
    int run = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        testsupport::StartCpuMatchWith(MatchOfTheRun(field, seed));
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
