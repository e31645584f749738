// The event stories' backdrops on the OpenGL device at 1280 x 720 and 800 x 600, from the kit's
// tables and pictures: the 2018 beach, the summer picture, the dark narration, the 2019 beach, the
// washed field, the dimmed line and the centre line. Frames go to build/frames/.
#include <string>

#include "campaign/beach_background.h"
#include "campaign/scenario_dispatch.h"
#include "campaign/story_scene.h"
#include "engine/archive/qza_file_op.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/screen_fade.h"
#include "tests/engine/display/display_fixture.h"
#include "tests/support/test_paths.h"

namespace {

struct SSize {
    int w, h;
};

uint32_t Channel(uint32_t rgb, int shift)
{
    return (rgb >> shift) & 0xFFu;
}

class StoryEventFrames : public DisplayGraphics, public ::testing::WithParamInterface<SSize> {
protected:
    void SetUp() override
    {
        StartDevice(GetParam().w, GetParam().h);
        w = GetParam().w;
        h = GetParam().h;
        g_ResolutionWidth = w;
        g_ResolutionHeight = h;
        g_ScreenFade = SFadeLayer();
        g_FrameDeltaMs = 16.0f;
        QZAFileOp files;
        files.Init();
        files.Mount(testsupport::GameDir() + "/data/define.pak", "define", false);
        files.Mount(testsupport::GameDir() + "/data/qzaadd.pak", "qzaadd", false);
    }
    void TearDown() override
    {
        Game_ClearStoryScene();
        g_StorySteps.clear();
        g_StoryScene = SStoryScene();
        DisplayGraphics::TearDown();
    }
    // Step n of the scenario's script as the scene draws it (backdrop, bands, speech boxes).
    void Show(int32_t id, int n, const std::string& name)
    {
        Story_BuildScenarioScript(id);
        ASSERT_GT(int(g_StorySteps.size()), n);
        const SStoryStep& step = g_StorySteps[size_t(n)];
        SStoryScene& s = g_StoryScene;
        s.state = STORY_STATE_RUNNING;
        s.nextStep = n + 1;
        s.speaker = step.speakerSlot;
        for (int k = 0; k < 3; ++k)
            s.shown[k] = step.slotFrame[k];
        Story_DrawStoryScene();
        Capture("_" + name);
    }
    int w = 0, h = 0;
};

TEST_P(StoryEventFrames, StoryBeach2018)
{
    Show(1600, 3, "StoryBeach2018");
    const uint32_t top = Rgb(w / 2, h / 2 - h / 6 + 2), middle = Rgb(w / 2, h / 2);
    // The sky in the band's top rows: blue above red.
    EXPECT_GT(Channel(top, 0), Channel(top, 16)) << std::hex << top;
    EXPECT_NE(middle, 0x141414u);
    EXPECT_EQ(g_BeachBackground.Layers().size(), 3u);
    EXPECT_GT(g_BeachBackground.GetTime(), 0.0f) << "drawn, its time runs";
}

TEST_P(StoryEventFrames, StoryPicture)
{
    Show(1600, 22, "StoryPicture");
    // The painted scene, untinted, centred at its own size: its sunset in the middle, warm.
    const uint32_t middle = Rgb(w / 2, h / 2);
    EXPECT_GT(Channel(middle, 16), Channel(middle, 0)) << std::hex << middle;
    EXPECT_FALSE(Near(middle, 0xFFFFFF, 40)) << std::hex << middle;
    // Step 16 tints it 0x14FFFFFF: hardly more than the white it is cleared to.
    Game_ClearStoryScene();
    Show(1600, 16, "StoryPictureFaint");
    EXPECT_TRUE(Near(Rgb(w / 2, h / 2), 0xFFFFFF, 40)) << std::hex << Rgb(w / 2, h / 2);
}

TEST_P(StoryEventFrames, StoryDarkNarration)
{
    Show(1600, 25, "StoryDarkNarration");
    EXPECT_TRUE(Near(Rgb(w / 2, h / 2 - h / 6 + 2), 0x141414, 3)) << std::hex << Rgb(w / 2, h / 2 - h / 6 + 2);
}

TEST_P(StoryEventFrames, StoryBeach2019Alt)
{
    Show(2200, 39, "StoryBeach2019Alt");
    const uint32_t top = Rgb(w / 2, h / 2 - h / 6 + 2);
    EXPECT_NE(top, 0x141414u);
    EXPECT_EQ(g_BeachBackground2019.Layers().size(), 2u);
    EXPECT_EQ(g_StorySteps[39].slotAltPortrait[0], 1);
}

TEST_P(StoryEventFrames, StoryWashed)
{
    Show(1303, 24, "StoryWashed");
    EXPECT_EQ(g_StorySteps[24].backdrop, STORY_BACKDROP_WASHED_FIELD);
}

TEST_P(StoryEventFrames, StoryDimmed)
{
    Show(1401, 20, "StoryDimmed");
    EXPECT_EQ(g_StorySteps[18].kind, STORY_STEP_DIM_LINE);
}

TEST_P(StoryEventFrames, StoryCentreLine)
{
    Show(1801, 14, "StoryCentreLine");
    EXPECT_EQ(g_StorySteps[14].speakerSlot, 2);
    EXPECT_EQ(g_StorySteps[14].slotFrame[2], 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StoryEventFrames, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         [](const auto& info) { return std::to_string(info.param.w); });

} // namespace
