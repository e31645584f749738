#include "matchview/match_effect_textures_stub.h"

#include "matchview/unit_shaders_stub.h"

// Of the match's effect pictures and pixel shaders, only the two that unit figures draw with exist
// so far.
void View_LoadMatchEffectTextures() { View_LoadUnitShaders(); }
void View_ReleaseMatchEffectTextures() { View_ReleaseUnitShaders(); }
void View_LoadPickupTexture() {}
void View_ReleasePickupTexture() {}
void View_LoadStarTextures() {}
void View_ReleaseStarTextures() {}
void View_LoadMessagePopupTextures() {}
void View_ReleaseMessagePopupTextures() {}
