// The event stories' step tables: reading all 39 from the kit's define.pak, building them and
// checking each against its summary, as the data kit does (target: median under 50 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "campaign/scenarios/event_story_summaries.h"
#include "campaign/scenarios/story_script_table.h"
#include "engine/archive/qza_file_op.h"
#include "tests/support/test_paths.h"

namespace {

// Times the full cycle for each story: read the table, build its steps and lines, then compare
// them with the summary. The mount happens once ahead of the loop, so opening the archive is not
// measured.
void BM_LoadBuildAndCheckAllStories(benchmark::State& state)
{
    QZAFileOp files;
    files.Init();
    if (files.Mount(testsupport::GameDir() + "/data/define.pak", "define", false) <= 0) {
        state.SkipWithError("no define.pak");
        return;
    }
    // Gives a non-null address to pass as the picture. No CTexture lives there, so the pointer may
    // be handed on and compared but must not be dereferenced.
    static int mark;
    CTexture* const picture = reinterpret_cast<CTexture*>(&mark);
    for (auto _ : state) {
        size_t faults = 0;
        for (size_t i = 0; i < g_EventStorySummaryCount; ++i) {
            const SStorySummary& s = g_EventStorySummaries[i];
            // Table, steps and lines are made anew for each story, so their allocation and release
            // count towards the time.
            SScriptTable table;
            if (!Scenario_LoadScriptTable(s.id, table))
                std::abort();
            std::vector<SStoryStep> steps;
            std::vector<int32_t> lines;
            // A table that names no picture is built with null, while one that does gets the
            // marker pointer that the check below also receives.
            Scenario_BuildTableSteps(table, steps, &lines, nullptr, table.picture.empty() ? nullptr : picture);
            std::vector<std::string> found;
            Scenario_CheckStoryScript(s, steps, lines, table.startMusic, picture, found);
            faults += found.size();
        }
        benchmark::DoNotOptimize(faults);
    }
}
BENCHMARK(BM_LoadBuildAndCheckAllStories)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
