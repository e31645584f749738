#include "frontend/ui/frame.h"

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/texture.h"
#include "shell/display_state.h"
#include "shell/window_frames.h"

void Menu_RestoreSceneRenderTarget()
{
    if (g_BorderlessMode && g_BorderlessTarget)
        g_BorderlessTarget->SetAsRenderTarget();
    else
        Eng_SetBackBufferRenderTarget();
}
