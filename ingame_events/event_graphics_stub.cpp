/*
 * Loads and releases the minigames' pictures as one group; the two functions call matching loaders
 * and releasers in the same order, so a set added to one needs its counterpart in the other.
 */
#include "ingame_events/event_graphics_stub.h"

#include "ingame_events/minigame_card_shuffle_pictures.h"
#include "ingame_events/minigame_title_textures.h"
#include "ingame_events/stage_band.h"

void Evt_LoadMinigameGraphics()
{
    Minigame_LoadCardShuffleTextures();
    Minigame_LoadMemoryMatchTextures();
    Minigame_LoadWhackGraphics();
    Evt_LoadMinigameTitleTextures();
    Evt_LoadRouletteTextures();
    Evt_LoadStageBandTextures();
    Evt_LoadStageBandGradient();
}

void Evt_ReleaseMinigameGraphics()
{
    Minigame_ReleaseCardShuffleTextures();
    Minigame_ReleaseMemoryMatchTextures();
    Minigame_ReleaseWhackGraphics();
    Evt_ReleaseMinigameTitleTextures();
    Evt_ReleaseRouletteTextures();
    Evt_ReleaseStageBandTextures();
    Evt_ReleaseStageBandGradient();
}
