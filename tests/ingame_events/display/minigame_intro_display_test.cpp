// A minigame's intro on the OpenGL device with the kit's pictures, at 1280 x 720 and 800 x 600:
// the stage band in its first colour scheme with its drifting and corner sprites, and the game's
// own title popped in to full size at 75 % of the UI scale. The frames go to
// build/frames/MinigameIntro.png (1280 x 720) and MinigameIntro_800x600.png; pixel checks look at
// the title's plate and at band rows against the gradient picture's column.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/archive/qza_file_op.h"
#include "engine/graphics/graphics_device.h"
#include "ingame_events/event_graphics_stub.h"
#include "ingame_events/stage_band.h"
#include "match/state/minigame_base.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "tests/engine/display/display_fixture.h"
#include "tests/support/test_paths.h"
#include "tools/datakit/generators/minigame_intro_colours.h"

namespace {

// A game that shows only its intro: the band first, then the titles.
class CIntroGame : public CMinigame_Base {
public:
    void Start() override
    {
        m_Running = 1;
        m_Band.Init();
        StartIntro(4);
        SetPhase(0, -1.0f);
    }
    void Update() override
    {
        m_Band.Update();
        UpdateTitles();
        m_Input = SMinigameInput();
    }
    void Draw() override
    {
        m_Band.Draw();
        DrawTitles();
    }
    SStageBand m_Band;
};

struct SSize {
    int w, h;
};

constexpr uint32_t kBackground = 0x203040u;

class MinigameIntro : public DisplayGraphics, public ::testing::WithParamInterface<SSize> {
protected:
    void SetUp() override
    {
        const SSize size = GetParam();
        StartDevice(size.w, size.h);
        g_ResolutionWidth = size.w;
        g_ResolutionHeight = size.h;
        g_ScaleX = float(size.w) / 800.0f;
        g_ScaleY = float(size.h) / 600.0f;
        g_FrameDeltaMs = 16.0f;
        files.Init();
        files.Mount(testsupport::GameDir() + "/data/qzaadd.pak", "qzaadd", false);
        Evt_LoadMinigameGraphics();
    }
    void TearDown() override
    {
        Evt_ReleaseMinigameGraphics();
        files.Deinit();
        DisplayGraphics::TearDown();
    }
    static int Channel(uint32_t rgb, int k) { return int((rgb >> (16 - 8 * k)) & 0xFF); }
    QZAFileOp files;
};

TEST_P(MinigameIntro, TitleOverTheBand)
{
    const int W = GetParam().w, H = GetParam().h;
    ASSERT_NE(g_MinigameTitleTextures[4], nullptr) << "the kit's card shuffle title";
    ASSERT_NE(g_StageBandGradient, nullptr);
    for (CTexture* t : g_StageBandTextures)
        ASSERT_NE(t, nullptr);

    CIntroGame game;
    game.Start();
    // The pop-in runs its angle from 180 to 0 by 5 a frame; the game's title stays alone for the
    // intro's first 1600 ms.
    for (int frame = 0; frame < 40; ++frame)
        game.Update();
    const SMinigameTitle& title = game.m_Titles[0];
    const float s = std::min(g_ScaleX, g_ScaleY);
    ASSERT_EQ(title.offsetLeft, 0);
    EXPECT_EQ(int(title.dest.right - title.dest.left), 2 * int(256 * 0.75f * s));
    EXPECT_EQ(int(title.dest.bottom - title.dest.top), 2 * int(128 * 0.75f * s));

    ASSERT_TRUE(Eng_BeginScene());
    Eng_ClearColor(0xFF000000u | kBackground);
    game.Draw();
    Eng_EndScene();
    ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    testsupport::SaveFramePng(W == 1280 ? "MinigameIntro" : "MinigameIntro_" + std::to_string(W) + "x" + std::to_string(H),
                              frameWidth, frameHeight, frame);

    // The title's plate, left and right of its lettering, in the plate's colour.
    using namespace minigameintro;
    const auto picture = [&](int px, int py) {
        const float fx = float(px) / 512.0f, fy = float(py) / 256.0f;
        return Rgb(int(title.dest.left + fx * (title.dest.right - title.dest.left)),
                   int(title.dest.top + fy * (title.dest.bottom - title.dest.top)));
    };
    const uint32_t plate = (uint32_t(kTitlePlate[0]) << 16) | (uint32_t(kTitlePlate[1]) << 8) | kTitlePlate[2];
    for (int py : {90, 128, 170})
        for (int px : {kTitlePlateBox[0] + 8, kTitlePlateBox[2] - 8})
            EXPECT_TRUE(Near(picture(px, py), plate, 6)) << std::hex << picture(px, py) << " at " << std::dec << px << ","
                                                          << py;
    // Beside the title the band shows, not the plate; above and below the band the background.
    const int top = game.m_Band.top, bottom = game.m_Band.bottom;
    EXPECT_FALSE(Near(Rgb(int(title.dest.left) - 12, H / 2), plate, 40));
    EXPECT_TRUE(Near(Rgb(W / 2, top - game.m_Band.border - 20), kBackground, 2));
    EXPECT_TRUE(Near(Rgb(W / 2, bottom + game.m_Band.border + 20), kBackground, 2));
    // The grey lines.
    EXPECT_TRUE(Near(Rgb(W / 2, top - 1), 0x646464u, 2));
    EXPECT_TRUE(Near(Rgb(W / 2, bottom), 0x646464u, 2));

    // Band rows against scheme 0's column: the median of each row beside the title (the drifting
    // sprites brighten only a few of its pixels).
    for (float t : {0.15f, 0.3f, 0.5f, 0.7f, 0.85f}) {
        const int y = top + int(t * float(bottom - top));
        for (int k = 0; k < 3; ++k) {
            std::vector<int> row;
            for (int x = 0; x < W; ++x)
                if (x < int(title.dest.left) - 4 || x > int(title.dest.right) + 4)
                    row.push_back(Channel(Rgb(x, y), k));
            std::nth_element(row.begin(), row.begin() + long(row.size() / 2), row.end());
            const int got = row[row.size() / 2];
            const int expected = BandChannel(0, k, (float(y - top) + 0.5f) / float(bottom - top));
            EXPECT_NEAR(got, expected, 10) << "row " << y << " channel " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MinigameIntro, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         [](const ::testing::TestParamInfo<SSize>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

} // namespace
