/*
 * Selects the target from two globals; borderless mode with a null target falls back to the back
 * buffer.
 */
#include "frontend/ui/frame.h"

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/texture.h"
#include "shell/base/display_state.h"
#include "shell/base/window_services.h"

void Menu_RestoreSceneRenderTarget()
{
    if (g_BorderlessMode && g_BorderlessTarget)
        g_BorderlessTarget->SetAsRenderTarget();
    else
        Eng_SetBackBufferRenderTarget();
}
