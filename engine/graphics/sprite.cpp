#include "engine/graphics/sprite.h"

SResourceList g_SpriteList;

// Nothing in the game creates a sprite, so the list is always empty and both walks do nothing;
// they stay so that the device-loss order keeps its steps.
void Eng_ReleaseSprites()
{
    for (CListBase* item = g_SpriteList.first; item; item = item->GetNext()) {
    }
}

void Eng_RestoreSprites()
{
    for (CListBase* item = g_SpriteList.first; item; item = item->GetNext()) {
    }
}
