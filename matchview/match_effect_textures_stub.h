// Stand-ins for the match view's own pictures that the texture registry's start-up loads and its
// exit releases, until the match presentation is built (docs/stubs.md): they load nothing.
#pragma once

// The pick-up picture system/game_sys_efct.
void View_LoadPickupTexture();
void View_ReleasePickupTexture();
// The star confetti system/star0..4 with their planes.
void View_LoadStarTextures();
void View_ReleaseStarTextures();
// The message popup pictures and digits with their planes.
void View_LoadMessagePopupTextures();
void View_ReleaseMessagePopupTextures();
