// The scenes of the main loop by id, and the switch from one to another.
#pragma once

#include <cstdint>

enum EScene : int32_t {
    SCENE_SPLASH = 0,
    SCENE_TITLE = 1,
    SCENE_SAVE_SELECT = 2,
    SCENE_SETTINGS = 3,
    SCENE_CHARACTER_SELECT = 4,
    SCENE_MAIN_MENU = 5,
    SCENE_SHOP = 6,
    SCENE_ROOM = 7,
    SCENE_STORY = 8,
    SCENE_CAMPAIGN_SELECT = 9,
    SCENE_PROFILE = 10,
    SCENE_RESULTS = 11,
    SCENE_MATCH = 12,
    SCENE_ENDING = 13,
    SCENE_EXIT = 14,
    SCENE_COUNT = 15,
};

// Switches scene: the current id becomes the previous one, the new id takes effect at the next
// update, which initialises the scene.
void Game_SwitchScene(int32_t sceneId);
