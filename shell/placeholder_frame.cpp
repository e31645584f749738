#include "shell/placeholder_frame.h"

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/texture.h"
#include "shell/window_frames.h"
#include "shell/frame_globals.h"
#include "shell/game_globals.h"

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
    Game_PresentScaledScreen();
    Eng_EndScene();
    // In borderless mode the game draws into its own target, made current again after a present.
    if (D3D_SUCCEEDED(Eng_Present()) && g_BorderlessTarget)
        g_BorderlessTarget->SetAsRenderTarget();
}
