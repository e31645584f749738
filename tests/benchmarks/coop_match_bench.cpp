// Co-op boss battles against standard matches, and a boss's planning alone.
//
// BM_CoopAgainstStandardMatch plays, side by side on the same field and seed, a standard match of
// four computer players and a co-op battle of four computer players against the bomb at level 1
// (the match scene's update, one update a frame, no window), and reports the updates per second of
// each and their ratio. Goal: coop_to_standard at least 0.8.
//
// BM_CoopRoundPlanning times one round of a boss's planning (the round start, its turn's due
// actions and the finish of each one carried out) on its own inputs. Goal: under 1 ms (run with
// --benchmark_repetitions=9 and read the median).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "match/state/coop_boss_controller.h"
#include "match/state/match_globals.h"
#include "seasonal/coop_boss_controller.h"
#include "seasonal/coop_boss_kinds.h"
#include "tests/support/cpu_match.h"

namespace {

void BM_CoopAgainstStandardMatch(benchmark::State& state)
{
    if (!testsupport::LoadOfficialFieldsOnce()) {
        state.SkipWithError("the kit's fields are missing");
        return;
    }
    testsupport::ObserveCpuMatches(false);
    double standardUpdates = 0, standardSeconds = 0, coopUpdates = 0, coopSeconds = 0;
    uint32_t seed = 1;
    for (auto _ : state) {
        for (int mode : {GameModeStandard, GameModeCoopBoss}) {
            g_CoopBossController = CCoopBossController();
            Season_SetCoopBossSelection(2, 1);
            const auto start = std::chrono::steady_clock::now();
            testsupport::StartCpuMatch(5, seed, mode);
            const testsupport::SCpuMatchResult r = testsupport::FinishCpuMatch(5000000);
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            (mode == GameModeStandard ? standardUpdates : coopUpdates) += double(r.updates);
            (mode == GameModeStandard ? standardSeconds : coopSeconds) += s;
        }
        ++seed;
    }
    g_GameMode = GameModeStandard;
    if (standardSeconds <= 0 || coopSeconds <= 0 || standardUpdates <= 0)
        return;
    const double standard = standardUpdates / standardSeconds, coop = coopUpdates / coopSeconds;
    state.counters["standard_updates_per_s"] = standard;
    state.counters["coop_updates_per_s"] = coop;
    state.counters["coop_to_standard"] = coop / standard;
}
BENCHMARK(BM_CoopAgainstStandardMatch)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CoopRoundPlanning(benchmark::State& state)
{
    std::vector<SPlayerEvent> events;
    SCoopPlanInputs in;
    in.sessionId = 0x3030;
    in.roles = {0, 1, 2, 3};
    in.units = {20001, 20002, 20003, 20004};
    in.sink = &events;
    in.hasName = [](int32_t) { return true; };
    auto boss = Season_MakeCoopBossOfType(2, 3);
    boss->inputs = &in;
    boss->SetPlayerIndex(4);
    boss->SetBossIndex(0);
    boss->Start(false);
    int32_t chapter = 1;
    for (auto _ : state) {
        in.turnSeed = uint16_t(in.turnSeed * 31 + 7);
        events.clear();
        boss->StartRound(chapter++ % 38);
        boss->RunDueActions();
        for (const SPlayerEvent& e : events)
            if (e.param[0] == kCoopEventExecute)
                boss->FinishAction(e.param[3]);
        benchmark::DoNotOptimize(events.data());
    }
}
BENCHMARK(BM_CoopRoundPlanning)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
