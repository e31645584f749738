// The card shuffle's drawing wired to the match view: the screen tint shader of the view's shader
// table, the players' portraits and the minigames' host figure loaded with the effect graphics.
// The layer hooks install it (Game_InstallLayerHooks).
#pragma once

void Game_InstallCardShuffleViewHooks();
