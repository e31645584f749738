// The engine's batched quad renderer. The game never creates one and draws with CTexture instead,
// so the sprite list stays empty; only its device-loss steps exist.
#pragma once

#include "engine/graphics/resource_list.h"

extern SResourceList g_SpriteList;

// Device-loss steps over g_SpriteList.
void Eng_ReleaseSprites();
void Eng_RestoreSprites();
