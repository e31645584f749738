// The settings screen driven by input records: a headless window whose pointer and buttons the
// test sets, one screen update per step. Clicks change the settings at the places the screen
// lays out, and leaving writes them to config.dat.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "database/outfits.h"
#include "database/unit_def.h"
#include "engine/app_shell.h"
#include "frontend/help_line.h"
#include "frontend/title_header.h"
#include "platform/win32/headless.h"
#include "platform/win32/input_injection.h"
#include "platform/win32/key_state.h"
#include "platform/win32/win_messages.h"
#include "platform/win32/window.h"
#include "shell/game_globals.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "shell/settings_file.h"
#include "shell/screens/settings_screen.h"
#include "sound/effect_table.h"
#include "sound/voice_tables.h"
#include "tests/support/test_paths.h"

namespace {

class SettingsScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Db_BuildOutfitTables();
        Db_BuildUnitTable();
    }
    void SetUp() override
    {
        m_SavedDir = std::filesystem::current_path();
        m_Dir = testsupport::ScratchDir(testsupport::CurrentTestName());
        std::filesystem::current_path(m_Dir);
        Win32_SetHeadless(true);
        Eng_SetClientSize(1280, 720);
        Eng_SetWindowed(1);
        ASSERT_TRUE(Eng_CreateMainWindow());
        g_WindowActive = 1;
        g_MouseActivated = 0;
        g_BorderlessMode = 0;
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
        g_FrameTickCount = 10000;
        g_UpdatesPerFrame = 1;
        g_Settings = Game_DefaultSettings();
        g_ScreenFade = SFadeLayer();
        Win32_InjectCursorPos(0, 0);
    }
    void TearDown() override
    {
        Win32_ReleaseWindows();
        Win32_ResetKeyState();
        g_WindowHandle = nullptr;
        g_SettingsScreen = SSettingsScreen();
        g_HelpLine = SHelpLine();
        g_Settings = Game_DefaultSettings();
        std::filesystem::current_path(m_SavedDir);
    }

    static void Update() { Game_UpdateSettingsScene(); }
    // Points at (x, y) from the middle of the screen and clicks the left button.
    static void ClickAt(int x, int y, int button = VK_LBUTTON)
    {
        Win32_InjectCursorPos(640 + x, 360 + y);
        Update();
        Win32_InjectKeyState(button, true);
        Update();
        Win32_InjectKeyState(button, false);
        Update();
    }
    static void OpenInGame(int page)
    {
        Game_OpenSettingsMenu();
        g_SettingsScreen.page = page;
        Update();
    }
    static SSettings SavedSettings()
    {
        std::ifstream in("config.dat", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        SSettings s = Game_DefaultSettings();
        EXPECT_TRUE(Game_DecodeSettings(bytes.str(), s));
        return s;
    }

    std::filesystem::path m_SavedDir;
    std::string m_Dir;
};

} // namespace

TEST_F(SettingsScreen, ChoicesOfTheSystemAndScreenPages)
{
    struct Click {
        int page, x, y;
        uint32_t SSettings::*u32;
        uint8_t SSettings::*u8;
        uint32_t expected;
    };
    const Click clicks[] = {
        {0, -225, -50, &SSettings::gameSpeed, nullptr, 1},
        {0, 165, -50, &SSettings::gameSpeed, nullptr, 4},
        {0, -200, 60, nullptr, &SSettings::computerCharacters, 1},
        {0, -20, 60, nullptr, &SSettings::computerCharacters, 0},
        {0, -200, 150, &SSettings::profanityFilter, nullptr, 1},
        {1, -75, -57, nullptr, &SSettings::screenMode, 1},
        {1, -280, -57, nullptr, &SSettings::screenMode, 0},
        {1, -100, 44, nullptr, &SSettings::fullColourScreen, 0},
        {1, -100, 146, nullptr, &SSettings::fullColourTextures, 0},
        {1, 175, 40, nullptr, &SSettings::backgroundAnimation, 7},
        {1, 250, 40, nullptr, &SSettings::backgroundAnimation, 10},
    };
    for (const Click& c : clicks) {
        OpenInGame(c.page);
        ClickAt(c.x, c.y);
        const uint32_t got = c.u32 ? g_Settings.*c.u32 : uint32_t(g_Settings.*c.u8);
        EXPECT_EQ(c.expected, got) << "page " << c.page << " at " << c.x << ", " << c.y;
    }
    // Borderless is offered only where available; without it the click does nothing.
    OpenInGame(1);
    g_SettingsScreen.borderlessAvailable = 0;
    ClickAt(60, -57);
    EXPECT_EQ(0, g_Settings.screenMode);
    g_SettingsScreen.borderlessAvailable = 1;
    ClickAt(60, -57);
    EXPECT_EQ(2, g_Settings.screenMode);
}

