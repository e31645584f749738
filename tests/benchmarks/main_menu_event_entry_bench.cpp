// The main menu's entry with a seasonal event current against the same entry without one, side by
// side in each iteration, on the OpenGL device with the kit's data at 1280 x 720: the event
// (Christmas 2018, its opening story seen) is chosen, its message and goal asked, its banner strip
// built to be read and opened, its rewards checked. Counters: without_ms and with_ms per entry and
// extra_ms, their difference; five repetitions give the median; first_extra_ms is the same for the
// program's first entries (the event's pictures load then). The goal is extra_ms at most 50.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "database/head_anchors.h"
#include "database/outfits.h"
#include "database/unit_def.h"
#include "frontend/main_menu_scene.h"
#include "frontend/screen_records.h"
#include "seasonal/event_banner_strip.h"
#include "shell/community_flags.h"
#include "shell/game_globals.h"
#include "shell/save_file.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "shell/seasonal_events.h"
#include "shell/startup/layer_hooks.h"
#include "tests/benchmarks/bench_devices.h"
#include "tests/support/save_fixture.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_steam.h"

namespace {

struct SEntryDevice : benchdevice::SMenuDevice {
    SEntryDevice()
        : SMenuDevice(1280, 720,
                      {{"units.pak", "units/"},
                       {"hairs.pak", "hairs/"},
                       {"hats.pak", "hats/"},
                       {"face.pak", "face/"},
                       {"alphamask.pak", "alphamasks"},
                       {"events.pak", "events"}})
    {
        if (!ok)
            return;
        Game_InstallLayerHooks();
        Db_BuildOutfitTables();
        Db_BuildUnitTable();
        Db_BuildHeadAnchorTable();
        std::filesystem::current_path(testsupport::ScratchDir("bench_main_menu_event_entry"));
        std::vector<testsupport::SFixtureSlot> slots(3);
        slots[0].used = true;
        slots[0].name = "Anna";
        slots[0].unit = 100;
        ok = testsupport::WriteSaveFile("user.dat", slots, 0) && Game_LoadSaveSlot(0);
        testsupport::StartTestSteam();
        flagStat = Game_GetStatFlagIndex(Season_GetAvailabilityFlag(6));
    }
    // Left to the program's end: the menu's windows and figures keep the device's textures.
    // One entry from the shop, timed, with the event's statistic on or off.
    double Enter(bool withEvent)
    {
        testsupport::SetTestGlobalStat(flagStat, withEvent ? 1 : 0);
        if (CQZAEvent* xmas = Season_GetEventById(6))
            xmas->SetProgress(0); // the strip opens to be read
        g_MainMenuBanner.open = false;
        g_Game.previousSceneId = SCENE_SHOP;
        g_Game.sceneInit = 1;
        const auto start = std::chrono::steady_clock::now();
        Menu_EnterMainMenu();
        const auto end = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(end - start).count();
    }
    int32_t flagStat = 0;
};

void BM_MainMenuEntryWithAnEvent(benchmark::State& state)
{
    // One device for the program: the menu's windows and figures keep its textures between runs.
    static SEntryDevice* shared = new SEntryDevice();
    SEntryDevice& device = *shared;
    if (!device.ok) {
        state.SkipWithError("no OpenGL device or no save");
        return;
    }
    // The first entry with the event loads its pictures: timed once, beside one without.
    static const double firstWithout = device.Enter(false);
    static const double firstWith = device.Enter(true);
    double without = 0.0, with = 0.0;
    for (auto _ : state) {
        without += device.Enter(false);
        with += device.Enter(true);
        if (!g_MainMenuBanner.open) {
            state.SkipWithError("the event's strip did not open");
            return;
        }
    }
    const double n = double(state.iterations());
    state.counters["without_ms"] = without / n;
    state.counters["with_ms"] = with / n;
    state.counters["extra_ms"] = (with - without) / n;
    state.counters["first_extra_ms"] = firstWith - firstWithout;
}

BENCHMARK(BM_MainMenuEntryWithAnEvent)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
