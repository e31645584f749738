// The settings screen drawn on the OpenGL device with the kit's sheet, fonts and texts: one frame
// per page, saved under build/frames/.
#include "database/card_texts.h"
#include "database/outfits.h"
#include "database/unit_def.h"
#include "frontend/menu_snowfall_stub.h"
#include "shell/display_state.h"
#include "shell/game_globals.h"
#include "shell/interface_sheets.h"
#include "shell/screen_fade.h"
#include "shell/settings_file.h"
#include "shell/settings_screen.h"
#include "shell/texture_registry.h"
#include "tests/engine/display/display_fixture.h"
#include "text/bitmap_font.h"
#include "text/font_slots.h"
#include "text/language.h"

namespace {

class SettingsScreenDisplay : public DisplayGraphics {
protected:
    void SetUp() override
    {
        StartDevice(1280, 720);
        QZAFileOp files;
        const std::string data = testsupport::GameDir() + "/data/";
        files.Mount(data + "font.pak", "fonts", false);
        files.Mount(data + "define.pak", "define", false);
        g_CurrentLanguage = LANGUAGE_ENGLISH;
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
        g_BorderlessMode = 0;
        g_ScreenFade = SFadeLayer();
        g_Settings = Game_DefaultSettings();
        g_Fonts.clear();
        Text_LoadFonts();
        Db_LoadUnitTexts();
        Db_BuildOutfitTables();
        Db_BuildUnitTable();
        g_OptionsSheet = Game_LoadRegistryTexture("system/config_system");
        g_Game.uiButtonsTexture = Game_LoadRegistryTexture("system/ui_buttons");
        Menu_InitSnowfall(g_Snowfall, 2.0f, 1.0f, 8);
        Game_OpenSettingsMenu();
        g_SettingsScreen.menuOpen = 0; // drawn as the scene, with its background
    }
    void TearDown() override
    {
        Menu_ReleaseSnowfall(g_Snowfall);
        g_OptionsSheet = nullptr;
        g_Game.uiButtonsTexture = nullptr;
        g_SettingsScreen = SSettingsScreen();
        g_Fonts.clear();
        DisplayGraphics::TearDown();
    }
    void DrawPage(int page, const std::string& name)
    {
        g_SettingsScreen.page = page;
        ASSERT_TRUE(Eng_BeginScene());
        Game_DrawSettingsPicture();
        Capture(name);
        Eng_EndScene();
    }
    // Pixels in the rectangle (relative to the middle) darker than the panel's white.
    int Inked(int l, int t, int r, int b) const
    {
        int n = 0;
        for (int y = 360 + t; y < 360 + b; ++y)
            for (int x = 640 + l; x < 640 + r; ++x)
                if (At(x, y).r < 160)
                    ++n;
        return n;
    }
    static bool Reddish(SPixel p) { return p.r > 180 && p.g < 120 && p.b < 120; }
};

} // namespace

TEST_F(SettingsScreenDisplay, EveryPage)
{
    ASSERT_TRUE(g_OptionsSheet->IsLoaded());
    ASSERT_FALSE(g_SettingsTexts.empty());

    DrawPage(SETTINGS_PAGE_SYSTEM, "_system");
    EXPECT_TRUE(Near(Rgb(5, 100), 0xFFFFFF, 40)) << std::hex << Rgb(5, 100); // the light gradient
    EXPECT_GT(At(640 + 200, 360 + 200).r, 230); // the panel
    // The selection sign on "fast", the settings' game speed, and none on "slow".
    EXPECT_TRUE(Reddish(At(640 - 280 + 260 + 11, 360 - 50)));
    EXPECT_FALSE(Reddish(At(640 - 280 + 11, 360 - 50)));
    EXPECT_GT(Inked(-285, -108, 0, -78), 40); // the option's label

    DrawPage(SETTINGS_PAGE_SCREEN, "_screen");
    EXPECT_TRUE(Reddish(At(640 - 280 + 150 + 11, 360 - 57))); // windowed
    EXPECT_GT(Inked(-285, 185, 200, 215), 40); // the restart notice

    g_Settings.musicVolume = 2;
    DrawPage(SETTINGS_PAGE_SOUND, "_sound");
    // Music boxes 0..2 filled (blue), box 3 empty (light).
    const SPixel filled = At(640 - 100 + 2 * 25 + 15, 360 - 50);
    const SPixel empty = At(640 - 100 + 3 * 25 + 15, 360 - 50);
    EXPECT_GT(filled.b, filled.r + 60);
    EXPECT_GT(empty.r, 200);

    DrawPage(SETTINGS_PAGE_VOICE, "_voice");
    EXPECT_GT(Inked(-271, -62, -160, -38), 20); // the first character's name
}
