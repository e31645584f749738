// The inventory on the embedded core over a store on the build's disk (synchronous FULL): one
// committed consume and one committed exchange, a full refresh of 2,000 stacks, and the seal's
// check of 2,000 stacks when a store opens. Each figure is the median of several runs (targets:
// a committed consume or exchange under 20 ms, a refresh and the seal's check under 5 ms each).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/steam/internal/steam_store.h"
#include "platform/steam/service_core.h"
#include "tests/support/test_paths.h"

namespace {

struct SCore {
    CSteamServiceCore core;
    ISteamServices* user = nullptr;
    SteamId id = Steam_MakeUserId(9);
    uint64_t clock = 1000;

    explicit SCore(const std::string& path)
    {
        SSteamCoreConfig config;
        config.databasePath = path;
        config.clockMs = [this] { return clock; };
        config.seed = 3;
        if (core.Start(config))
            user = core.SignIn(id, "Nine");
    }
    std::vector<SSteamItem> Answer(SteamItemResult handle)
    {
        user->RunCallbacks();
        std::vector<SSteamItem> items;
        user->GetResultItems(handle, &items);
        user->DestroyResult(handle);
        return items;
    }
};

std::string FreshStore(const std::string& name)
{
    const std::string dir = testsupport::ScratchDir(name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir + "/services.db";
}

void BM_CommittedConsume(benchmark::State& state)
{
    SCore run(FreshStore("bench_inventory_consume"));
    run.core.Grant(run.id, 10001, 65535);
    const uint64_t stack = run.Answer(run.user->GetAllItems()).at(0).instanceId;
    for (auto _ : state)
        benchmark::DoNotOptimize(run.Answer(run.user->ConsumeItem(stack, 1)));
}
BENCHMARK(BM_CommittedConsume)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CommittedExchange(benchmark::State& state)
{
    SCore run(FreshStore("bench_inventory_exchange"));
    run.core.Grant(run.id, 10000, 60000);
    const uint64_t stack = run.Answer(run.user->GetAllItems()).at(0).instanceId;
    for (auto _ : state)
        benchmark::DoNotOptimize(run.Answer(run.user->ExchangeItems({13011}, {1}, {stack}, {3})));
}
BENCHMARK(BM_CommittedExchange)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

// 2,000 stacks of one user. Each grant is a committed transaction (2,000 syncs to disk, most of a
// minute on some disks), so the store is granted once a run and each repetition gets a copy of
// the closed file and its seal key beside it (the store's journal is deleted at each commit: the
// file is the whole store).
std::string StoreOf2000(SteamId id)
{
    static std::string granted;
    static SteamId grantedTo = 0;
    if (granted.empty() || grantedTo != id) {
        granted = FreshStore("bench_inventory_2000_granted");
        grantedTo = id;
        SCore run(granted);
        for (int i = 0; i < 2000; ++i)
            run.core.Grant(id, 11001 + i % 4, 1);
    }
    const std::string path = FreshStore("bench_inventory_2000");
    for (const char* suffix : {"", ".key"})
        std::filesystem::copy_file(granted + suffix, path + suffix, std::filesystem::copy_options::overwrite_existing);
    return path;
}

void BM_RefreshOf2000Stacks(benchmark::State& state)
{
    SCore seed(StoreOf2000(Steam_MakeUserId(9)));
    size_t stacks = 0;
    for (auto _ : state) {
        const std::vector<SSteamItem> items = seed.Answer(seed.user->GetAllItems());
        stacks = items.size();
        benchmark::DoNotOptimize(items);
    }
    if (stacks != 2000)
        state.SkipWithError("the refresh did not answer the 2,000 stacks");
}
BENCHMARK(BM_RefreshOf2000Stacks)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SealCheckOf2000Stacks(benchmark::State& state)
{
    const SteamId id = Steam_MakeUserId(9);
    const std::string path = StoreOf2000(id);
    CSteamStore store;
    store.Open(path, {});
    std::vector<SSteamItem> items;
    std::map<int32_t, uint32_t> grants;
    for (auto _ : state) {
        store.LoadSealedInventory(id, items, grants);
        benchmark::DoNotOptimize(items);
    }
    if (items.size() != 2000)
        state.SkipWithError("the store did not hold its 2,000 stacks");
}
BENCHMARK(BM_SealCheckOf2000Stacks)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
