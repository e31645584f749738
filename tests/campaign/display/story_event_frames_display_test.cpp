// The event stories' backdrops on the OpenGL device at 1280 x 720 and 800 x 600, from the kit's
// tables, pictures, faces and field list: the 2018 beach (its band of sun), the summer picture, the
// dark narration, the 2019 beach, the washed field, the dimmed line, the centre line and slot 1's
// mirrored face. Frames go to build/frames/.
#include <algorithm>
#include <string>
#include <vector>

#include "campaign/beach_background.h"
#include "campaign/scenario_dispatch.h"
#include "campaign/story_scene.h"
#include "database/outfits.h"
#include "database/unit_def.h"
#include "engine/archive/qza_file_op.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_device.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/game_globals.h"
#include "shell/interface_sheets.h"
#include "shell/screen_fade.h"
#include "tests/campaign/story_field_list.h"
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

// The beach with its passes open to the test, to draw them one by one.
class CPassBeach : public BeachBackground {
public:
    using CBeachBackgroundBase::DrawPass;
};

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
        g_CampaignStageField = 0;
        g_CampaignFlowState = 0;
        g_IsCampaignStage = 0;
        Db_BuildOutfitTables();
        Db_BuildUnitTable();
        QZAFileOp files;
        files.Init();
        for (const char* const* m : {kDefine, kQzaadd, kFace, kUnits, kShaders})
            files.Mount(testsupport::GameDir() + "/data/" + m[0], m[1], false);
        Eng_InitModels();
        storyfields::Load();
        g_DialogueSheet = CTexture::LoadFromArchive(STextureLoadOptions("system/dialogue"));
    }
    void TearDown() override
    {
        SStoryScene& s = g_StoryScene;
        for (auto* sets : {&s.portraits, &s.alternatePortraits}) {
            for (auto& entry : *sets)
                Db_ReleaseUnitGraphics(entry.second);
            sets->clear();
        }
        if (s.camera)
            s.camera->Release();
        s.camera = nullptr;
        Game_ClearStoryScene();
        g_StorySteps.clear();
        g_StoryScene = SStoryScene();
        if (g_DialogueSheet)
            g_DialogueSheet->Release();
        g_DialogueSheet = nullptr;
        storyfields::Release();
        Eng_DestroyModels();
        DisplayGraphics::TearDown();
    }
    // The scene prepared for the scenario's script and run to step n as it stands once its
    // transitions and overlays have settled (portraits in, line typed, a dimmed band at half
    // black, a washed one at its full flash), then drawn.
    void Show(int32_t id, int n, const std::string& name)
    {
        Story_BuildScenarioScript(id);
        ASSERT_GT(int(g_StorySteps.size()), n);
        Story_PrepareStoryScene();
        SStoryScene& s = g_StoryScene;
        for (int k = 0; k <= n; ++k) {
            ASSERT_TRUE(Story_AdvanceDialogueStep());
            if (g_StorySteps[size_t(k)].kind == STORY_STEP_DIM_LINE && k < n) {
                s.overlayOn = 1;
                s.overlayColour = 0xFF000000u;
                s.flash = 0;
                s.overlayLevel = 0.5f;
                s.overlayTarget = 0.5f;
            }
        }
        if (s.flash)
            s.flashLevel = 0.9f;
        s.state = STORY_STATE_RUNNING;
        for (float& t : s.transition)
            t = 1.0f;
        s.typed = s.line;
        g_ScreenFade = SFadeLayer();
        Draw(name);
    }
    void Draw(const std::string& name)
    {
        Story_DrawStoryScene();
        Capture("_" + name);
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
    static constexpr const char* kDefine[] = {"define.pak", "define"};
    static constexpr const char* kQzaadd[] = {"qzaadd.pak", "qzaadd"};
    static constexpr const char* kFace[] = {"face.pak", "face/"};
    static constexpr const char* kUnits[] = {"units.pak", "units/"};
    static constexpr const char* kShaders[] = {"shader.pak", "shaders"};
    int w = 0, h = 0;
};

