// The story band's second field: stage 1006's and scenario 1400's overlay field fading in over the
// first at the overlay's level, put back as it was when the scene is left, and 1303's field in its
// second colours after its match. On the null device, with a field list of plain planes.
#include <gtest/gtest.h>

#include "board/field_info.h"
#include "campaign/campaign_flow.h"
#include "campaign/scenario_dispatch.h"
#include "campaign/story_scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/model.h"
#include "shell/game_globals.h"
#include "tests/frontend/scene_fixture.h"

namespace {

class StoryOverlayField : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        g_FieldList.assign(20, SFieldInfo());
        for (SFieldInfo& f : g_FieldList) {
            f.layers.assign(2, SFieldLayer());
            for (int i = 0; i < 2; ++i) {
                SFieldLayer& l = f.layers[size_t(i)];
                l.enabled = 1;
                l.drawPass = 1;
                l.model = CModel::CreatePlane(256.0f, 256.0f, 2, 2, 1.0f, nullptr);
                l.model->SetMeshShaderFlags(0x100, -1);
                l.colour[0] = i == 0 ? 1.0f : 0.4f;
                l.fadeTargetAlpha[1] = 0.25f; // the second colour
                l.blendTargetW[2] = 0.5f;     // the second blend colour
            }
        }
        g_IsCampaignStage = 1;
        g_CampaignStageField = 6;
    }
    void TearDown() override
    {
        SStoryScene& s = g_StoryScene;
        if (s.camera)
            s.camera->Release();
        s.camera = nullptr;
        g_StoryScene = SStoryScene();
        g_StorySteps.clear();
        for (SFieldInfo& f : g_FieldList)
            for (SFieldLayer& l : f.layers)
                if (l.model)
                    l.model->Release();
        g_FieldList.clear();
        g_CampaignStageId = 0;
        g_CampaignFlowState = 0;
        g_IsCampaignStage = 0;
        SceneTest::TearDown();
    }
    // The scene prepared for `scenario` (one step of `backdrop`) and drawn once at `level`.
    void PrepareAndDraw(int32_t scenario, int32_t backdrop, float level)
    {
        SStoryStep step;
        step.backdrop = backdrop;
        g_StoryScenarioId = scenario;
        g_StorySteps = {step};
        Story_PrepareStoryScene();
        SStoryScene& s = g_StoryScene;
        s.state = STORY_STATE_RUNNING;
        s.nextStep = 1;
        s.overlayOn = 1;
        s.overlayLevel = level;
        Story_DrawStoryScene();
    }
    static uint32_t Flags(const SFieldLayer& l) { return l.model->GetMesh(0)->m_ShaderKey.lightingMode; }
};

TEST_F(StoryOverlayField, Stage1006FadesField18InAndPutsItBackOnLeaving)
{
    g_CampaignStageId = 1006;
    g_CampaignFlowState = STAGE_STATE_STORY_BEFORE;
    PrepareAndDraw(1010, STORY_BACKDROP_WASHED_FIELD, 0.5f);
    const SStoryScene& s = g_StoryScene;
    EXPECT_EQ(s.backgroundField, 6);
    ASSERT_EQ(s.overlayField, 18);
    std::vector<SFieldLayer>& layers = g_FieldList[18].layers;
    EXPECT_EQ(Flags(layers[0]), 0x400u) << "the fading plane glows";
    EXPECT_FLOAT_EQ(layers[0].colour[0], 0.5f);
    EXPECT_FLOAT_EQ(layers[1].colour[0], 0.5f * 0.15f);
    EXPECT_FLOAT_EQ(g_FieldList[6].layers[0].colour[0], 1.0f) << "the field under it is untouched";

    Story_LeaveStoryScene();
    EXPECT_FLOAT_EQ(layers[0].colour[0], 1.0f);
    EXPECT_FLOAT_EQ(layers[1].colour[0], 0.4f) << "the alpha it had, for the stage's own match";
    EXPECT_EQ(Flags(layers[0]), 0x100u);
    EXPECT_EQ(g_StoryScene.overlayField, -1);
}

