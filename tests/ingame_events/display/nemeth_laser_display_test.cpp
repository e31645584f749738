// The laser show of hyper card 761 on the OpenGL device with the kit's pictures, at 1280 x 720 and
// 800 x 600, the match camera looking at the shooter and its target: the lock marker's red ring
// round the target (build/frames/NemethLaser_lock*.png), then the green beam from the shooter to
// the target in the firing stage (NemethLaser*.png).
#include <cmath>
#include <string>

#include "board/game_object.h"
#include "engine/archive/qza_file_op.h"
#include "engine/graphics/graphics_device.h"
#include "ingame_events/hyper_event_textures.h"
#include "ingame_events/nemeth_hyper_event.h"
#include "match/state/in_game_player.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "shell/base/display_state.h"
#include "tests/engine/display/display_fixture.h"
#include "tests/support/test_paths.h"

namespace {

// Draws one hyper event twice and checks the rendered pixels, first with the lock marker and then
// with the beam. The fixture sets up the device, pictures, two players and camera, and the test
// writes the event's stage fields directly, so no update advances them between frames. DrawFrame
// renders and reads the picture back into the fixture's frame, which Rgb then samples. Expected
// places come from the same camera that drew the scene, through Match_ProjectToScreen and
// View_GetCameraScale.
struct SSize {
    int w, h;
};

class NemethLaser : public DisplayGraphics, public ::testing::WithParamInterface<SSize> {
protected:
    void SetUp() override
    {
        const SSize size = GetParam();
        StartDevice(size.w, size.h);
        g_ResolutionWidth = size.w;
        g_ResolutionHeight = size.h;
        // At 1280 x 720 the scales are 1.6 and 1.2, at 800 x 600 both are 1, so the wide size also
        // covers unequal scales.
        g_ScaleX = float(size.w) / 800.0f;
        g_ScaleY = float(size.h) / 600.0f;
        files.Init();
        files.Mount(testsupport::GameDir() + "/data/qzaadd.pak", "qzaadd", false);
        Evt_LoadNemethHyperTextures();
        g_Players.clear();
        for (int i = 0; i < 2; ++i) {
            g_Players.emplace_back();
            g_Players.back().playerIndex = i;
            g_Players.back().hp = 5;
        }
        // The two stand opposite each other about the origin the camera is moved to, so both
        // should fall inside the picture; the shooter is 80 higher.
        g_Players[0].boardPos = Board_Vector(-96.0f, 96.0f, 80.0f);
        g_Players[1].boardPos = Board_Vector(96.0f, -96.0f, 0.0f);
        View_InitMatchCamera();
        for (int i = 0; i < 3; ++i) {
            View_MoveCameraTo(Board_Vector(0.0f, 0.0f, 0.0f), 1.0f, 1.0f);
            View_UpdateCamera();
        }
        View_ApplyCamera();
        event.m_Active = 1;
        event.m_Shooter = 0;
        event.m_CurrentTarget = 1;
        event.m_Current = g_Players[0].boardPos;
    }
    // The textures go before the archive and the device are shut down; the base TearDown comes
    // last because it ends what StartDevice began.
    void TearDown() override
    {
        View_ReleaseMatchCamera();
        g_Players.clear();
        Evt_ReleaseNemethHyperTextures();
        files.Deinit();
        DisplayGraphics::TearDown();
    }
    void DrawFrame(const std::string& name)
    {
        ASSERT_TRUE(Eng_BeginScene());
        Eng_ClearColor(0xFF202020u);
        event.Draw();
        Eng_EndScene();
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
        const SSize size = GetParam();
        // The smaller size gets a suffix, as in NemethLaser_800x600, so the two runs don't
        // overwrite each other's picture.
        testsupport::SaveFramePng(size.w == 1280 ? name : name + "_" + std::to_string(size.w) + "x" + std::to_string(size.h),
                                  frameWidth, frameHeight, frame);
    }
    // The result comes back through out because ASSERT_TRUE compiles only in a function returning
    // void.
    static void Screen(const SVector3& p, float out[2]) { ASSERT_TRUE(Match_ProjectToScreen(p, out)); }
    static int R(uint32_t c) { return int((c >> 16) & 0xFF); }
    static int G(uint32_t c) { return int((c >> 8) & 0xFF); }
    static int B(uint32_t c) { return int(c & 0xFF); }
    QZAFileOp files;
    CQZAGameEvent_NemethHyper event;
};

TEST_P(NemethLaser, TheLockRingsTheTargetAndTheBeamReachesIt)
{
    for (size_t i = 0; i < 3; ++i)
        ASSERT_NE(Evt_HyperTexture(g_NemethHyperTextures, i), nullptr) << "the kit's picture " << i;
    const float c = 1.0f / View_GetCameraScale();
    // The smaller scale keeps the marker round: 1.2 at 1280 x 720, 1 at 800 x 600.
    const float ui = std::min(g_ScaleX, g_ScaleY);
    float target[2], shooter[2];
    Screen(g_Players[1].boardPos, target);
    Screen(g_Players[0].boardPos, shooter);

    // Lock-on, past its shrink: the ring (radius 200 of the picture's 256) round the target, 24 x c
    // below its point.
    event.m_Stage = 1;
    event.m_LockShown = 1;
    event.m_Frame = 45;
    DrawFrame("NemethLaser_lock");
    const float half = 96.0f * ui * c;
    // 96 x 200 / 256 is 75, so the ring's radius is 90 x c pixels at 1280 x 720 and 75 x c at 800
    // x 600.
    const float ring = half * 200.0f / 256.0f;
    const float cy = target[1] + 24.0f * c;
    int red = 0;
    for (int k = 0; k < 8; ++k) {
        // Eight points 45 degrees apart, turned by 0.3 radians (about 17 degrees) so that none
        // lies on an axis or a diagonal of the picture.
        const float a = 3.14159265f / 4.0f * float(k) + 0.3f;
        const uint32_t px = Rgb(int(target[0] + ring * std::cos(a)), int(cy + ring * std::sin(a)));
        if (R(px) > 150 && R(px) > G(px) + 60)
            ++red;
    }
    EXPECT_GE(red, 6) << "the ring's red round the target";
    // 1.6 halves is more than the 1.41 at which a square's corner lies, so the marker can't reach
    // this point even when turned. The background's red is 32, hence the limit of 60.
    EXPECT_LT(R(Rgb(int(target[0]), int(cy - half * 1.6f))), 60) << "outside the marker the background";

    // Firing: the beam from the shooter toward the target, green over the background.
    event.m_Stage = 2;
    event.m_LockShown = 0;
    event.m_LaserOn = 1;
    event.m_Frame = 60;
    DrawFrame("NemethLaser");
    int green = 0;
    // The fractions stay away from both ends, where something other than the beam could cover the
    // line.
    for (float t : {0.35f, 0.5f, 0.65f, 0.8f}) {
        const uint32_t px = Rgb(int(shooter[0] + (target[0] - shooter[0]) * t), int(shooter[1] + (target[1] - shooter[1]) * t));
        if (G(px) > 120 && G(px) > R(px) + 30)
            ++green;
    }
    EXPECT_GE(green, 3) << "the beam between shooter and target";
    // Beside the beam, well off its line, the background.
    const float mx = (shooter[0] + target[0]) / 2.0f, my = (shooter[1] + target[1]) / 2.0f;
    const float dx = target[0] - shooter[0], dy = target[1] - shooter[1];
    const float len = std::sqrt(dx * dx + dy * dy);
    // (-dy, dx) / len is the unit vector across the beam. For a beam running straight right, the
    // sample lies 144 pixels below its middle at 1280 x 720.
    const uint32_t off = Rgb(int(mx - dy / len * 120.0f * ui), int(my + dx / len * 120.0f * ui));
    EXPECT_LT(G(off), 60);
}

INSTANTIATE_TEST_SUITE_P(Sizes, NemethLaser, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         [](const ::testing::TestParamInfo<SSize>& i) {
                             // The name may hold only letters, digits and underscores, so the size
                             // is joined with an x, as in 1280x720.
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

} // namespace
