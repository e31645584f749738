#include "shell/placeholder_frame.h"

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/texture.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/window_services.h"
#include "shell/game_globals.h"
#include "shell/scene_switch.h"
#include "text/bitmap_font.h"
#include "text/font_slots.h"
#include "text/text_layout.h"

namespace {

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

} // namespace

bool Game_IsDrawingUpdate()
{
    return g_UpdatesPerFrame <= 0 || g_UpdateCounter % g_UpdatesPerFrame == 0;
}

void Game_RunPlaceholderScene(uint32_t clearColor)
{
    if (g_Game.sceneInit)
        g_Game.sceneInit = 0;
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
