/*
 * Forwards each side of a device reset to a single release call and keeps no state.
 */
#include "shell/startup/device_reset.h"

#include "engine/graphics/surface.h"
#include "matchview/card_picture_cache.h"

void Game_BeforeDeviceReset()
{
    Eng_ReleaseRenderTargets();
}

void Game_AfterDeviceReset()
{
    View_ReleaseCardRenders();
}
