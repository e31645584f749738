// The front-end scenes headless: a headless window whose pointer and buttons the scene driver sets,
// the null device, fake fonts with every menu, help and profile text laid out, the unit tables,
// and a scratch working folder for user.dat.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "database/head_anchors.h"
#include "database/outfits.h"
#include "database/unit_def.h"
#include "engine/app_shell.h"
#include "frontend/help_line.h"
#include "frontend/character_select_scene.h"
#include "frontend/main_menu_scene.h"
#include "frontend/save_select_scene.h"
#include "frontend/menu_interactable_character.h"
#include "frontend/title_header.h"
#include "frontend/ui/menu_texts.h"
#include "frontend/ui/shared_label_buttons.h"
#include "frontend/unlock_popup.h"
#include "matchview/card_textures.h"
#include "platform/win32/headless.h"
#include "platform/win32/input_injection.h"
#include "platform/win32/key_state.h"
#include "platform/win32/win_messages.h"
#include "platform/win32/window.h"
#include "profile/profile_texts.h"
#include "shell/game_globals.h"
#include "shell/base/input_records.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "shell/base/user_folder.h"
#include "tests/frontend/frontend_fixture.h"
#include "tests/support/save_fixture.h"
#include "tests/support/scene_driver.h"
#include "tests/support/test_paths.h"

namespace fetest {

// Every menu text with its key as text; the help texts of the save select; the profile texts.
inline void FillScreenTexts()
{
    g_MenuTexts.clear();
    for (const auto& [key, id] : Menu_GetMenuTextKeys())
        g_MenuTexts[id] = Menu_LayoutMenuText(id, key);
    g_HelpLine = SHelpLine();
    g_HelpLine.helpTexts = {{10, "Choose a slot"}, {11, "Load it?"}};
    g_ProfileTexts = {{436, Text_SetTextObject(g_FontSystemLarger, "Empty", 400, 50)}};
    g_ProfileLabelTexts = {{434, Text_SetTextObject(g_FontSystemLarge, "Stars", 110, 40)},
                           {435, Text_SetTextObject(g_FontSystemLarge, "Cards", 110, 40)}};
}

// The fixture's three slots: a used slot of unit 100 (owning the anniversary's home mark), an
// empty slot, a used slot of the paired unit 20018.
inline std::vector<testsupport::SFixtureSlot> FixtureSlots()
{
    testsupport::SFixtureSlot first, second;
    first.used = true;
    first.name = "Anna";
    first.unit = 100;
    first.looks[0] = {1, 3, 5, 0, 2};
    first.stars = 120;
    first.cards = 42;
    first.homeMarks = {18}; // the anniversary gift had: no notice over the menu
    second.used = true;
    second.name = "Bo";
    second.unit = 20018;
    second.stars = 7;
    second.cards = 3;
    return {first, testsupport::SFixtureSlot(), second};
}

class SceneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Db_BuildOutfitTables();
        Db_BuildUnitTable();
        Db_BuildHeadAnchorTable();
    }
    void SetUp() override { Start(1280, 720); }
    void Start(int w, int h)
    {
        m_SavedDir = std::filesystem::current_path();
        m_Dir = testsupport::ScratchDir(testsupport::CurrentTestName());
        std::filesystem::current_path(m_Dir);
        g_SaveFolder.clear();
        g_SaveTooNewHandler = [](const std::string&, const std::string&) {};
        Win32_SetHeadless(true);
        Eng_SetClientSize(w, h);
        Eng_SetWindowed(1);
        ASSERT_TRUE(Eng_CreateMainWindow());
        ASSERT_TRUE(testsupport::StartNullGraphics(w, h));
        SetScreen(w, h);
        g_WindowActive = 1;
        g_MouseActivated = 0;
        g_BorderlessMode = 0;
        g_FrameTickCount = 100000;
        UseFakeMenuFonts();
        FillScreenTexts();
        g_SharedLabelButtons.clear();
        g_ScreenFade = SFadeLayer();
        g_TransitionFade = SFadeLayer();
        g_SaveData = SSaveData();
        g_Game.sceneSubState = 0;
        g_UpdateCounter = 0;
        Win32_InjectCursorPos(0, 0);
    }
    void TearDown() override
    {
        Menu_CloseUnlockPopup(); // a notice a scene opened goes with the device
        g_MainMenuPopupQueue.clear();
        g_SharedLabelButtons.clear();
        g_MenuTexts.clear();
        g_Fonts.clear();
        View_ReleaseCardGraphics(); // the card pictures a scene drew are made on this device
        g_MainMenuCharacter.Clear(); // so are the menu figure and the title header a scene loaded
        Menu_ReleaseTitleHeader();
        for (CMenuCharacter& figure : g_CharacterSelect.figures)
            figure.Clear();
        for (CMenuCharacter& figure : g_CharacterSelect.slotFigures)
            figure.Clear();
        for (CMenuCharacter& figure : g_SaveSelectState.slotFigures)
            figure.Clear();
        Eng_ReleaseResourceList(&g_TextureList);
        Eng_DestroyGraphics();
        Win32_ReleaseWindows();
        Win32_ResetKeyState();
        g_WindowHandle = nullptr;
        std::filesystem::current_path(m_SavedDir);
    }
    void WriteFixtureSave(int lastSlot = -1)
    {
        ASSERT_TRUE(testsupport::WriteSaveFile("user.dat", FixtureSlots(), lastSlot));
    }
    int Cx() const { return g_ResolutionWidth / 2; }
    int Cy() const { return g_ResolutionHeight / 2; }

    std::filesystem::path m_SavedDir;
    std::string m_Dir;
};

} // namespace fetest
