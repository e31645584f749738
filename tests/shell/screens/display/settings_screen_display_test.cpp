// The settings screen drawn on the OpenGL device with the kit's sheet, fonts and texts: one frame
// per page, saved under build/frames/.
#include <algorithm>
#include <vector>

#include "database/card_texts.h"
#include "database/outfits.h"
#include "database/unit_def.h"
#include "frontend/ui/menu_snowfall.h"
#include "frontend/ui/mouse_pointer.h"
#include "shell/game_globals.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "shell/screen_fade.h"
#include "shell/settings_file.h"
#include "shell/screens/settings_screen.h"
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
    // The longest run of columns in [l, r) (relative to the middle) with nothing but the panel's
    // white in rows [t, b).
    int WidestBlankRun(int l, int r, int t, int b) const
    {
        int best = 0, run = 0;
        for (int x = 640 + l; x < 640 + r; ++x) {
            bool blank = true;
            for (int y = 360 + t; blank && y < 360 + b; ++y) {
                const SPixel p = At(x, y);
                blank = p.r > 225 && p.g > 225 && p.b > 225;
            }
            run = blank ? run + 1 : 0;
            best = std::max(best, run);
        }
        return best;
    }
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
    EXPECT_TRUE(Reddish(At(640 - 280 + 260, 360 - 50)));
    EXPECT_FALSE(Reddish(At(640 - 280, 360 - 50)));
    EXPECT_GT(Inked(-285, -108, 0, -78), 40); // the option's label

    DrawPage(SETTINGS_PAGE_SCREEN, "_screen");
    EXPECT_TRUE(Reddish(At(640 - 280 + 150, 360 - 57))); // windowed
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

// Each choice's text ends before the next choice's circle: the columns just left of the next
// choice's selection sign stay blank. A case selects the later choice of a pair, so that its
// sign (30 pixels wide, centred on the circle) is drawn.
TEST_F(SettingsScreenDisplay, ChoiceTextsEndBeforeTheNextChoice)
{
    struct SCase {
        const char* name;
        int page;
        int y;
        int firstX, nextX; // circles of the pair
        void (*select)();
    };
    const SCase cases[] = {
        {"slow/normal", 0, -50, -280, -150, [] { g_Settings.gameSpeed = 2; }},
        {"normal/fast", 0, -50, -150, -20, [] { g_Settings.gameSpeed = 3; }},
        {"fast/super fast", 0, -50, -20, 110, [] { g_Settings.gameSpeed = 4; }},
        {"random/unique", 0, 60, -280, -100, [] { g_Settings.computerCharacters = 0; }},
        {"filter", 0, 150, -280, -100, [] { g_Settings.profanityFilter = 0; }},
        {"full screen/windowed", 1, -57, -280, -130, [] { g_Settings.screenMode = 1; }},
        {"windowed/borderless", 1, -57, -130, 20, [] { g_Settings.screenMode = 2; }},
        {"colour screen", 1, 44, -280, -160, [] { g_Settings.fullColourScreen = 0; }},
        {"colour textures", 1, 146, -280, -160, [] { g_Settings.fullColourTextures = 0; }},
        {"announcer A/B", 2, 90, -280, -100, [] { g_Settings.announcer = 1; }},
        {"announcer C/D", 2, 120, -280, -100, [] { g_Settings.announcer = 3; }},
        {"mute", 2, 90, 51, 171, [] { g_Settings.muteWhenUnfocused = 0; }},
        {"only for me", 3, 120, -285, -165, [] { g_Settings.voicesOnlyForMe = 0; }},
        {"voice text", 3, 120, 51, 171, [] { g_Settings.showVoiceText = 0; }},
        {"overlap", 3, 190, -285, -165, [] { g_Settings.avoidVoiceOverlap = 0; }},
    };
    for (const SCase& c : cases) {
        g_Settings = Game_DefaultSettings();
        c.select();
        g_SettingsScreen.page = c.page;
        ASSERT_TRUE(Eng_BeginScene());
        Game_DrawSettingsPicture();
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
        Eng_EndScene();
        // Something is drawn between the circles (the first choice's text) ...
        EXPECT_LT(WidestBlankRun(c.firstX + 15, c.nextX - 15, c.y - 12, c.y + 12),
                  c.nextX - c.firstX - 30)
            << c.name;
        // ... the later choice's sign is drawn, and the four columns left of it are blank.
        EXPECT_TRUE(Reddish(At(640 + c.nextX, 360 + c.y))) << c.name;
        EXPECT_EQ(4, WidestBlankRun(c.nextX - 19, c.nextX - 15, c.y - 12, c.y + 12)) << c.name;
    }
}

// The pointer: the settings scene draws its own; opened over the match it draws none, since the
// match draws the pointer last over its whole frame (a second one would show over the first).
TEST_F(SettingsScreenDisplay, OnlyTheSceneDrawsThePointer)
{
    Menu_LoadPointerTextures();
    ASSERT_NE(g_PointerImages.currentNormal, nullptr);
    g_SystemCursorShown = 0;
    g_PointerButtonUp = 1;
    for (const bool overMatch : {false, true}) {
        g_SettingsScreen.menuOpen = overMatch ? 1 : 0;
        std::vector<uint32_t> at[2];
        for (int k = 0; k < 2; ++k) {
            g_PointerX = 640 + 200 * (k ? 1 : -1);
            g_PointerY = 360 + 150;
            ASSERT_TRUE(Eng_BeginScene());
            Eng_ClearColor(0xFF204050u);
            Game_DrawSettingsPicture();
            Capture(overMatch ? "_pointerOverMatch" : "_pointerScene");
            Eng_EndScene();
            for (int dy = 0; dy < 40; dy += 4)
                for (int dx = 0; dx < 40; dx += 4)
                    at[k].push_back(Rgb(640 - 200 + dx, 360 + 150 + dy));
        }
        int differing = 0;
        for (size_t i = 0; i < at[0].size(); ++i)
            differing += Near(at[0][i], at[1][i], 20) ? 0 : 1;
        if (overMatch)
            EXPECT_EQ(differing, 0) << "no pointer of its own over the match";
        else
            EXPECT_GT(differing, 20) << "the scene's pointer";
    }
    g_SettingsScreen.menuOpen = 0;
    Menu_ReleasePointerTextures();
}
