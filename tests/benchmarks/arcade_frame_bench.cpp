// A frame of the shop's arcade tab with the capsule machine zoomed into its dome: the display
// target, the two small targets with the dome's 60 pets and the shop's frame, at 1280 x 720. On the
// null device in CPU time, what the game's own work costs, and the frame's draws counted there:
// "layers", the screens' worth of pixels they cover (each draw's screen box, the off-screen passes'
// included), and "pet_draws". On the OpenGL device (llvmpipe under Xvfb) in wall time, with
// "x_floor", its time as a multiple of the device's raw floor measured in the same run: a cleared
// frame with as many full-screen fills as the frame has layers, presented.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "frontend/ui/shared_label_buttons.h"
#include "matchview/effect_assets.h"
#include "platform/d3d9/d3d9_test_hooks.h"
#include "shell/base/frame_globals.h"
#include "shell/game_globals.h"
#include "shell/interface_sheets.h"
#include "shell/save_data.h"
#include "shell/screen_fade.h"
#include "shell/startup/layer_hooks.h"
#include "shop/arcade_machine.h"
#include "shop/arcade_screen.h"
#include "shop/currency_window.h"
#include "shop/inventory/steam_inventory.h"
#include "shop/pet_graphics.h"
#include "shop/pet_ownership.h"
#include "shop/shop_item_preview.h"
#include "shop/shop_item_window_build.h"
#include "shop/shop_scene.h"
#include "shop/shop_scene_draw.h"
#include "shop/shop_texts.h"
#include "tests/benchmarks/bench_devices.h"
#include "tests/benchmarks/draw_log_floor.h"
#include "tests/matchview/kit_cards.h"
#include "tests/support/frontend_pictures.h"

