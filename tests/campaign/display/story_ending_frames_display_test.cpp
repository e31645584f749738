// The present pick and the ending's frames on the OpenGL device at 1280 x 720 and 800 x 600, from
// the kit's pictures: the hovered present grown, the big ending picture cropped on a wide screen,
// the roll's pictures over the veil, and the veil turned white at the end. Frames go to
// build/frames/StoryEndingFrames*.png.
#include <string>

#include "campaign/ending_scene.h"
#include "campaign/scenario_dispatch.h"
#include "campaign/story_scene.h"
#include "shell/base/display_state.h"
#include "shell/game_globals.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "shell/screen_fade.h"
#include "shell/texture_registry.h"
#include "tests/engine/display/display_fixture.h"

namespace {

struct SSize {
    int w, h;
};

class StoryEndingFrames : public DisplayGraphics, public ::testing::WithParamInterface<SSize> {
protected:
    void SetUp() override
    {
        StartDevice(GetParam().w, GetParam().h);
        w = GetParam().w;
        h = GetParam().h;
        g_ResolutionWidth = w;
        g_ResolutionHeight = h;
        g_ScreenFade = SFadeLayer();
        QZAFileOp files;
        files.Mount(testsupport::GameDir() + "/data/qzaadd.pak", "qzaadd", false);
        files.Mount(testsupport::GameDir() + "/data/ending.pak", "ending", false);
    }
    void TearDown() override
    {
        g_StorySteps.clear();
        g_StoryScene = SStoryScene();
        if (g_Ending.picture)
            g_Ending.picture->Release();
        g_Ending = SEnding();
        for (CTexture** t : {&g_PresentBoxes[0], &g_EndingRoll})
            if (*t) {
                (*t)->Release();
                *t = nullptr;
            }
        g_CampaignStageId = 0;
        DisplayGraphics::TearDown();
    }
    // The present pick with box `hovered` pointed at (-1 none).
    std::vector<uint8_t> DrawPresents(int hovered)
    {
        SStoryStep step;
        step.kind = STORY_STEP_PICK_ITEM;
        step.backdrop = STORY_BACKDROP_DARK;
        g_StorySteps = {step};
        SStoryScene& s = g_StoryScene;
        s.state = STORY_STATE_RUNNING;
        s.nextStep = 1;
        s.kind = STORY_STEP_PICK_ITEM;
        s.updatesInStep = 200; // every box has come down
        s.frameCounter = 0;
        s.hoveredPresent = hovered;
        Story_DrawStoryScene();
        Capture(hovered < 0 ? "_plain" : "");
        return frame;
    }
    // The ending of `stage` at `counter`, with its picture and the roll.
    void DrawEnding(int32_t stage, int32_t counter)
    {
        g_CampaignStageId = stage;
        g_EndingRoll = CTexture::LoadFromArchive(STextureLoadOptions(g_EndingRollPath));
        ASSERT_NE(g_EndingRoll, nullptr);
        Story_EnterEnding();
        ASSERT_NE(g_Ending.picture, nullptr) << Story_GetEndingPicture(stage);
        g_ScreenFade = SFadeLayer();
        g_Ending.bubbles.clear();
        g_Ending.counter = counter;
        Story_DrawEnding();
        Capture();
    }
    // Pixels that differ between two frames in (x0, y0)-(x1, y1).
    int Changed(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int x0, int y0, int x1, int y1) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 4;
                n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
            }
        return n;
    }
    int w = 0, h = 0;
};