TEST_F(SettingsScreen, TabsHoverAndTheHelpLine)
{
    g_HelpLine.helpTexts = {{1, "System help"}, {3, "Sound help"}};
    OpenInGame(0);
    Win32_InjectCursorPos(640 + 90, 360 - 170);
    Update();
    EXPECT_EQ(kSettingsHoverFirstTab + 2, g_SettingsScreen.hover);
    ClickAt(90, -170);
    EXPECT_EQ(SETTINGS_PAGE_SOUND, g_SettingsScreen.page);
    EXPECT_EQ("Sound help", g_HelpLine.fullText);
    Win32_InjectCursorPos(640 + 280, 360 + 266);
    Update();
    EXPECT_EQ(kSettingsHoverBack, g_SettingsScreen.hover);
    Win32_InjectCursorPos(640 + 500, 360 + 300);
    Update();
    EXPECT_EQ(-1, g_SettingsScreen.hover);
}

TEST_F(SettingsScreen, SoundPageLevelsAnnouncersAndPages)
{
    OpenInGame(SETTINGS_PAGE_SOUND);
    ClickAt(-80, -48); // music, level 0
    EXPECT_EQ(0, g_Settings.musicVolume);
    ClickAt(-80 + 25 * 4, -18); // effects, level 4
    EXPECT_EQ(4, g_Settings.effectVolume);
    ClickAt(-80, 12); // voices, level 0
    EXPECT_EQ(0, g_Settings.voiceVolume);

    // Four built-in sets, then one choice per character with voices but the second duo figure and
    // the pirate crew member: nine pages of four.
    ASSERT_EQ(35u, g_SettingsScreen.announcerChoices.size());
    EXPECT_EQ(8, Game_GetSettingsAnnouncerLastPage());
    ClickAt(-240, 158); // previous, from the first page to the last
    EXPECT_EQ(8, g_SettingsScreen.announcerPage);
    ClickAt(-60, 158); // next, from the last to the first
    EXPECT_EQ(0, g_SettingsScreen.announcerPage);
    ClickAt(-60, 158);
    EXPECT_EQ(1, g_SettingsScreen.announcerPage);
    // Entry 0 of page 1 is the first character (voice index 0): announcer 4.
    ClickAt(-240, 90);
    EXPECT_EQ(4u, g_Settings.announcer);
    // The mute choices react at the same places on every announcer page.
    ClickAt(90, 90);
    EXPECT_EQ(1, g_Settings.muteWhenUnfocused);
    ClickAt(220, 90);
    EXPECT_EQ(0, g_Settings.muteWhenUnfocused);
    // Entry 3 of page 0, the fourth built-in set.
    g_SettingsScreen.announcerPage = 0;
    ClickAt(-60, 120);
    EXPECT_EQ(3u, g_Settings.announcer);
}

