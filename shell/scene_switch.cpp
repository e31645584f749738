/*
 * Records a scene change in g_Game, saving the old id before overwriting it.
 */
#include "shell/scene_switch.h"

#include "shell/game_globals.h"

void Game_SwitchScene(int32_t sceneId)
{
    g_Game.previousSceneId = g_Game.sceneId;
    g_Game.sceneId = sceneId;
    g_Game.sceneInit = 1;
}