TEST_P(StoryEndingFrames, StoryPresents)
{
    g_PresentBoxes[0] = CTexture::LoadFromArchive(STextureLoadOptions("qzaadd/presentbox"));
    ASSERT_NE(g_PresentBoxes[0], nullptr);
    const std::vector<uint8_t> plain = DrawPresents(-1);
    const std::vector<uint8_t> hovered = DrawPresents(2);
    // The five boxes stand in the band: the middle one differs from the dark fill.
    EXPECT_FALSE(Near(Rgb(w / 2, h / 2), 0x141414, 3)) << std::hex << Rgb(w / 2, h / 2);
    // The hovered middle box grows to 320 across: it reaches past the others' lower edge
    // (h/2 + 128) to h/2 + 160, and its sides past the 256-wide box under it, but no further.
    EXPECT_GT(Changed(plain, hovered, w / 2 - 100, h / 2 + 130, w / 2 + 100, h / 2 + 158), 0);
    EXPECT_EQ(Changed(plain, hovered, w / 2 - 100, h / 2 + 162, w / 2 + 100, h / 2 + 200), 0);
    EXPECT_EQ(Changed(plain, hovered, w / 2 + 308 - 100, h / 2 + 130, w / 2 + 308 - 60, h / 2 + 158), 0)
        << "the first box is not hovered";
    EXPECT_EQ(Changed(plain, hovered, 0, 0, w / 2 - 165, h / 2 - 170), 0);
}

// Stage 1006's 2048 x 1536 picture at counter 900 (zoomed out, fully opaque): on a screen wider
// than 4:3 it is as wide as the screen and cropped at the top and bottom (its sky's row 192 at the
// top, for 1280 x 720), on 4:3 it shows whole.
TEST_P(StoryEndingFrames, EndingPicture)
{
    DrawEnding(1006, 900);
    const bool wide = w * 3 > h * 4;
    // The sky's gradient from (250, 150, 80) to (255, 230, 170) down the picture.
    const float t = wide ? 192.0f / 1536.0f : 0.0f;
    const uint32_t sky = uint32_t(250 + 5 * t + 0.5f) << 16 | uint32_t(150 + 80 * t + 0.5f) << 8 |
                         uint32_t(80 + 90 * t + 0.5f);
    EXPECT_TRUE(Near(Rgb(w * 200 / 1280, 0), sky, 4)) << std::hex << Rgb(w * 200 / 1280, 0) << " " << sky;
    // The path the travellers walk shows at the bottom between two of them.
    EXPECT_TRUE(Near(Rgb(w * 1124 / 2048, h - 2), 0xE2C48C, 6)) << std::hex << Rgb(w * 1124 / 2048, h - 2);
}

// Late in the roll (the picture gone): the roll's fifth picture, 150 x 360, framed in its tone,
// stands at its line over the half-white veil.
TEST_P(StoryEndingFrames, EndingRoll)
{
    const int counter = h + 3200; // entry 4's line at h/2 - 200
    DrawEnding(101, counter);
    const int line = Story_GetRollLine(4, counter, h);
    ASSERT_EQ(line, h / 2 - 200);
    // The frame's tone: a mix of the warm and the cool tone at 0.4.
    EXPECT_TRUE(Near(Rgb(w / 2, line + 41), 0xC9BCAE, 8)) << std::hex << Rgb(w / 2, line + 41);
    // Beside the picture the veil over the warm gradient, no picture.
    EXPECT_FALSE(Near(Rgb(w / 2 - 120, line + 41), 0xC9BCAE, 8));
    EXPECT_FALSE(Near(Rgb(w - 4, h - 4), 0xFFFFFF, 4)) << "the veil is half white over the gradient's warm corner";
}

// At the end the veil turns the screen white; the last picture stays at H/2 - 150 over it.
TEST_P(StoryEndingFrames, EndingVeil)
{
    DrawEnding(101, 8800);
    EXPECT_TRUE(Near(Rgb(4, 4), 0xFFFFFF, 1)) << std::hex << Rgb(4, 4);
    EXPECT_TRUE(Near(Rgb(w - 4, h - 4), 0xFFFFFF, 1)) << std::hex << Rgb(w - 4, h - 4);
    const int line = Story_GetRollLine(10, 8800, h);
    ASSERT_EQ(line, h / 2 - 150);
    // The last picture's frame in the cool tone (120, 170, 255).
    EXPECT_TRUE(Near(Rgb(w / 2, line + 41), 0x78AAFF, 8)) << std::hex << Rgb(w / 2, line + 41);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StoryEndingFrames, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         [](const auto& info) { return std::to_string(info.param.w); });

} // namespace
