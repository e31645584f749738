// A red fireworks burst on the OpenGL device with the kit's pictures, at 1280 x 720 and 800 x 600
// (build/frames/Fireworks*.png), its unit at the screen's centre: the sparks' trails red along
// their points, the background far from them.
#include <cmath>
#include <string>

#include "engine/archive/qza_file_op.h"
#include "engine/graphics/graphics_device.h"
#include "ingame_events/party_fireworks.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "tests/engine/display/display_fixture.h"
#include "tests/support/test_paths.h"

namespace {

// Runs a single firework from launch to burst by calling its Update in fixed steps, draws it once
// and samples the frame along the sparks' own trails. The fixture replaces the view's zoom and
// projection with fixed functions, so no match camera is needed. Because the trail points are
// already screen positions, the test uses them directly as pixel coordinates.
struct SSize {
    int w, h;
};

class FireworksFrame : public DisplayGraphics, public ::testing::WithParamInterface<SSize> {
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
        g_UpdatesPerFrame = 1;
        files.Init();
        files.Mount(testsupport::GameDir() + "/data/qzaadd.pak", "qzaadd", false);
        Evt_LoadFireworksGraphics();
        g_Players.clear();
        g_Players.resize(1);
        SFireworksView view;
        view.zoom = [] { return 1.0f; };
        // Every board point lands on the same pixel, 150 below the centre: (640, 510) at 1280 x
        // 720 and (400, 450) at 800 x 600. The size is read at each call, not captured.
        view.project = [](const SVector3&, float out[2]) {
            out[0] = float(g_ResolutionWidth) / 2.0f;
            out[1] = float(g_ResolutionHeight) / 2.0f + 150.0f;
            return true;
        };
        Evt_SetFireworksView(view);
    }
    void TearDown() override
    {
        // The view is held outside the fixture, so an empty one replaces the test's functions
        // before the next test.
        Evt_SetFireworksView(SFireworksView());
        Evt_ReleaseFireworksGraphics();
        g_Players.clear();
        files.Deinit();
        DisplayGraphics::TearDown();
    }
    static int R(uint32_t c) { return int((c >> 16) & 0xFF); }
    static int G(uint32_t c) { return int((c >> 8) & 0xFF); }
    QZAFileOp files;
};

TEST_P(FireworksFrame, TheBurstsTrailsShowInTheItemsColour)
{
    CFireworks f;
    f.Launch(0, 0, 3.14159265f / 2.0f);
    // The limit of 400 steps, 6.4 seconds of flight, keeps a firework that never bursts from
    // hanging the test; the assertion after the loop then reports it.
    for (int i = 0; i < 400 && f.state == FIREWORKS_RISING; ++i)
        f.Update(16.0f);
    ASSERT_EQ(f.state, FIREWORKS_BURST);
    // Two seconds into the burst the trails reach beyond the glow.
    for (int i = 0; i < 125; ++i)
        f.Update(16.0f);
    ASSERT_TRUE(Eng_BeginScene());
    Eng_ClearColor(0xFF202020u);
    f.Draw(true);
    Eng_EndScene();
    ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    const SSize size = GetParam();
    testsupport::SaveFramePng(size.w == 1280 ? "Fireworks" : "Fireworks_" + std::to_string(size.w) + "x" + std::to_string(size.h),
                              frameWidth, frameHeight, frame);
    int red = 0;
    for (const CFWParticle& p : f.sparks) {
        // With three points or more the middle one is neither the first nor the last: a trail of 3
        // gives index 1.
        ASSERT_GE(p.trail.size(), 3u);
        const SFireworksTrailPoint& mid = p.trail[p.trail.size() / 2];
        const uint32_t px = Rgb(int(mid.x), int(mid.y));
        // The whole && condition is what ?: tests, so each spark adds 0 or 1. The grey background
        // (32, 32, 32) fails both parts.
        red += R(px) > 100 && R(px) > G(px) + 40 ? 1 : 0;
    }
    // Five of the twenty may miss, for instance where a middle point lies under another spark's
    // colour or on a faint stretch.
    EXPECT_GE(red, 15) << "red at the trails' middle points of the twenty sparks";
    EXPECT_LT(R(Rgb(4, 4)), 60) << "the background in the corner";
}

INSTANTIATE_TEST_SUITE_P(Sizes, FireworksFrame, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         [](const ::testing::TestParamInfo<SSize>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

} // namespace
