/*
 * Finds a scene's update function by using the id as an array index and calls it, ignoring ids
 * outside the table and entries that are null.
 */
#include "shell/startup/scene_table.h"

#include "campaign/campaign_select.h"
#include "campaign/ending_scene.h"
#include "campaign/story_scene.h"
#include "engine/app_shell.h"
#include "frontend/character_select_scene.h"
#include "frontend/main_menu_scene.h"
#include "frontend/save_select_scene.h"
#include "frontend/splash_scene.h"
#include "frontend/title_scene.h"
#include "match/match_scene.h"
#include "profile/scene/profile_scene.h"
#include "profile/results/results_scene.h"
#include "room/room_scene.h"
#include "shell/screens/settings_screen.h"
#include "shop/shop_scene.h"

// The position is the id: counting from 0, Room_Update is 7 and Match_UpdateMatchScene is 12, so a
// new scene must take the same place here as among the ids.
SceneUpdateFn g_SceneUpdates[SCENE_COUNT] = {
    Menu_UpdateSplash,          Menu_UpdateTitle,
    Menu_UpdateSaveSelect,      Game_UpdateSettingsScene,
    Menu_UpdateCharacterSelect, Menu_UpdateMainMenu,
    Shop_UpdateScene,           Room_Update,
    Story_UpdateStoryScene,     Story_UpdateCampaignSelect,
    Profile_UpdateScene, Results_Update,
    Match_UpdateMatchScene,     Story_UpdateEnding,
    Eng_RequestClose,
};

void Game_RunSceneUpdate(int32_t sceneId)
{
    if (sceneId < 0 || sceneId >= SCENE_COUNT)
        return;
    // If SCENE_COUNT grew without a new entry above, the last slot would be null and its scene
    // would do nothing.
    if (SceneUpdateFn update = g_SceneUpdates[sceneId])
        update();
}
