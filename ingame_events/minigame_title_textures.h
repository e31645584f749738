// The minigames' six intro title pictures ("qzaadd/spring2018_minigame_title00" .. "05") into the
// title table the minigame base reads (g_MinigameTitleTextures, match/state/minigame_base.h).
#pragma once

void Evt_LoadMinigameTitleTextures();
void Evt_ReleaseMinigameTitleTextures();
