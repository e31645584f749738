// One frame of the main menu on the OpenGL device (llvmpipe under Xvfb in CI) with the kit's
// pictures at 1280 x 720: the backdrop, the side strips, the seven item tiles with their labels
// (the first hovered), the bars, the profile figure with its shadow, the tooltip of the first item
// and the pointer, with the menu's update (the figure's breathing, the timer). The menu draws no
// snowfall, header or help line of its own. The time per frame is wall time; the CPU column is
// the main thread's.
#include <benchmark/benchmark.h>

#include "tests/benchmarks/bench_devices.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/graphics/shader.h"
#include "engine/random.h"
#include "frontend/scene_frame.h"
#include "frontend/main_menu_scene.h"
#include "frontend/menu_interactable_character.h"
#include "frontend/ui/menu_texts.h"
#include "frontend/ui/tooltip.h"
#include "database/head_anchors.h"
#include "database/outfits.h"
#include "database/unit_def.h"
#include "database/unit_look.h"
#include "shell/game_globals.h"
#include "frontend/ui/menu_snowfall.h"
#include "frontend/ui/mouse_pointer.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "shell/screen_fade.h"

namespace {

struct SMainMenuDevice : benchdevice::SMenuDevice {
    SMainMenuDevice(int w, int h)
        : SMenuDevice(w, h,
                      {{"units.pak", "units/"},
                       {"hairs.pak", "hairs/"},
                       {"hats.pak", "hats/"},
                       {"face.pak", "face/"},
                       {"alphamask.pak", "alphamasks"}})
    {
        if (!ok)
            return;
        Db_BuildOutfitTables();
        Db_BuildUnitTable();
        Db_BuildHeadAnchorTable();
        g_MainMenuCharacter.SetLooks(Match_MakeUnitLookList(101, SUnitLook(), SUnitLook()), 1);
        g_Game.sharedTooltip = &tooltip;
        g_ScreenFade = SFadeLayer();
        g_MainMenu.state = MAIN_MENU_ITEMS;
        g_MainMenu.hover = 0;
        g_MainMenu.introOpacity = 0;
        g_MainMenu.slideIn = 0;
        tooltip.SetText(Menu_GetMenuString(594), 4, w - 120, h - 120);
        tooltip.SetPosition(w / 2 - 200, h / 2 - 140);
        tooltip.SetOffset(10, 10);
        tooltip.Show();
        g_TooltipClock = [] { return uint64_t(1) << 40; }; // its show delay long over
        g_PointerX = w / 2 - 200;
        g_PointerY = h / 2 - 140;
    }
    ~SMainMenuDevice()
    {
        g_Game.sharedTooltip = nullptr;
        g_TooltipClock = Menu_TooltipClockNow;
        g_MainMenuCharacter.Clear();
    }
    CQZATooltip tooltip;
};

void BM_MainMenuFrame(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    SMainMenuDevice device(w, h);
    if (!device.ok) {
        state.SkipWithError("no OpenGL device");
        return;
    }
    for (auto _ : state) {
        g_MainMenu.timer = (g_MainMenu.timer + 1) % 10000;
        g_MainMenuCharacter.Update();
        Menu_DrawMainMenu();
    }
}

BENCHMARK(BM_MainMenuFrame)->Args({1280, 720})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
