// The story scene's frame on the OpenGL device at 1280 x 720 and 800 x 600: the bars by who
// speaks and the dark band of backdrop mode 1. Frames go to build/frames/StoryScene*.png.
#include <string>

#include "campaign/scenario_dispatch.h"
#include "campaign/story_scene.h"
#include "shell/base/display_state.h"
#include "shell/screen_fade.h"
#include "tests/engine/display/display_fixture.h"

namespace {

struct SSize {
    int w, h;
};

class StorySceneDisplay : public DisplayGraphics, public ::testing::WithParamInterface<SSize> {
protected:
    void SetUp() override
    {
        StartDevice(GetParam().w, GetParam().h);
        g_ResolutionWidth = GetParam().w;
        g_ResolutionHeight = GetParam().h;
        g_ScreenFade = SFadeLayer();
    }
    void TearDown() override
    {
        g_StorySteps.clear();
        g_StoryScene = SStoryScene();
        DisplayGraphics::TearDown();
    }
    // One step on screen: slot `speaker` speaks, both slots take part.
    void ShowStep(int speaker, int backdrop)
    {
        SStoryStep step;
        step.speakerSlot = speaker;
        step.slotFrame[0] = step.slotFrame[1] = 1;
        step.backdrop = backdrop;
        g_StorySteps = {step};
        SStoryScene& s = g_StoryScene;
        s.state = STORY_STATE_RUNNING;
        s.nextStep = 1;
        s.speaker = speaker;
        s.shown[0] = s.shown[1] = 1;
        Story_DrawStoryScene();
        Capture();
    }
};

TEST_P(StorySceneDisplay, StoryLineBarsFollowTheSpeaker)
{
    const int w = GetParam().w, h = GetParam().h;
    ShowStep(1, STORY_BACKDROP_DARK);
    // The top bar's right half is plain: slot 0 is dimmed while slot 1 speaks.
    EXPECT_TRUE(Near(Rgb(w - 4, h / 2 - 200), 0xC09C68, 3)) << std::hex << Rgb(w - 4, h / 2 - 200);
    // The bottom bar's left half is plain, at full brightness.
    EXPECT_TRUE(Near(Rgb(4, h / 2 + 200), 0xFFCF8A, 3)) << std::hex << Rgb(4, h / 2 + 200);
    // The cream screen outside the bars and the band.
    EXPECT_TRUE(Near(Rgb(4, 4), 0xFFE0B3, 3)) << std::hex << Rgb(4, 4);
}

TEST_P(StorySceneDisplay, StoryDarkBand)
{
    const int w = GetParam().w, h = GetParam().h;
    ShowStep(0, STORY_BACKDROP_DARK);
    EXPECT_TRUE(Near(Rgb(w / 2, h / 2), 0x141414, 3)) << std::hex << Rgb(w / 2, h / 2);
    EXPECT_TRUE(Near(Rgb(w / 2, h / 2 - h / 6 + 2), 0x141414, 3));
    EXPECT_FALSE(Near(Rgb(w / 2, h / 2 - h / 6 - 3), 0x141414, 3)) << "the band ends at h/2 - h/6";
    // Now slot 0 speaks: its bar is bright, slot 1's dimmed.
    EXPECT_TRUE(Near(Rgb(w - 4, h / 2 - 200), 0xFFCF8A, 3));
    EXPECT_TRUE(Near(Rgb(4, h / 2 + 200), 0xC09C68, 3));
}

INSTANTIATE_TEST_SUITE_P(Sizes, StorySceneDisplay, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         [](const auto& info) { return std::to_string(info.param.w); });

} // namespace
