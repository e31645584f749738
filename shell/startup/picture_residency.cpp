#include "shell/startup/picture_residency.h"

#include <malloc.h>

#include "engine/graphics/texture_deferred.h"
#include "shell/game_globals.h"

namespace {

int32_t s_Scene = -1;
uint32_t s_SceneStart = 0;
uint32_t s_LastIdleCheck = 0;

void Release(uint32_t unusedSince)
{
    // The freed pixels go back to the system at once, not only to the allocator.
    if (Eng_ReleaseTexturePixelsUnusedSince(unusedSince) > 0)
        malloc_trim(0);
}

} // namespace

void Game_ReleaseIdlePictures()
{
    Eng_AdvanceTextureFrame();
    const uint32_t now = Eng_GetTextureFrame();
    if (g_Game.sceneId != s_Scene) {
        s_Scene = g_Game.sceneId;
        s_SceneStart = now;
    }
    if (now == s_SceneStart + kSceneSettleFrames)
        Release(s_SceneStart);
    if (now - s_LastIdleCheck >= kPictureIdleFrames) {
        s_LastIdleCheck = now;
        Release(now - kPictureIdleFrames);
    }
}
