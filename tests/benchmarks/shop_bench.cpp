// The shop: building its catalogue from a new save's stock list (the aim is a median under 5 ms),
// entering the shop (the scene's start with its windows, previews and first frame; under 0.5 s),
// and one frame of a full page of cells at 1280 x 720 on the OpenGL device (llvmpipe under Xvfb,
// wall time) beside the raw floor of that device: a cleared and filled frame presented.
#include <benchmark/benchmark.h>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "frontend/ui/shared_label_buttons.h"
#include "shell/base/frame_globals.h"
#include "shell/game_globals.h"
#include "shell/interface_sheets.h"
#include "shell/save_data.h"
#include "shell/screen_fade.h"
#include "shell/startup/layer_hooks.h"
#include "shop/currency_window.h"
#include "shop/shop_catalogue.h"
#include "shop/shop_item_preview.h"
#include "shop/shop_item_window_build.h"
#include "shop/shop_preview_draw.h"
#include "shop/shop_scene.h"
#include "shop/shop_scene_draw.h"
#include "shop/shop_texts.h"
#include "tests/benchmarks/bench_devices.h"
#include "tests/matchview/kit_cards.h"
#include "tests/support/frontend_pictures.h"

namespace {

void NewSave()
{
    g_SaveData = SSaveData();
    const uint8_t name[10] = {1, 2, 3, 0x50, 0x50, 0x50, 0x50, 0x50, 0x50, 0x50};
    Game_StartNewSave(0, 100, name);
    g_SaveData.Stars = 20000;
}

void BM_ShopBuildCatalogue(benchmark::State& state)
{
    Db_BuildOutfitTables();
    Db_BuildUnitTable();
    Db_BuildCardTable();
    NewSave();
    Shop_BuildItemImages();
    for (auto _ : state) {
        g_ShopItems.clear();
        Shop_BuildCatalogue();
        benchmark::DoNotOptimize(g_ShopItems.data());
    }
    state.counters["items"] = double(g_ShopItems.size());
    g_ShopItems.clear();
}
BENCHMARK(BM_ShopBuildCatalogue)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The OpenGL device at 1280 x 720 with the kit's data and the start-up's wiring; false without one.
bool OpenShopWorld(benchmark::State& state, QZAFileOp& files, SWindowHandle*& window)
{
    g_WindowActive = 1;
    if (!benchdevice::StartDevice(true, 1280, 720, window)) {
        state.SkipWithError("no device");
        return false;
    }
    Game_InstallLayerHooks();
    Eng_InitModels();
    kitcards::MountArchives(files);
    files.Mount(testsupport::GameDir() + "/data/shop.pak", "shop", false);
    files.Mount(testsupport::GameDir() + "/data/animation.pak", "animation", false);
    g_ScaleX = 1280.0f / 800.0f;
    g_ScaleY = 720.0f / 600.0f;
    kitcards::LoadCardWorld();
    testsupport::LoadFrontendPictures();
    Game_LoadLoginMenuAndShopSheets();
    Shop_LoadTexts();
    Shop_BuildItemImages();
    NewSave();
    g_UpdatesPerFrame = 1;
    return true;
}

void CloseShopWorld(QZAFileOp& files, SWindowHandle* window)
{
    Shop_ReleaseItemWindow();
    g_ShopCurrencyWindow.reset();
    Shop_ReleaseGraphics();
    Shop_ReleasePreviewDrawing();
    g_ShopItems.clear();
    Game_ReleaseLoginAndMenuSheets();
    Game_ReleaseShopAndTitleSheets();
    testsupport::ReleaseFrontendPictures();
    // The shared caption buttons hold the device's textures: made again on the next device.
    g_SharedLabelButtons.clear();
    kitcards::ReleaseCardWorld();
    Eng_DestroyModels();
    benchdevice::StopDevice(files, window);
}

void BM_ShopEnter(benchmark::State& state)
{
    QZAFileOp files;
    SWindowHandle* window = nullptr;
    if (!OpenShopWorld(state, files, window))
        return;
    for (auto _ : state) {
        Shop_InitScene();
        Shop_DrawScene();
        state.PauseTiming();
        Shop_ReleaseItemWindow();
        g_ShopCurrencyWindow.reset();
        Shop_ReleaseGraphics();
        state.ResumeTiming();
    }
    CloseShopWorld(files, window);
}
BENCHMARK(BM_ShopEnter)->Unit(benchmark::kMillisecond)->UseRealTime();

// The "all" tab's first page: two full rows of cells with pictures, prices and marks.
void BM_ShopFullPageOpenGl(benchmark::State& state)
{
    QZAFileOp files;
    SWindowHandle* window = nullptr;
    if (!OpenShopWorld(state, files, window))
        return;
    g_ShopItems.clear();
    Shop_BuildCatalogue();
    Shop_BuildItemWindow();
    Shop_CreateCurrencyWindow();
    g_ShopItemWindow->GetHeader()->SelectTab(SHOP_CATEGORY_ALL);
    g_ShopState = SHOP_STATE_BROWSING;
    g_ScreenFade = SFadeLayer();
    for (int i = 0; i < 3; ++i)
        Shop_DrawScene();
    for (auto _ : state) {
        ++g_UpdateCounter;
        Shop_DrawScene();
    }
    state.counters["cells"] = double(g_ShopItemWindow->GetFocusedView()->GetCellRects().size());
    CloseShopWorld(files, window);
}
BENCHMARK(BM_ShopFullPageOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

// The device's floor for a frame: cleared, filled across and presented.
void BM_RawFillFloorOpenGl(benchmark::State& state)
{
    QZAFileOp files;
    SWindowHandle* window = nullptr;
    g_WindowActive = 1;
    if (!benchdevice::StartDevice(true, 1280, 720, window)) {
        state.SkipWithError("no device");
        return;
    }
    for (auto _ : state) {
        if (Eng_BeginScene()) {
            Eng_ClearColor(0xFFDD9955u);
            Eng_Begin2DDraw(BLEND_ALPHA);
            Eng_FillRect(0, 0, 1280, 720, 0x80FFFFFFu);
            Eng_End2DDraw();
            Eng_EndScene();
        }
        Eng_Present();
    }
    benchdevice::StopDevice(files, window);
}
BENCHMARK(BM_RawFillFloorOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
