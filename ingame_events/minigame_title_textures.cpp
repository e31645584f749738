/*
 * Fills the six title slots from numbered pictures and empties them again, holding one texture
 * reference per filled slot.
 */
#include "ingame_events/minigame_title_textures.h"

#include <string>

#include "engine/graphics/texture.h"
#include "match/state/minigame_base.h"
#include "shell/texture_registry.h"

void Evt_LoadMinigameTitleTextures()
{
    Evt_ReleaseMinigameTitleTextures();
    for (int i = 0; i < kMinigameTitleTextures; ++i) {
        CTexture* t = Game_LoadRegistryTexture("qzaadd/spring2018_minigame_title0" + std::to_string(i));
        // An object without a loaded picture is released at once, and its slot stays null.
        if (t && !t->IsLoaded()) {
            t->Release(); // a missing picture draws nothing
            t = nullptr;
        }
        g_MinigameTitleTextures[i] = t;
    }
}

void Evt_ReleaseMinigameTitleTextures()
{
    for (CTexture*& t : g_MinigameTitleTextures) {
        if (t)
            t->Release();
        t = nullptr;
    }
}