TEST_P(StoryEventFrames, StoryBeach2018)
{
    Show(1600, 3, "StoryBeach2018");
    // The sky in the band's top rows, blue above red, at its right end: clear of the faces, the
    // upper name plate (which reaches into the band at 1280 x 720) and most gulls.
    int sky = 0;
    for (int x = w - 60; x < w - 4; ++x) {
        const uint32_t c = Rgb(x, h / 2 - h / 6 + 16);
        sky += Channel(c, 0) > Channel(c, 16);
    }
    EXPECT_GT(sky, 56 * 8 / 10);
    EXPECT_NE(Rgb(w / 2, h / 2), 0x141414u);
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

// The washed field: the stage's field under a white flash, pale but not the dark fill.
TEST_P(StoryEventFrames, StoryWashed)
{
    Show(1303, 24, "StoryWashed");
    EXPECT_EQ(g_StorySteps[24].backdrop, STORY_BACKDROP_WASHED_FIELD);
    ASSERT_TRUE(g_StoryScene.fieldUsable);
    const uint32_t washed = Rgb(w / 2 + 40, h / 2 + 10);
    for (int shift : {0, 8, 16})
        EXPECT_GT(Channel(washed, shift), 200u) << std::hex << washed;
}

// After 1401's dimming step the band is the field at half its brightness.
TEST_P(StoryEventFrames, StoryDimmed)
{
    Show(1401, 20, "StoryDimmed");
    EXPECT_EQ(g_StorySteps[18].kind, STORY_STEP_DIM_LINE);
    ASSERT_TRUE(g_StoryScene.fieldUsable);
    const int x = w - 20, y = h / 2 - h / 6 + 10; // clear of the portraits
    const uint32_t dimmed = Rgb(x, y);
    g_StoryScene.overlayOn = 0;
    Draw("StoryUndimmed");
    const uint32_t plain = Rgb(x, y);
    EXPECT_NE(plain, 0x141414u) << "the field shows";
    for (int shift : {0, 8, 16}) {
        const int half = int(Channel(plain, shift)) / 2;
        EXPECT_NEAR(int(Channel(dimmed, shift)), half, 4) << std::hex << plain << " " << dimmed;
    }
}

// 1801/14 speaks from the centre of the band: its speech box (the name plate) stands over field 10
// between x = w/2 - 373 and w/2 + 307, h/2 - 90 and h/2 + 90, its shadow 21 pixels further right.
TEST_P(StoryEventFrames, StoryCentreLine)
{
    Show(1801, 14, "StoryCentreLine");
    EXPECT_EQ(g_StorySteps[14].speakerSlot, 2);
    EXPECT_EQ(g_StorySteps[14].slotFrame[2], 1);
    ASSERT_EQ(g_StoryScene.backgroundField, 10);
    ASSERT_TRUE(g_StoryScene.fieldUsable);
    const std::vector<uint8_t> boxed = frame;
    g_StoryScene.shown[2] = 0;
    Draw("StoryCentreLineNoBox");
    const int inside = Changed(boxed, frame, w / 2 - 360, h / 2 - 80, w / 2 + 300, h / 2 + 80);
    EXPECT_GT(inside, 660 * 160 / 2) << "the box covers the band's middle";
    EXPECT_EQ(Changed(boxed, frame, w / 2 + 332, h / 2 - 80, w, h / 2 + 80), 0) << "and ends on its right";
    EXPECT_EQ(Changed(boxed, frame, 0, h / 2 - h / 6, w, h / 2 - 95), 0) << "and below the band's top";
}

// The same face in slot 0 (top right) and slot 1 (bottom left): slot 1's is its mirror image. Rows
// within 50 of each slot's centre lie on the bars, which mirror each other about x = w/2.
TEST_P(StoryEventFrames, StorySlotOneMirrored)
{
    SStoryStep step;
    step.portraitId[0] = step.portraitId[1] = 103;
    step.expression[0] = step.expression[1] = 0;
    step.backdrop = STORY_BACKDROP_DARK;
    g_StoryScenarioId = 100;
    g_StorySteps = {step};
    Story_PrepareStoryScene();
    ASSERT_TRUE(Story_AdvanceDialogueStep());
    SStoryScene& s = g_StoryScene;
    s.state = STORY_STATE_RUNNING;
    for (float& t : s.transition)
        t = 1.0f;
    g_ScreenFade = SFadeLayer();
    Draw("StorySlotOneMirrored");
    const int x0 = w / 2 + 250, y0 = h / 2 - 200, x1 = w / 2 - 250, y1 = h / 2 + 200;
    int same = 0, samples = 0, asymmetric = 0;
    for (int dy = -48; dy <= 48; dy += 8)
        for (int dx = -120; dx <= 120; dx += 6) {
            ++samples;
            const uint32_t a = Rgb(x0 + dx, y0 + dy);
            bool match = false;
            for (int e = -1; e <= 1; ++e)
                match = match || Near(Rgb(x1 - dx + e, y1 + dy), a, 12);
            same += match;
            asymmetric += !Near(Rgb(x0 - dx, y0 + dy), a, 12);
        }
    EXPECT_GT(same * 100, samples * 95) << same << " of " << samples;
    EXPECT_GT(asymmetric, samples / 10) << "the face is not its own mirror image, so the check means something";
}

// The light band of the 2018 beach, drawn over the whole screen: it brightens the rows within
// 125 s of the middle (s = min(W / 800, H / 600)) and no others.
TEST_P(StoryEventFrames, BeachLightBandRows)
{
    CPassBeach beach;
    beach.Load();
    ASSERT_EQ(beach.Layers().size(), 3u);
    ASSERT_NE(beach.Layers()[1], nullptr);
    beach.SetPosition(float(w / 2), float(h / 2));
    const std::vector<SBeachPass> passes = BeachBackground::Passes(0.0f, w, h);
    auto drawPasses = [&](size_t count) {
        ASSERT_TRUE(Eng_BeginScene());
        Eng_ClearColor(0xFF000000u);
        for (size_t i = 0; i < count; ++i)
            beach.DrawPass(passes[i]);
        Eng_EndScene();
        Eng_Present();
        Capture(count == 1 ? "_BeachSky" : "_BeachLight");
    };
    drawPasses(1);
    const std::vector<uint8_t> sky = frame;
    drawPasses(2);
    const int half = int(std::min(float(w) / 800.0f, float(h) / 600.0f) * 125.0f);
    auto rowChanged = [&](int y) { return Changed(sky, frame, 0, y, w, y + 1); };
    EXPECT_GT(rowChanged(h / 2), w / 2);
    EXPECT_GT(rowChanged(h / 2 - half / 2), 0);
    EXPECT_GT(rowChanged(h / 2 + half / 2), 0);
    EXPECT_EQ(Changed(sky, frame, 0, 0, w, h / 2 - half - 2), 0);
    EXPECT_EQ(Changed(sky, frame, 0, h / 2 + half + 2, w, h), 0);
    beach.ReleaseTexture();
}

INSTANTIATE_TEST_SUITE_P(Sizes, StoryEventFrames, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         [](const auto& info) { return std::to_string(info.param.w); });

} // namespace
