#include "frontend/scene_frame.h"

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/texture.h"
#include "shell/display_state.h"
#include "shell/game_globals.h"
#include "shell/placeholder_frame.h"
#include "shell/window_frames.h"

bool Menu_IsDrawingUpdate()
{
    return Game_IsDrawingUpdate();
}

bool Menu_BeginSceneFrame(uint32_t clearColour)
{
    if (!Eng_BeginScene())
        return false;
    Eng_ClearColor(clearColour);
    Eng_ClearDepth(1.0f);
    return true;
}

void Menu_EndSceneFrame()
{
    Game_PresentScaledScreen();
    Eng_EndScene();
    if (Eng_Present() == D3D_OK && g_BorderlessMode && g_BorderlessTarget)
        g_BorderlessTarget->SetAsRenderTarget();
}
