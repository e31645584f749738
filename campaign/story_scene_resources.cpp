// The pictures and background objects a scenario builder registers for its story before the scene
// starts; the scene lets them go once its last step has passed or it is skipped.
#include "campaign/story_scene.h"

#include "engine/graphics/texture.h"

void Game_AddStoryTexture(CTexture* texture)
{
    g_StoryScene.extraTextures.push_back(texture);
}

CTexture* Game_GetStoryTexture(int index)
{
    const auto& list = g_StoryScene.extraTextures;
    return index < 0 || size_t(index) >= list.size() ? nullptr : list[size_t(index)];
}

void Game_AddStoryBackground(CDialogueBackground* background)
{
    if (background)
        g_StoryScene.backgrounds.push_back(background);
}

void Game_ClearStoryScene()
{
    SStoryScene& s = g_StoryScene;
    for (CTexture* texture : s.extraTextures)
        if (texture)
            texture->Release();
    s.extraTextures.clear();
    for (CDialogueBackground* background : s.backgrounds)
        background->ReleaseTextures();
    s.backgrounds.clear();
}
