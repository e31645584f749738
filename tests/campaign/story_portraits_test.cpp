// Every story's cast has its faces in the kit: each portrait a step of any scenario shows, in the
// outfit variant (or the alternate set) the scene loads it in, has the pose image of the expression
// the step gives it. Built from the compiled-in scripts and the kit's step tables, loaded on the
// null device from the kit's face archive.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "campaign/scenario_dispatch.h"
#include "campaign/scenarios/story_step.h"
#include "campaign/story_scene.h"
#include "database/outfits.h"
#include "database/unit_def.h"
#include "database/unit_graphics.h"
#include "engine/archive/qza_file_op.h"
#include "engine/graphics/model.h"
#include "tests/support/null_graphics.h"
#include "tests/support/test_paths.h"

namespace {

class StoryPortraits : public ::testing::Test {
protected:
    void SetUp() override
    {
        Db_BuildOutfitTables();
        Db_BuildUnitTable();
        ASSERT_TRUE(testsupport::StartNullGraphics(640, 480));
        Eng_InitModels();
        QZAFileOp files;
        files.Init();
        for (const auto& [archive, point] : {std::pair<const char*, const char*>{"face.pak", "face/"},
                                             {"units.pak", "units/"},
                                             {"define.pak", "define"},
                                             {"qzaadd.pak", "qzaadd"}})
            files.Mount(testsupport::GameDir() + "/data/" + archive, point, false);
    }
    void TearDown() override
    {
        for (auto& [key, set] : sets)
            Db_ReleaseUnitGraphics(set);
        Game_ClearStoryScene();
        g_StorySteps.clear();
        Eng_DestroyModels();
        Eng_ReleaseResourceList(&g_TextureList);
        Eng_DestroyGraphics();
        QZAFileOp().Deinit();
    }
    const SUnitGraphics& Set(int32_t unit, int32_t variant)
    {
        const auto key = std::make_pair(unit, variant);
        auto it = sets.find(key);
        if (it == sets.end())
            it = sets.emplace(key, Db_LoadUnitPortraits(unit, variant)).first;
        return it->second;
    }
    std::map<std::pair<int32_t, int32_t>, SUnitGraphics> sets;
};

TEST_F(StoryPortraits, EveryShownFaceIsInTheKit)
{
    std::map<std::string, int32_t> missing; // the face and the first scenario that shows it
    int scripts = 0;
    for (int32_t id = 100; id < 2300; ++id) {
        Story_BuildScenarioScript(id);
        if (g_StorySteps.empty())
            continue;
        ++scripts;
        for (const SStoryStep& step : g_StorySteps)
            for (int k = 0; k < 3; ++k) {
                const int32_t unit = step.portraitId[k], e = step.expression[k];
                if (unit == 0 || e < 0)
                    continue;
                // Groups draw their members from the plain sets, one face each.
                std::vector<int32_t> faces = Story_GetGroupMembers(unit);
                const bool group = !faces.empty();
                if (!group && Story_HasOwnPortrait(unit))
                    faces = {unit};
                for (int32_t face : faces) {
                    const bool alternate = !group && step.slotAltPortrait[k] != 0;
                    const int32_t variant = alternate ? Story_GetAlternatePortraitVariant(id, face)
                                                      : Story_GetPortraitVariant(id, face);
                    const SUnitGraphics& set = Set(face, variant);
                    const bool ok = variant >= 0 && e < kUnitPoseSlots && set.bodyTextures[e] &&
                                    set.bodyTextures[e]->IsLoaded();
                    if (!ok)
                        missing.emplace(std::to_string(face) + " variant " + std::to_string(variant) + " pose " +
                                            std::to_string(e),
                                        id);
                }
            }
    }
    EXPECT_GT(scripts, 100) << "the campaigns' and the event stories' scripts were built";
    std::string list;
    for (const auto& [face, id] : missing)
        list += "\n  " + face + " (in " + std::to_string(id) + ")";
    EXPECT_TRUE(missing.empty()) << missing.size() << " faces missing:" << list;
}

} // namespace