namespace {

// What the null device's frame covered: in screens of 1280 x 720 (each draw's screen box, clipped),
// and the draws made with the pet shader. Zero until the null device's benchmark has run.
double s_Layers = 0.0;

double FloorMs(int layers)
{
    constexpr int kFrames = 30;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
        if (Eng_BeginScene()) {
            Eng_ClearColor(0xFFDD9955u);
            Eng_Begin2DDraw(BLEND_ALPHA);
            for (int k = 0; k < layers; ++k)
                Eng_FillRect(0, 0, 1280, 720, 0x80FFFFFFu);
            Eng_End2DDraw();
            Eng_EndScene();
        }
        Eng_Present();
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kFrames;
}

// One frame on the null device with its draws logged: the screens' worth of pixels the draws' boxes
// cover and the number of draws made with the pet shader. Under the open display band the area is
// drawn in two strips, the same draw once above and once below the band (the log does not keep the
// viewport that bounds them): such a pair counts its box without the band's rows.
void CountDraws(double& layers, int& petDraws)
{
    layers = 0.0;
    petDraws = 0;
    std::vector<SDrawRecord> log;
    if (!D3D9_StartDrawLog(g_Device))
        return;
    Shop_DrawScene();
    D3D9_GetDrawLog(g_Device, log);
    D3D9_StopDrawLog(g_Device);
    const SArcadeArea& a = g_ArcadeArea;
    const float s = Arcade_UiScale();
    const float bandTop = a.top + a.height / 2.0f - 120.0f * s, bandBottom = bandTop + 240.0f * s;
    auto same = [](const SDrawRecord& x, const SDrawRecord& y) {
        return x.bytes == y.bytes && x.textures[0] == y.textures[0] && x.pixelShader == y.pixelShader;
    };
    std::vector<bool> second(log.size(), false);
    std::vector<bool> paired(log.size(), false);
    for (size_t i = 0; i < log.size(); ++i)
        for (size_t j = i + 2; j < log.size() && !paired[i]; ++j)
            if (!second[j] && same(log[i], log[j]))
                paired[i] = second[j] = true;
    IDirect3DPixelShader9* pet = g_PetShader ? g_PetShader->GetDeviceShader() : nullptr;
    for (size_t i = 0; i < log.size(); ++i) {
        const SDrawRecord& r = log[i];
        petDraws += pet && r.pixelShader == pet;
        if (second[i] || (r.fvf & D3DFVF_XYZRHW) == 0 || r.stride < 8)
            continue;
        const benchfloor::SScreenBox box = benchfloor::ScreenBoxOf(r);
        const float t = std::max(box.y0, 0.0f), b = std::min(box.y1, 720.0f);
        const float w = std::min(box.x1, 1280.0f) - std::max(box.x0, 0.0f);
        float h = b - t;
        if (paired[i])
            h -= std::max(0.0f, std::min(b, bandBottom) - std::max(t, bandTop));
        if (w > 0.0f && h > 0.0f)
            layers += double(w) * double(h) / (1280.0 * 720.0);
    }
}

// The shop on the arcade tab with the machine in its crane steps; false without a device.
bool OpenArcade(benchmark::State& state, bool openGl, QZAFileOp& files, SWindowHandle*& window)
{
    g_WindowActive = 1;
    if (!benchdevice::StartDevice(openGl, 1280, 720, window)) {
        state.SkipWithError("no device");
        return false;
    }
    Game_InstallLayerHooks();
    Eng_InitModels();
    kitcards::MountArchives(files);
    files.Mount(testsupport::GameDir() + "/data/shop.pak", "shop", false);
    files.Mount(testsupport::GameDir() + "/data/pets.pak", "pets", false);
    g_ScaleX = 1280.0f / 800.0f;
    g_ScaleY = 720.0f / 600.0f;
    kitcards::LoadCardWorld();
    testsupport::LoadFrontendPictures();
    View_LoadEffectShaders(); // the pets and figures are drawn with their pixel shaders
    Game_LoadLoginMenuAndShopSheets();
    Shop_LoadTexts();
    g_SaveData = SSaveData();
    g_UpdatesPerFrame = 1;
    g_FrameDeltaMs = 16.0f;
    g_ScreenFade = SFadeLayer();
    CSteamInventory& inventory = Shop_GetSteamInventory();
    inventory.Reset();
    inventory.items = {{kArcadeTokenDef, 9, 1}};
    Shop_BuildItemWindow();
    Shop_CreateCurrencyWindow();
    g_ShopState = SHOP_STATE_BROWSING;
    g_ShopItemWindow->GetHeader()->SelectTab(SHOP_CATEGORY_ARCADE);
    Arcade_Open();
    Shop_DrawScene();
    Arcade_StartMachine(12);
    const SInputState none;
    while (!(g_ArcadeMachine.phase == 6 && g_ArcadeMachine.craneStep == 3))
        ArcadeMachine_Update(none);
    for (int i = 0; i < 3; ++i)
        Shop_DrawScene();
    return true;
}

void CloseArcade(QZAFileOp& files, SWindowHandle* window)
{
    g_ArcadeState = ARCADE_IDLE;
    g_ArcadeDisplay = ARCADE_DISPLAY_NONE;
    g_ArcadeMachine.phase = 11;
    Arcade_ReleaseGraphics();
    Shop_ReleasePetGraphics(1);
    Shop_ReleaseItemWindow();
    g_ShopCurrencyWindow.reset();
    Shop_ReleaseGraphics();
    Shop_GetSteamInventory().Reset();
    Game_ReleaseLoginAndMenuSheets();
    Game_ReleaseShopAndTitleSheets();
    View_ReleaseEffectShaders();
    testsupport::ReleaseFrontendPictures();
    g_SharedLabelButtons.clear();
    kitcards::ReleaseCardWorld();
    Eng_DestroyModels();
    benchdevice::StopDevice(files, window);
}

void ArcadeFrame(benchmark::State& state, bool openGl)
{
    QZAFileOp files;
    SWindowHandle* window = nullptr;
    if (!OpenArcade(state, openGl, files, window))
        return;
    double layers = 0.0;
    int petDraws = 0;
    if (!openGl) {
        CountDraws(layers, petDraws);
        s_Layers = layers;
    }
    const int fills = std::max(1, int(std::lround(s_Layers)));
    const double floorMs = openGl ? FloorMs(fills) : 0.0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        ++g_UpdateCounter;
        Shop_DrawScene();
    }
    const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.counters["dome_pets"] = double(g_ArcadeDomePets.size());
    if (!openGl) {
        state.counters["layers"] = layers;
        state.counters["pet_draws"] = double(petDraws);
    }
    if (openGl && floorMs > 0.0 && state.iterations() > 0) {
        state.counters["floor_fills"] = double(fills);
        state.counters["floor_ms"] = floorMs;
        state.counters["x_floor"] = wallMs / double(state.iterations()) / floorMs;
    }
    CloseArcade(files, window);
}

void BM_ArcadeMachineFrameNull(benchmark::State& state)
{
    ArcadeFrame(state, false);
}
BENCHMARK(BM_ArcadeMachineFrameNull)->Unit(benchmark::kMillisecond);

void BM_ArcadeMachineFrameOpenGl(benchmark::State& state)
{
    ArcadeFrame(state, true);
}
BENCHMARK(BM_ArcadeMachineFrameOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