TEST_F(StoryOverlayField, OverlayFieldsByStageAndScenario)
{
    struct SCase {
        int32_t stage, state, scenario, background, overlay;
    };
    const SCase cases[] = {
        {1006, STAGE_STATE_STORY_AFTER, 1011, 18, -1},
        {1006, STAGE_STATE_EPISODE, 1010, 6, -1}, // an episode sharing the number
        {1302, STAGE_STATE_STORY_AFTER, 1301, 6, 3},
        {1302, STAGE_STATE_STORY_BEFORE, 1300, 6, -1},
        {0, STAGE_STATE_EPISODE, 1400, 6, 2},
    };
    for (const SCase& c : cases) {
        g_CampaignStageId = c.stage;
        g_CampaignFlowState = c.state;
        PrepareAndDraw(c.scenario, STORY_BACKDROP_FIELD, 0.25f);
        const SStoryScene& s = g_StoryScene;
        EXPECT_EQ(s.backgroundField, c.background) << c.stage << " " << c.scenario;
        EXPECT_EQ(s.overlayField, c.overlay) << c.stage << " " << c.scenario;
        if (c.overlay >= 0) {
            EXPECT_FLOAT_EQ(g_FieldList[size_t(c.overlay)].layers[0].colour[0], 0.25f);
            EXPECT_EQ(Flags(g_FieldList[size_t(c.overlay)].layers[0]), 0x100u) << "only 1006's plane glows";
        }
        Story_LeaveStoryScene();
        for (const SFieldInfo& f : g_FieldList)
            ASSERT_FLOAT_EQ(f.layers[1].colour[0], 0.4f);
    }
}

// With the overlay off, or over a box-scene field, the overlay field is not drawn.
TEST_F(StoryOverlayField, NoCrossFadeWithTheOverlayOffOrOverABoxScene)
{
    g_CampaignStageId = 1006;
    g_CampaignFlowState = STAGE_STATE_STORY_BEFORE;
    PrepareAndDraw(1010, STORY_BACKDROP_FIELD, 0.5f);
    g_FieldList[18].layers[0].colour[0] = 0.9f;
    g_StoryScene.overlayOn = 0;
    Story_DrawStoryScene();
    EXPECT_FLOAT_EQ(g_FieldList[18].layers[0].colour[0], 0.9f);
    Story_LeaveStoryScene();

    g_FieldList[6].drawMode = 1;
    PrepareAndDraw(1010, STORY_BACKDROP_FIELD, 0.5f);
    EXPECT_FLOAT_EQ(g_FieldList[18].layers[0].colour[0], 1.0f);
}

// A field index outside the list, or a field without layers, leaves the band to the dark fill:
// the scene still gets its camera and draws without touching the list.
TEST_F(StoryOverlayField, AFieldThatCannotBeShownLeavesTheDarkFill)
{
    g_FieldList[4].layers.front().model->Release();
    g_FieldList[4].layers.back().model->Release();
    g_FieldList[4].layers.clear();
    for (int32_t field : {-1, 20, 99999, 4}) {
        g_CampaignStageField = field;
        PrepareAndDraw(100, STORY_BACKDROP_FIELD, 0.5f);
        EXPECT_FALSE(g_StoryScene.fieldUsable) << field;
        EXPECT_NE(g_StoryScene.camera, nullptr) << field;
    }
}

TEST_F(StoryOverlayField, Scenario1303AfterItsMatchShowsTheSecondColours)
{
    g_CampaignStageId = 1303;
    g_CampaignFlowState = STAGE_STATE_STORY_AFTER;
    PrepareAndDraw(1303, STORY_BACKDROP_FIELD, 0.0f);
    const SStoryScene& s = g_StoryScene;
    EXPECT_TRUE(s.fieldRecoloured);
    EXPECT_FLOAT_EQ(s.fieldCopy.layers[0].blendColour[2], 0.5f);
    EXPECT_FLOAT_EQ(s.fieldCopy.layers[1].colour[1], 0.25f);
    EXPECT_FLOAT_EQ(s.fieldCopy.layers[0].colour[1], 1.0f) << "the first layer keeps its draw colour";
    // Drawn in the copy's colours, the list entry keeps its own.
    EXPECT_FLOAT_EQ(g_FieldList[6].layers[1].colour[1], 1.0f);
    EXPECT_FLOAT_EQ(g_FieldList[6].layers[0].blendColour[2], 1.0f);

    g_CampaignFlowState = STAGE_STATE_STORY_BEFORE;
    PrepareAndDraw(1303, STORY_BACKDROP_FIELD, 0.0f);
    EXPECT_FALSE(g_StoryScene.fieldRecoloured);
    EXPECT_FLOAT_EQ(g_StoryScene.fieldCopy.layers[1].colour[1], 1.0f);
}

} // namespace
