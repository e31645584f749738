// The scene driver's table of scene updates (tests/support/scene_updates.h) is the start-up's.
#include <gtest/gtest.h>

#include "shell/startup/scene_table.h"
#include "tests/support/scene_updates.h"

namespace {

TEST(SceneUpdates, TheDriversTableIsTheStartUpsTable)
{
    for (int id = 0; id < SCENE_COUNT; ++id)
        EXPECT_EQ(testsupport::kSceneUpdates[id], g_SceneUpdates[id]) << "scene " << id;
}

} // namespace
