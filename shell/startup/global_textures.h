// The whole load and release of the global texture registry (shell/texture_registry.h): the
// registry's own slots and those of the board pieces, the interface sheets and the menu and event
// pictures, and between them the pictures of their owners (the board's objects and decorations,
// the match view's effects, pop-ups and pickups, the co-op unlock icons, the shop's catalogue).
#pragma once

#include <vector>

#include "shell/texture_registry.h"

// Fills the whole registry (the game's main function calls it once, before the sound effects).
void Game_LoadGlobalTextures();
// Releases every slot and sets it empty; a registry that was never filled is left as it is.
void Game_ReleaseGlobalTextures();
// Every path that the registry's own stages name, in load order (the board's object textures and
// the match view's pictures are their owners').
void Game_ListRegistryPictures(std::vector<SRegistryPicturePath>& out);

// The board stage: field list, backdrops, the board's particle, flyer and petal textures, panels
// and home marks.
void Game_LoadBoardAndPieceTextures();
// The second half of the piece-and-sheet stage: the sheets, the co-op unlock icons, the shop's
// catalogue and the match view's pickup, star and pop-up pictures.
void Game_LoadInterfaceSheets();
// The piece-and-sheet stage as the registry runs it: the pieces, then the sheets.
void Game_LoadSystemSprites();
