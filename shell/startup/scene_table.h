// The update function the main loop calls for each scene (the ids: shell/scene_switch.h).
#pragma once

#include <cstdint>

#include "shell/scene_switch.h"

using SceneUpdateFn = void (*)();

// The update of every scene id, in id order (the exit scene's asks the window to close).
extern SceneUpdateFn g_SceneUpdates[SCENE_COUNT];

// Calls the update of the scene; ids outside 0..14 call nothing.
void Game_RunSceneUpdate(int32_t sceneId);
