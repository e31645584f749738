// The settings menu over the paused match, as the match scene runs it with the pointer and keys of
// a headless window: opened from the pause menu, closed by its back button, Esc or a right click,
// each of which leaves the pause menu open and taking its own clicks again.
#include <gtest/gtest.h>

#include "engine/app_shell.h"
#include "match/pause_menu.h"
#include "platform/win32/headless.h"
#include "platform/win32/input_injection.h"
#include "platform/win32/key_state.h"
#include "platform/win32/win_messages.h"
#include "platform/win32/window.h"
#include "shell/base/display_state.h"
#include "shell/screens/settings_screen.h"
#include "tests/match/match_scene_fixture.h"

namespace {

// 800 x 600: the entries at y 175, 295 and 415 (x 400); the settings' back button at (680, 566).
class PauseSettings : public matchtest::MatchSceneTest {
protected:
    void SetUp() override
    {
        MatchSceneTest::SetUp();
        Win32_SetHeadless(true);
        Eng_SetClientSize(800, 600);
        Eng_SetWindowed(1);
        ASSERT_TRUE(Eng_CreateMainWindow());
        g_WindowActive = 1;
        g_ResolutionWidth = 800;
        g_ResolutionHeight = 600;
        g_MatchPhase = 5; // no handler
        g_MatchInput = SInputState();
    }
    void TearDown() override
    {
        if (Game_IsSettingsMenuOpen())
            Game_CloseSettingsMenu();
        Win32_ReleaseWindows();
        Win32_ResetKeyState();
        g_WindowHandle = nullptr;
        MatchSceneTest::TearDown();
    }
    // A press of the key (or button) at (x, y), an update with it down, and its release.
    void Tap(int key, int x, int y)
    {
        Win32_InjectCursorPos(x, y);
        Win32_InjectKeyState(key, true);
        Update();
        Win32_InjectKeyState(key, false);
        Update();
    }
    void OpenSettings()
    {
        Match_OpenPauseMenu();
        Update(); // the opening update takes no input
        Tap(VK_LBUTTON, 400, 295);
        ASSERT_TRUE(Game_IsSettingsMenuOpen());
    }
};

TEST_F(PauseSettings, ClosingTheSettingsReturnsToAPauseMenuThatTakesClicksAgain)
{
    struct SWay {
        const char* name;
        int key, x, y;
    };
    const SWay ways[] = {{"back", VK_LBUTTON, 680, 566}, {"Esc", VK_ESCAPE, 400, 300}, {"right click", VK_RBUTTON, 400, 175}};
    for (const SWay& w : ways) {
        SCOPED_TRACE(w.name);
        OpenSettings();
        EXPECT_EQ(g_SettingsScreen.hover, -1) << "the opening click is not the settings' own";
        const int timer = g_MatchPhaseTimer;
        // Held over the settings, the key reaches neither the pause menu nor the match.
        Win32_InjectCursorPos(w.x, w.y);
        Win32_InjectKeyState(w.key, true);
        Update();
        EXPECT_FALSE(Game_IsSettingsMenuOpen());
        Update(3);
        EXPECT_TRUE(g_PauseMenu.open) << "the press that closed the settings does not resume";
        Win32_InjectKeyState(w.key, false);
        Update();
        EXPECT_TRUE(g_PauseMenu.open);
        EXPECT_EQ(g_MatchPhaseTimer, timer) << "the paused match stood still";
        Tap(VK_LBUTTON, 400, 175); // return
        EXPECT_FALSE(g_PauseMenu.open);
        EXPECT_GT(g_MatchPhaseTimer, timer) << "the match goes on";
    }
}

} // namespace
