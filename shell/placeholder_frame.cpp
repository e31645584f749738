#include "shell/placeholder_frame.h"

#include "engine/debug_log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/texture.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "shell/base/window_services.h"
#include "shell/game_globals.h"
#include "shell/scene_switch.h"
#include "sound/effect_table.h"
#include "text/bitmap_font.h"
#include "text/font_slots.h"
#include "text/text_layout.h"

namespace {

SInputState s_Input;

const char* PlaceholderSceneName(int sceneId)
{
    static const char* const names[] = {
        "Splash",       "Title",          "Save slots", "Settings", "Character select",
        "Main menu",    "Shop",           "Room",       "Story",    "Campaign select",
        "Profile",      "Results",        "Match",      "Ending",   "Exit",
    };
    return sceneId >= 0 && sceneId < int(sizeof names / sizeof names[0]) ? names[sceneId] : "";
}

void DrawPlaceholderLabel()
{
    const SFontRecord* font = Text_GetFont(g_FontSystemLarge);
    if (!font)
        return;
    int x = int(400 * g_ScaleX);
    int y = int(280 * g_ScaleY);
    Text_DrawStringAligned(font, PlaceholderSceneName(g_Game.sceneId), 1, x, y, 0.0f, 0xFFFFFFFF,
                           g_ScaleX, g_ScaleY);
}

// A click, a right click or Esc leaves for the main menu, which opened these scenes. The results
// come from a match and wait for their own screen.
bool LeavesForMainMenu()
{
    SInputState& in = s_Input;
    Game_ReadMouseState(in);
    Game_ReadKeyboardState(in);
    if (g_Game.sceneId == SCENE_RESULTS)
        return false;
    return in.leftButton == INPUT_PRESSED || in.rightButton == INPUT_PRESSED || in.keyEscape == INPUT_PRESSED;
}

} // namespace

bool Game_IsDrawingUpdate()
{
    return g_UpdatesPerFrame <= 0 || g_UpdateCounter % g_UpdatesPerFrame == 0;
}

void Game_RunPlaceholderScene(uint32_t clearColor)
{
    if (g_Game.sceneInit) {
        g_Game.sceneInit = 0;
        // A press that began before the scene (the click that opened it) counts as held.
        s_Input = SInputState{};
        s_Input.leftButton = s_Input.rightButton = s_Input.keyEscape = INPUT_HELD;
    }
    if (LeavesForMainMenu()) {
        Eng_DebugLog("Placeholder scene %d: back to the main menu\n", g_Game.sceneId);
        Snd_PlayEffect(2);
        Game_SwitchScene(SCENE_MAIN_MENU);
        return;
    }
    if (!Game_IsDrawingUpdate() || !Eng_BeginScene())
        return;
    Eng_ClearColor(clearColor);
    DrawPlaceholderLabel();
    Game_PresentScaledScreen();
    Eng_EndScene();
    // In borderless mode the game draws into its own target, made current again after a present.
    if (D3D_SUCCEEDED(Eng_Present()) && g_BorderlessTarget)
        g_BorderlessTarget->SetAsRenderTarget();
}
