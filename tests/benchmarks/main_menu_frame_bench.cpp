// One frame of the main menu on the OpenGL device (llvmpipe under Xvfb in CI) with the kit's
// pictures at 1280 x 720: the backdrop, the side strips, the seven item tiles with their labels
// (the first hovered), the bars, the profile figure with its shadow, the tooltip of the first item
// and the pointer, with the menu's update (the figure's breathing, the timer). The menu draws no
// snowfall, header or help line of its own. The time per frame is wall time; the CPU column is
// the main thread's.
#include <benchmark/benchmark.h>

#include "engine/app_shell.h"
#include "engine/archive/qza_file_op.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/graphics/resource_list.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "engine/random.h"
#include "frontend/scene_frame.h"
#include "frontend/main_menu_scene.h"
#include "frontend/menu_interactable_character.h"
#include "frontend/menu_texts.h"
#include "frontend/ui/tooltip.h"
#include "database/head_anchors.h"
#include "database/outfits.h"
#include "database/unit_def.h"
#include "match/unit_look.h"
#include "shell/game_globals.h"
#include "frontend/ui/menu_snowfall.h"
#include "frontend/ui/mouse_pointer.h"
#include "platform/d3d9/d3d9_test_hooks.h"
#include "shell/display_state.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "shell/screen_fade.h"
#include "shell/texture_registry.h"
#include "tests/support/frontend_pictures.h"
#include "tests/support/test_paths.h"
#include "text/bitmap_font.h"
#include "text/font_slots.h"
#include "text/language.h"

namespace {

struct SMenuDevice {
    SMenuDevice(int w, int h)
    {
        window = D3D9_CreateTestWindow(w, h);
        D3D9_SetFallbackWindow(window);
        g_ClientWidth = w;
        g_ClientHeight = h;
        g_Windowed = 1;
        g_WindowActive = 1;
        Eng_InitMathTables();
        ok = window && Eng_InitGraphics();
        if (!ok)
            return;
        Eng_InitModels();
        QZAFileOp files;
        files.Init();
        const std::string data = testsupport::GameDir() + "/data/";
        files.Mount(data + "system.pak", "system", false);
        files.Mount(data + "qzaadd.pak", "qzaadd", false);
        files.Mount(data + "font.pak", "fonts", false);
        files.Mount(data + "define.pak", "define", false);
        files.Mount(data + "shader.pak", "shaders", false);
        const std::pair<const char*, const char*> figures[] = {
            {"units.pak", "units/"}, {"hairs.pak", "hairs/"}, {"hats.pak", "hats/"},
            {"face.pak", "face/"},   {"alphamask.pak", "alphamasks"}};
        for (const auto& [archive, point] : figures)
            files.Mount(data + archive, point, false);
        g_CurrentLanguage = LANGUAGE_ENGLISH;
        g_ResolutionWidth = w;
        g_ResolutionHeight = h;
        g_ScaleX = float(w) / 800.0f;
        g_ScaleY = float(h) / 600.0f;
        g_Fonts.clear();
        Text_LoadFonts();
        testsupport::LoadFrontendPictures();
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
    ~SMenuDevice()
    {
        g_Game.sharedTooltip = nullptr;
        g_TooltipClock = Menu_TooltipClockNow;
        g_MainMenuCharacter.Clear();
        if (ok)
            testsupport::ReleaseFrontendPictures();
        Eng_DestroyModels();
        Eng_ReleaseResourceList(&g_TextureList);
        Eng_DestroyGraphics();
        QZAFileOp().Deinit();
        D3D9_DestroyTestWindow(window);
        g_Fonts.clear();
    }
    SWindowHandle* window = nullptr;
    bool ok = false;
    CQZATooltip tooltip;
};

void BM_MainMenuFrame(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    SMenuDevice device(w, h);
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
