// The update of every scene id as the start-up's scene table has them (shell/startup/scene_table.h),
// for the scene driver of the screens' tests, which link no start-up: the table holds the screens',
// the match's and the exit's updates, all of the screens' layer and below.
// tests/shell/startup/scene_updates_test.cpp checks that the two tables agree.
#pragma once

#include <cstdint>

#include "shell/scene_switch.h"

namespace testsupport {

using SceneUpdate = void (*)();

extern const SceneUpdate kSceneUpdates[SCENE_COUNT];

// Calls the update of the scene; ids outside the table call nothing.
void RunSceneUpdate(int32_t sceneId);

} // namespace testsupport
