// Whole matches of four computer players, as fast as one thread runs them: each iteration plays a
// match to its winner on the next official field (the match scene's update and its frame on the
// null device, one update per frame as in the headless run, no window and no pacing).
//
// Counters: chapters, turns and updates per second of match time, and the computer's decision
// time per turn: the updates in which a computer chose its action and hand card, a card's target
// or the destination of its move (with the route search), summed and divided by the turns.
//
// Goal: at least 1,000 turns a second on one core.
#include <benchmark/benchmark.h>

#include <chrono>

#include "tests/support/cpu_match.h"

namespace {

void BM_FourComputerMatch(benchmark::State& state)
{
    if (!testsupport::LoadOfficialFieldsOnce()) {
        state.SkipWithError("the kit's fields are missing");
        return;
    }
    testsupport::ObserveCpuMatches(false);
    int field = 0;
    uint32_t seed = 1;
    double chapters = 0, turns = 0, updates = 0, decisionSeconds = 0, decisions = 0, seconds = 0;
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
    }
    if (seconds <= 0 || turns <= 0)
        return;
    state.counters["chapters_per_s"] = chapters / seconds;
    state.counters["turns_per_s"] = turns / seconds;
    state.counters["updates_per_s"] = updates / seconds;
    state.counters["decision_us_per_turn"] = decisionSeconds * 1e6 / turns;
    state.counters["decisions_per_turn"] = decisions / turns;
    state.counters["updates_per_turn"] = updates / turns;
}
BENCHMARK(BM_FourComputerMatch)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
