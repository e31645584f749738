// The special stage's ring and the heart item's heart on the OpenGL device with the kit's pictures,
// at 1280 x 720 and 800 x 600, the match camera on the unit: the ring's eight stars and notes round
// the unit a second into the show (build/frames/LoveliesHyper*.png), and the heart circling its
// receiver (HeartItem*.png).
#include <algorithm>
#include <cmath>
#include <string>

#include "board/game_object.h"
#include "engine/archive/qza_file_op.h"
#include "engine/graphics/graphics_device.h"
#include "ingame_events/heart_item_event.h"
#include "ingame_events/hyper_event_textures.h"
#include "ingame_events/lovelies_hyper_event.h"
#include "match/state/in_game_player.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "tests/engine/display/display_fixture.h"
#include "tests/support/test_paths.h"

namespace {

struct SSize {
    int w, h;
};

constexpr float kPi = 3.14159265f;

// Runs each test once per window size. SetUp builds device, archive, textures, two players and
// camera in that order, a test sets up its event by hand, and Show draws it into the frame that
// the pixel checks then read.
class HyperShow : public DisplayGraphics, public ::testing::WithParamInterface<SSize> {
protected:
    void SetUp() override
    {
        const SSize size = GetParam();
        StartDevice(size.w, size.h);
        g_ResolutionWidth = size.w;
        g_ResolutionHeight = size.h;
        // The scales are relative to 800 x 600: 1280 x 720 gives 1.6 across and 1.2 down, 800 x
        // 600 gives 1 and 1.
        g_ScaleX = float(size.w) / 800.0f;
        g_ScaleY = float(size.h) / 600.0f;
        g_FrameDeltaMs = 16.0f;
        g_UpdatesPerFrame = 1;
        files.Init();
        files.Mount(testsupport::GameDir() + "/data/qzaadd.pak", "qzaadd", false);
        Evt_LoadLoveliesHyperTextures();
        // The player list is global and outlives a test, so it is emptied here as well as in
        // TearDown.
        g_Players.clear();
        for (int i = 0; i < 2; ++i) {
            g_Players.emplace_back();
            g_Players.back().playerIndex = i;
            g_Players.back().unitId = 20034;
        }
        g_Players[1].boardPos = Board_Vector(64.0f, -64.0f, 0.0f);
        g_ChapterCounter = 3;
        View_InitMatchCamera();
        for (int i = 0; i < 3; ++i) {
            View_MoveCameraTo(Board_Vector(0.0f, 0.0f, 0.0f), 1.0f, 1.0f);
            View_UpdateCamera();
        }
        View_ApplyCamera();
    }
    void TearDown() override
    {
        // Textures go before the base class's TearDown, which therefore has to stay last. The
        // heart's texture is released after the ring test too, though that test creates no heart
        // event.
        View_ReleaseMatchCamera();
        g_Players.clear();
        Evt_ReleaseLoveliesHyperTextures();
        Evt_ReleaseHeartItemTexture();
        files.Deinit();
        DisplayGraphics::TearDown();
    }
    void Show(CQZAGameEvent& event, const std::string& name)
    {
        ASSERT_TRUE(Eng_BeginScene());
        // The clear colour is 32 in each channel, well under the limit of 80 that the tests use to
        // recognise background.
        Eng_ClearColor(0xFF202020u);
        event.Draw();
        Eng_EndScene();
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
        const SSize size = GetParam();
        // The wide size keeps the plain name and the other gets a suffix, as in
        // LoveliesHyper_800x600, so the two runs do not overwrite each other's picture.
        testsupport::SaveFramePng(size.w == 1280 ? name : name + "_" + std::to_string(size.w) + "x" + std::to_string(size.h),
                                  frameWidth, frameHeight, frame);
    }
    static int R(uint32_t c) { return int((c >> 16) & 0xFF); }
    static int G(uint32_t c) { return int((c >> 8) & 0xFF); }
    static int B(uint32_t c) { return int(c & 0xFF); }
    QZAFileOp files;
};

TEST_P(HyperShow, TheRingOfStarsOpensRoundTheUnit)
{
    for (size_t i = 0; i < 3; ++i)
        ASSERT_NE(Evt_HyperTexture(g_LoveliesHyperTextures, i), nullptr) << "the kit's picture " << i;
    CQZAGameEvent_LoveliesHyper event;
    event.m_Active = 1;
    event.m_Player = 0;
    event.m_Stage = 1;
    event.m_StageTime = 1.0f;
    event.m_TotalTime = 12.0f;
    Show(event, "LoveliesHyper");
    // Ring t = 0.2: its sprites 250 sin(0.1 pi) from the unit; the stars (even places) show bright.
    const float f = std::sin(0.2f * kPi / 2.0f);
    int bright = 0;
    // Steps of two visit 0, 90, 180 and 270 degrees in the x-z plane; the odd places between them
    // are not sampled.
    for (int k = 0; k < 8; k += 2) {
        const float a = float(k) * kPi / 4.0f;
        float s[2];
        ASSERT_TRUE(Match_ProjectToScreen(Board_Vector(std::cos(a) * f * 250.0f, 0.0f, std::sin(a) * f * 250.0f), s));
        const uint32_t px = Rgb(int(s[0]), int(s[1]));
        if (R(px) > 120 && G(px) > 110)
            ++bright;
    }
    EXPECT_EQ(bright, 4) << "the four stars of the ring";
    float centre[2];
    ASSERT_TRUE(Match_ProjectToScreen(Board_Vector(0.0f, 0.0f, 0.0f), centre));
    // At 1280 x 720 this is 300 pixels under the centre; the min keeps the sample inside the
    // picture.
    const int below = std::min(int(centre[1]) + int(250 * g_ScaleY), GetParam().h - 2);
    EXPECT_LT(R(Rgb(int(centre[0]), below)), 80) << "below the ring the background";
}

TEST_P(HyperShow, TheHeartCirclesItsReceiver)
{
    CQZAGameEvent_Item_Heart event;
    event.StartGive(0, 1, 0);
    // Let it arrive and circle for a while.
    for (int i = 0; i < 2000 && event.m_Heart.m_State == HeartFlying; ++i) {
        // The update counter is advanced by hand before each Tick and wraps from 9999 to 0.
        g_UpdateCounter = (g_UpdateCounter + 1) % 10000;
        event.Tick();
    }
    ASSERT_EQ(event.m_Heart.m_State, HeartCircling);
    for (int i = 0; i < 20; ++i) {
        g_UpdateCounter = (g_UpdateCounter + 1) % 10000;
        event.Tick();
    }
    ASSERT_EQ(event.m_Heart.m_State, HeartCircling);
    Show(event, "HeartItem");
    float s[2];
    // The heart moves, so the sample point comes from its current position; no Tick runs between
    // the drawing and this line.
    ASSERT_TRUE(Match_ProjectToScreen(event.m_Heart.m_Position, s));
    const uint32_t px = Rgb(int(s[0]), int(s[1]));
    EXPECT_GT(R(px), 150) << std::hex << px;
    // Red alone would also accept white; a lead of 40 over green rules out white and grey.
    EXPECT_GT(R(px), G(px) + 40) << "the pink heart at its place";
    const int below = std::min(int(s[1]) + int(200 * g_ScaleY), GetParam().h - 2);
    EXPECT_LT(R(Rgb(int(s[0]), below)), 80) << "below it the background";
}

INSTANTIATE_TEST_SUITE_P(Sizes, HyperShow, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         [](const ::testing::TestParamInfo<SSize>& i) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, hence 1280x720 without spaces.
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

} // namespace
