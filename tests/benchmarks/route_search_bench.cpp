// The route search of a movement roll on the official field with the most panels, from each of its
// homes, for a plain roll and the largest rolls (four dice all showing 7 under status 2537, and
// that with every roll bonus on top); and on a lattice of forks of the same size, where the search
// stops at its visit limit. Counters: the routes found and the share of searches that stopped.
#include <benchmark/benchmark.h>
#include <physfs.h>

#include <cstdio>
#include <string>
#include <vector>

#include "board/field_info.h"
#include "board/field_reader.h"
#include "board/highlight_groups.h"
#include "board/official_field_table.h"
#include "match/state/match_globals.h"
#include "match/routes.h"
#include "match/state/match_state.h"
#include "tests/support/test_paths.h"

namespace {

struct SLargestField {
    int number = -1;
    SFieldInfo entry;
    std::vector<int> homes;
};

// Reads every official field file and keeps the one with the most real panels.
const SLargestField& LargestField()
{
    static SLargestField largest = [] {
        SLargestField best;
        if (!PHYSFS_isInit())
            PHYSFS_init(nullptr);
        const std::string pak = testsupport::GameDir() + "/data/fields.pak";
        if (PHYSFS_mount(pak.c_str(), "officialfieldtextures", 1) == 0)
            return best;
        size_t bestPanels = 0;
        for (int n = 0; n < kOfficialFieldCount; ++n) {
            SFieldInfo e = Board_InitFieldRecord();
            e.width = kOfficialFields[n].width;
            e.height = kOfficialFields[n].height;
            e.fldPath = std::string("officialfieldtextures/") + kOfficialFields[n].fldFile;
            if (Board_ReadFieldFile(e) != 0)
                continue;
            size_t panels = 0;
            for (const CPanel& p : e.panels)
                panels += p.IsPanel() ? 1 : 0;
            if (panels > bestPanels) {
                bestPanels = panels;
                best.number = n;
                best.entry = e;
            }
        }
        for (size_t i = 0; i < best.entry.panels.size(); ++i)
            if (best.entry.panels[i].GetBaseKind() == 2)
                best.homes.push_back(int(i));
        std::fprintf(stderr, "largest official field: %d (%dx%d, %zu panels, %zu homes)\n", best.number,
                     best.entry.width, best.entry.height, bestPanels, best.homes.size());
        return best;
    }();
    return largest;
}

void BM_RouteSearchOnTheLargestField(benchmark::State& state)
{
    const SLargestField& field = LargestField();
    if (field.number < 0 || field.homes.empty()) {
        state.SkipWithError("no official field could be read");
        return;
    }
    g_Board = field.entry;
    Board_InitBoard();
    g_Players.clear();
    g_Players.emplace_back();
    g_Players[0].playerIndex = 0;
    g_Players[0].turnSlot = 0;
    g_CurrentPlayer = 0;
    const int steps = int(state.range(0));
    size_t routes = 0;
    int capped = 0;
    for (auto _ : state) {
        for (int home : field.homes) {
            g_Players[0].panel = g_Players[0].nextPanel = g_Players[0].homePanel = home;
            Match_ComputeReachablePanels(home, steps);
            routes += g_RouteList.size();
            capped += Match_IsRouteSearchCapped() ? 1 : 0;
            benchmark::DoNotOptimize(g_RouteList.data());
        }
    }
    const double searches = double(state.iterations()) * double(field.homes.size());
    state.counters["routes"] = double(routes) / searches;
    state.counters["capped"] = double(capped) / searches;
    state.SetLabel("field " + std::to_string(field.number) + ", every home");
}

// The worst case: a board of the same size where every panel forks right and down, so that the
// paths grow exponentially with the roll and the search stops at its visit limit.
void BM_RouteSearchOnAForkLattice(benchmark::State& state)
{
    const int w = 15, h = 15;
    g_Board = SFieldInfo();
    g_Board.width = w;
    g_Board.height = h;
    g_Board.panels.assign(size_t(w * h), CPanel());
    for (int i = 0; i < w * h; ++i) {
        CPanel& p = g_Board.panels[size_t(i)];
        p.SetBaseKind(1);
        if (i % w + 1 < w)
            p.arrows |= ArrowRight;
        if (i / w + 1 < h)
            p.arrows |= ArrowDown;
    }
    Board_InitBoard();
    g_Players.clear();
    g_Players.emplace_back();
    g_Players[0].playerIndex = 0;
    g_Players[0].turnSlot = 0;
    g_Players[0].panel = g_Players[0].nextPanel = 0;
    g_CurrentPlayer = 0;
    const int steps = int(state.range(0));
    size_t routes = 0;
    int capped = 0;
    for (auto _ : state) {
        Match_ComputeReachablePanels(0, steps);
        routes += g_RouteList.size();
        capped += Match_IsRouteSearchCapped() ? 1 : 0;
        benchmark::DoNotOptimize(g_RouteList.data());
    }
    state.counters["routes"] = double(routes) / double(state.iterations());
    state.counters["capped"] = double(capped) / double(state.iterations());
}

} // namespace

// A plain roll, two dice, four dice on 7 (status 2537), and that with the roll bonuses on top.
BENCHMARK(BM_RouteSearchOnTheLargestField)->Arg(6)->Arg(12)->Arg(28)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RouteSearchOnAForkLattice)->Arg(6)->Arg(12)->Arg(28)->Arg(40)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
