/*
 * Gives the picture load and release calls empty bodies, so calling them in any order or number
 * changes nothing.
 */
#include "matchview/match_effect_textures_stub.h"

void View_LoadPickupTexture() {}
void View_ReleasePickupTexture() {}
void View_LoadStarTextures() {}
void View_ReleaseStarTextures() {}
void View_LoadMessagePopupTextures() {}
void View_ReleaseMessagePopupTextures() {}
