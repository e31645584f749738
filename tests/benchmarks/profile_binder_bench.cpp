// The profile's binder: what entering the profile does with the owned cards (the binder list built
// from 2,000 owned copies, its duplicates removed and sorted, the collection counted; the aim is
// under 10 ms), and one frame of the binder's spread at 1280 x 720 with the kit's pictures and card
// faces, on the null device (the game's own main-thread work) and on the OpenGL device (llvmpipe
// under Xvfb, wall time).
#include <benchmark/benchmark.h>

#include "database/card_def.h"
#include "profile/card_binder_list.h"
#include "profile/profile_texts.h"
#include "profile/scene/binder_tab.h"
#include "profile/scene/play_info_tab.h"
#include "profile/scene/profile_scene.h"
#include "profile/scene/stats_page.h"
#include "profile/scene/avatar_tab.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "tests/benchmarks/bench_devices.h"
#include "tests/matchview/kit_cards.h"
#include "tests/support/frontend_pictures.h"

namespace {

// 2,000 copies spread over the cards of the table that the binder may show.
void OwnManyCopies()
{
    std::vector<int32_t> ids;
    for (const auto& [id, card] : g_CardDefs)
        if (id > 0 && id < 2500)
            ids.push_back(id);
    g_SaveData.OwnedCards.clear();
    for (int k = 0; k < 2000 && !ids.empty(); ++k)
        g_SaveData.OwnedCards.push_back(ids[size_t(k * 7) % ids.size()]);
}

void BM_ProfileEntryLists(benchmark::State& state)
{
    Db_BuildOutfitTables();
    Db_BuildUnitTable();
    Db_BuildCardTable();
    OwnManyCopies();
    for (auto _ : state) {
        Profile_ClearBinderList();
        Profile_BuildBinderList(0, false);
        Profile_CountCollection();
        benchmark::DoNotOptimize(g_CardBinder.list.data());
    }
    state.counters["entries"] = double(g_CardBinder.list.size());
}
BENCHMARK(BM_ProfileEntryLists)->Unit(benchmark::kMillisecond);

void BinderFrame(benchmark::State& state, bool openGl)
{
    SWindowHandle* window = nullptr;
    g_WindowActive = 1;
    if (!benchdevice::StartDevice(openGl, 1280, 720, window)) {
        state.SkipWithError("no device");
        return;
    }
    Eng_InitModels();
    QZAFileOp files;
    kitcards::MountArchives(files);
    g_ScaleX = 1280.0f / 800.0f;
    g_ScaleY = 720.0f / 600.0f;
    kitcards::LoadCardWorld();
    testsupport::LoadFrontendPictures();
    Profile_LoadTexts();
    OwnManyCopies();
    g_Game.previousSceneId = SCENE_MAIN_MENU;
    Profile_EnterScene();
    g_ScreenFade = SFadeLayer();
    g_ProfileScene.state = PROFILE_BROWSING;
    g_ProfileScene.tab = PROFILE_TAB_BINDER;
    for (int i = 0; i < 3; ++i) // the card faces made on the first frames
        Profile_DrawScene();
    for (auto _ : state) {
        ++g_ProfileScene.frameCounter;
        Profile_DrawScene();
    }
    Profile_ReleaseStatsPage();
    Profile_ReleaseStatsTab();
    Profile_ReleaseBinderViewButtons();
    testsupport::ReleaseFrontendPictures();
    kitcards::ReleaseCardWorld();
    Eng_DestroyModels();
    benchdevice::StopDevice(files, window);
}

void BM_ProfileBinderSpreadNullDevice(benchmark::State& state)
{
    BinderFrame(state, false);
}
BENCHMARK(BM_ProfileBinderSpreadNullDevice)->Unit(benchmark::kMicrosecond);

void BM_ProfileBinderSpreadOpenGl(benchmark::State& state)
{
    BinderFrame(state, true);
}
BENCHMARK(BM_ProfileBinderSpreadOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
