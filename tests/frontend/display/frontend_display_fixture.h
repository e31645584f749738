// The front end on the OpenGL device with the kit's data: fonts and texts, the widget pictures,
// the title's and the save slots' sheets, the backdrop's bubbles and camera, the unit figures.
#pragma once

#include "database/head_anchors.h"
#include "database/outfits.h"
#include "database/unit_def.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/graphics/shader.h"
#include "frontend/help_line.h"
#include "frontend/title_header.h"
#include "frontend/ui/menu_snowfall.h"
#include "frontend/ui/mouse_pointer.h"
#include "frontend/ui/shared_label_buttons.h"
#include "matchview/effect_assets.h"
#include "shell/game_globals.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "shell/screen_fade.h"
#include "shell/startup/layer_hooks.h"
#include "tests/engine/display/display_fixture.h"
#include "tests/support/frontend_pictures.h"
#include "text/bitmap_font.h"
#include "text/font_slots.h"
#include "text/language.h"

class FrontendDisplay : public DisplayGraphics {
protected:
    void SetUp() override {}
    void Open(int w, int h)
    {
        // Figures get their shaders, hair and pet through the hooks the start-up installs.
        Game_InstallLayerHooks();
        StartDevice(w, h);
        Eng_InitModels();
        QZAFileOp files;
        const std::string data = testsupport::GameDir() + "/data/";
        const std::pair<const char*, const char*> mounts[] = {
            {"font.pak", "fonts"},       {"define.pak", "define"},       {"qzaadd.pak", "qzaadd"},
            {"srf.pak", "srf"},          {"units.pak", "units/"},        {"hairs.pak", "hairs/"},
            {"hats.pak", "hats/"},       {"face.pak", "face/"},          {"alphamask.pak", "alphamasks"},
            {"shader.pak", "shaders"}};
        for (const auto& [archive, point] : mounts)
            files.Mount(data + archive, point, false);
        g_CurrentLanguage = LANGUAGE_ENGLISH;
        g_ResolutionWidth = w;
        g_ResolutionHeight = h;
        g_ScaleX = float(w) / 800.0f;
        g_ScaleY = float(h) / 600.0f;
        g_BorderlessMode = 0;
        g_SystemCursorShown = 0;
        g_ScreenFade = SFadeLayer();
        g_TransitionFade = SFadeLayer();
        g_UpdatesPerFrame = 1;
        g_Fonts.clear();
        Text_LoadFonts();
        Db_BuildOutfitTables();
        Db_BuildUnitTable();
        Db_BuildHeadAnchorTable();
        View_LoadEffectShaders();
        g_SharedLabelButtons.clear();
        testsupport::LoadFrontendPictures();
    }
    // Everything Open made, so that a test can open another screen size after it.
    void Close()
    {
        if (started) {
            testsupport::ReleaseFrontendPictures();
            g_SharedLabelButtons.clear();
            View_ReleaseEffectShaders();
            Eng_DestroyModels();
            Eng_ReleaseResourceList(&g_PixelShaderList);
        }
        g_Fonts.clear();
        DisplayGraphics::TearDown();
        started = false;
    }
    void TearDown() override { Close(); }
    // Begins a frame cleared to the colour (0xRRGGBB) and depth 1.
    void BeginClearFrame(uint32_t rgb)
    {
        ASSERT_TRUE(Eng_BeginScene());
        Eng_ClearColor(0xFF000000u | rgb);
        Eng_ClearDepth(1.0f);
    }
    // Brightness (the mean of the channels) of a pixel.
    int Light(int x, int y) const
    {
        const SPixel p = At(x, y);
        return (int(p.r) + int(p.g) + int(p.b)) / 3;
    }
    // Pixels of the rectangle whose colour differs from `rgb` by more than the tolerance.
    int Differing(int l, int t, int r, int b, uint32_t rgb, int tolerance = 24) const
    {
        int n = 0;
        for (int y = t; y < b; ++y)
            for (int x = l; x < r; ++x)
                n += !Near(Rgb(x, y), rgb, tolerance);
        return n;
    }
};
