// Whole matches of four computer players, as fast as one thread runs them: each iteration plays a
// match to its winner on the next official field (the match scene's update and its frame on the
// null device, one update per frame as in the headless run, no window and no pacing).
//
// Counters: chapters, turns and updates per second of match time, and the computer's decision
// time per turn: the updates in which a computer chose its action and hand card, a card's target
// or the destination of its move (with the route search), summed and divided by the turns.
//
// The first match is played on field VESK_BENCH_FIELD (0 by default) with seed VESK_BENCH_SEED (1);
// each further one on the next field with the next seed. VESK_BENCH_MATCHES=N plays exactly N
// matches (49: every official field once).
//
// The heap in use (mallinfo2) after the tenth match and after the last: from the tenth on, a
// run of matches in one process should not grow it (VESK_BENCH_MATCHES=200 for a long run).
//
// Goal: at least 1,000 turns a second on one core.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstdlib>

#include "tests/support/cpu_match.h"

namespace {

int FromEnvironment(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

double HeapInUseKb()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / 1024.0;
}

void BM_FourComputerMatch(benchmark::State& state)
{
    if (!testsupport::LoadOfficialFieldsOnce()) {
        state.SkipWithError("the kit's fields are missing");
        return;
    }
    testsupport::ObserveCpuMatches(false);
    int field = std::abs(FromEnvironment("VESK_BENCH_FIELD", 0)) % 49;
    uint32_t seed = uint32_t(FromEnvironment("VESK_BENCH_SEED", 1));
    double chapters = 0, turns = 0, updates = 0, decisionSeconds = 0, decisions = 0, seconds = 0;
    int matches = 0;
    double heapAfterTenthKb = -1.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const testsupport::SCpuMatchResult r = testsupport::RunCpuMatch(field, seed, 5000000);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (r.winner < 0) {
            state.SkipWithError("a match without a winner");
            return;
        }
        chapters += r.chapters;
        turns += r.turns;
        updates += double(r.updates);
        decisionSeconds += r.decisionSeconds;
        decisions += r.decisionUpdates;
        field = (field + 1) % 49;
        ++seed;
        if (++matches == 10)
            heapAfterTenthKb = HeapInUseKb();
    }
    if (seconds <= 0 || turns <= 0)
        return;
    if (heapAfterTenthKb >= 0.0) {
        state.counters["heap_in_use_KB_after_10th"] = heapAfterTenthKb;
        state.counters["heap_in_use_KB_at_end"] = HeapInUseKb();
    }
    state.counters["chapters_per_s"] = chapters / seconds;
    state.counters["turns_per_s"] = turns / seconds;
    state.counters["updates_per_s"] = updates / seconds;
    state.counters["decision_us_per_turn"] = decisionSeconds * 1e6 / turns;
    state.counters["decisions_per_turn"] = decisions / turns;
    state.counters["updates_per_turn"] = updates / turns;
}
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark("BM_FourComputerMatch", BM_FourComputerMatch);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
    if (const int matches = FromEnvironment("VESK_BENCH_MATCHES", 0); matches > 0)
        b->Iterations(matches);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
