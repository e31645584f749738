// The placeholder scenes of screens not built yet, in a headless window: a click, a right click or
// Esc begun in the scene goes back to the main menu; a press that began before the scene does not,
// and the results (which a match opens) stay.
#include <gtest/gtest.h>

#include "engine/app_shell.h"
#include "platform/win32/headless.h"
#include "platform/win32/input_injection.h"
#include "platform/win32/key_state.h"
#include "platform/win32/win_messages.h"
#include "platform/win32/window.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "shell/game_globals.h"
#include "shell/placeholder_frame.h"
#include "shell/scene_switch.h"

namespace {

class PlaceholderScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        Win32_SetHeadless(true);
        Eng_SetClientSize(800, 600);
        Eng_SetWindowed(1);
        ASSERT_TRUE(Eng_CreateMainWindow());
        g_WindowActive = 1;
        g_FrameTickCount = 10000;
        g_MouseActivated = 0;
        Win32_InjectCursorPos(400, 300);
    }
    void TearDown() override
    {
        Win32_ReleaseWindows();
        Win32_ResetKeyState();
        g_WindowHandle = nullptr;
    }
    void Enter(int scene)
    {
        g_Game.sceneId = scene;
        g_Game.sceneInit = 1;
    }
    // One update of the scene; the scene it is in afterwards.
    int Update()
    {
        Game_RunPlaceholderScene(0xFF402818);
        return g_Game.sceneId;
    }
};

TEST_F(PlaceholderScene, AClickARightClickOrEscGoesBackToTheMainMenu)
{
    for (const int key : {VK_LBUTTON, VK_RBUTTON, VK_ESCAPE})
        for (const int scene : {SCENE_SHOP, SCENE_CAMPAIGN_SELECT, SCENE_PROFILE, SCENE_STORY}) {
            SCOPED_TRACE("key " + std::to_string(key) + ", scene " + std::to_string(scene));
            Enter(scene);
            EXPECT_EQ(Update(), scene);
            Win32_InjectKeyState(key, true);
            EXPECT_EQ(Update(), SCENE_MAIN_MENU);
            EXPECT_EQ(g_Game.previousSceneId, scene);
            Win32_InjectKeyState(key, false);
        }
}

TEST_F(PlaceholderScene, APressFromBeforeTheSceneAndTheResultsStay)
{
    Win32_InjectKeyState(VK_LBUTTON, true); // the click that opened the scene, still held
    Enter(SCENE_SHOP);
    EXPECT_EQ(Update(), SCENE_SHOP);
    EXPECT_EQ(Update(), SCENE_SHOP);
    Win32_InjectKeyState(VK_LBUTTON, false);
    EXPECT_EQ(Update(), SCENE_SHOP);

    Enter(SCENE_RESULTS);
    Update();
    Win32_InjectKeyState(VK_ESCAPE, true);
    EXPECT_EQ(Update(), SCENE_RESULTS);
}

} // namespace