TEST_F(SettingsScreen, VoicePageCharacterLevelsOptionsAndPages)
{
    OpenInGame(SETTINGS_PAGE_VOICE);
    ASSERT_EQ(32u, g_SettingsScreen.voiceCharacters.size());
    const int first = Snd_GetVoiceIndexForUnit(g_SettingsScreen.voiceCharacters[0]);
    ClickAt(25 * 4 - 130, -48); // row 0, level 4
    EXPECT_EQ(4, g_Settings.characterVoiceVolumes[size_t(first)]);
    ClickAt(134, -49); // page up from the first page to the last
    EXPECT_EQ(7, g_SettingsScreen.voicePage);
    ClickAt(134, 31);
    EXPECT_EQ(0, g_SettingsScreen.voicePage);
    ClickAt(-245, 120);
    EXPECT_EQ(1, g_Settings.voicesOnlyForMe);
    ClickAt(220, 120);
    EXPECT_EQ(0, g_Settings.showVoiceText);
    ClickAt(-245, 190);
    EXPECT_EQ(1, g_Settings.avoidVoiceOverlap);
}

TEST_F(SettingsScreen, LeavingTheInGameMenuWritesTheFileAndReloadsAChangedAnnouncer)
{
    for (int way = 0; way < 3; ++way) {
        OpenInGame(SETTINGS_PAGE_SYSTEM);
        ASSERT_TRUE(Game_IsSettingsMenuOpen());
        ClickAt(165, -50); // super fast
        g_LoadedAnnouncer = -1;
        if (way == 0)
            ClickAt(280, 266); // Back
        else if (way == 1)
            ClickAt(-600, 300, VK_RBUTTON); // the right button anywhere
        else
            ClickAt(0, 0, VK_ESCAPE);
        EXPECT_FALSE(Game_IsSettingsMenuOpen()) << way;
        EXPECT_EQ(-1, g_LoadedAnnouncer) << "the announcer did not change";
        EXPECT_EQ(4u, SavedSettings().gameSpeed);
        std::filesystem::remove("config.dat");
    }

    OpenInGame(SETTINGS_PAGE_SOUND);
    g_SettingsScreen.announcerPage = 1;
    ClickAt(-240, 90);
    ClickAt(280, 266);
    EXPECT_EQ(4, g_LoadedAnnouncer); // reloaded for the new setting
    EXPECT_EQ(4u, SavedSettings().announcer);
}

TEST_F(SettingsScreen, AsASceneItFadesInAndOutToTheTitle)
{
    g_HelpLine.helpTexts = {{1, "System help"}, {3, "Sound help"}};
    g_Game.sceneId = SCENE_SETTINGS;
    g_Game.sceneInit = 1;
    Update();
    EXPECT_EQ(0, g_Game.sceneInit);
    EXPECT_EQ(SETTINGS_OPENING, g_SettingsScreen.subState);
    EXPECT_EQ(14, g_TitleHeader.currentTitle);
    EXPECT_EQ("System help", g_HelpLine.fullText);
    ClickAt(165, -50); // still fading in: no click counts
    EXPECT_EQ(3u, g_Settings.gameSpeed);
    for (int i = 0; i < 40 && g_SettingsScreen.subState == SETTINGS_OPENING; ++i)
        Update();
    ASSERT_EQ(SETTINGS_ACTIVE, g_SettingsScreen.subState);
    ClickAt(280, 266);
    EXPECT_EQ(SETTINGS_CLOSING, g_SettingsScreen.subState);
    EXPECT_EQ(SCENE_SETTINGS, g_Game.sceneId);
    for (int i = 0; i < 40 && g_Game.sceneId == SCENE_SETTINGS; ++i)
        Update();
    EXPECT_EQ(SCENE_TITLE, g_Game.sceneId);
    EXPECT_EQ(SCENE_SETTINGS, g_Game.previousSceneId);
    EXPECT_EQ(1, g_Game.sceneInit);
    EXPECT_TRUE(std::filesystem::exists("config.dat"));
}

TEST_F(SettingsScreen, AStoredCharacterAnnouncerOpensOnItsPage)
{
    g_Settings.announcer = 4 + 13; // voice index 13: the second choice of page 4
    Game_OpenSettingsMenu();
    EXPECT_EQ(4, g_SettingsScreen.announcerPage);
    EXPECT_EQ(17, g_SettingsScreen.announcerAtOpening);
}
