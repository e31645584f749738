// A field's background drawn on the OpenGL device from the kit's data: its layers with their
// decoration across the whole screen, and the preview band across the middle.
#include <gtest/gtest.h>
#include <physfs.h>

#include <cstdint>
#include <string>
#include <vector>

#include "board/field_background.h"
#include "board/field_flyers.h"
#include "board/field_names.h"
#include "board/field_particles.h"
#include "board/official_field_list.h"
#include "engine/app_shell.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/resource_list.h"
#include "engine/graphics/shader.h"
#include "engine/math_utils.h"
#include "engine/random.h"
#include "platform/d3d9/d3d9_test_hooks.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/settings_record.h"
#include "tests/support/frame_capture.h"
#include "tests/support/test_paths.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
// Clear colour that marks pixels nothing was drawn on. The match is exact, so a pixel blended even
// slightly counts as drawn.
constexpr uint32_t kMagenta = 0xFFFF00FFu;
constexpr int kStarship = 19;  // three layers and the star particles

// The device, field list and camera are set up once for the suite. A test calls BeginFrame, draws,
// then EndFrame, which leaves the picture in `frame` for Rgb and CoveredShare to examine.
class FieldBackground : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The tests judge pixels read back from the device, so the null device will not do.
        D3D9_UseNullDevice(false);
        s_Window = D3D9_CreateTestWindow(kWidth, kHeight);
        ASSERT_NE(s_Window, nullptr);
        D3D9_SetFallbackWindow(s_Window);
        g_ClientWidth = kWidth;
        g_ClientHeight = kHeight;
        g_Windowed = 1;
        g_WindowActive = 1;
        g_ResolutionWidth = kWidth;
        g_ResolutionHeight = kHeight;
        Eng_InitMathTables();
        ASSERT_TRUE(Eng_InitGraphics());
        Eng_InitModels();
        ASSERT_NE(PHYSFS_init(nullptr), 0);
        const char* mounts[][2] = {{"define.pak", "define"},   {"fields.pak", "officialfieldtextures"},
                                   {"qzaadd.pak", "qzaadd"},   {"animation.pak", "animation"},
                                   {"system.pak", "system"},   {"shader.pak", "shaders"}};
        // The last argument appends to the search path, so where two archives hold the same path
        // the one mounted earlier wins.
        for (const auto& m : mounts)
            PHYSFS_mount((testsupport::GameDir() + "/data/" + m[0]).c_str(), m[1], 1);
        Eng_LoadVertexShaders();
        // Planes bake the lights into their vertex colours when they are made: white light 0
        // with full ambient, as the match view sets it, so that the pictures show as they are.
        SVector3 down = Board_Vector(0.0f, -1.0f, 0.0f);
        Eng_SetAmbientLight(1.0f);
        Eng_SetLightColor(0, 1.0f, 1.0f, 1.0f);
        Eng_SetLightDirection(0, down);
        Board_LoadParticleTextures();
        Board_LoadFlyerTextures();
        Board_LoadPetalTextures();
        Board_LoadFieldNameTable();
        Board_CreateFieldList();
        s_Camera = CCamera::Create();
    }
    static void TearDownTestSuite()
    {
        // Camera, textures, models and shaders are let go while the device still exists; the
        // window it draws to goes last.
        s_Camera->Release();
        Board_ReleaseFieldList();
        Board_ReleaseParticleTextures();
        Board_ReleaseFlyerTextures();
        Board_ReleasePetalTextures();
        Eng_DestroyModels();
        Eng_ReleaseResourceList(&g_VertexShaderList);
        Eng_ReleaseResourceList(&g_PixelShaderList);
        Eng_ReleaseResourceList(&g_TextureList);
        Eng_DestroyGraphics();
        PHYSFS_deinit();
        D3D9_DestroyTestWindow(s_Window);
    }
    void SetUp() override
    {
        g_Settings.backgroundAnimation = 10;
        g_UpdateIndex = 0;
        // A fixed seed gives each test the same random sequence whatever ran before it, which the
        // pixel thresholds rely on.
        g_Random.Seed(42u);
    }

    // A failed ASSERT in this helper or in EndFrame returns from the helper only; the test body
    // carries on.
    void BeginFrame(uint32_t clear)
    {
        ASSERT_TRUE(Eng_BeginScene());
        Eng_SetViewport(0, 0, kWidth, kHeight);
        Eng_ClearColor(clear);
        Eng_ClearDepth(1.0f);
    }
    void EndFrame(const std::string& name)
    {
        Eng_EndScene();
        int w = 0, h = 0;
        // Read before Eng_Present, since the back buffer's contents need not survive presenting.
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, w, h));
        ASSERT_EQ(w, kWidth);
        ASSERT_EQ(h, kHeight);
        // The suffix keeps several pictures of one test apart, as with "_layers" and "_decorated".
        testsupport::SaveFramePng(testsupport::CurrentTestName() + name, w, h, frame);
        Eng_Present();
    }
    uint32_t Rgb(int x, int y) const
    {
        // Four bytes per pixel, red first, rows packed without padding: (10, 10) starts at (10 *
        // 640 + 10) * 4 = 25640. The fourth byte is dropped, giving 0xRRGGBB. Coordinates are not
        // checked, so they must lie inside the frame.
        size_t i = (size_t(y) * kWidth + size_t(x)) * 4;
        return (uint32_t(frame[i]) << 16) | (uint32_t(frame[i + 1]) << 8) | frame[i + 2];
    }
    // The share of the pixels of rows [top, bottom) that are not the given colour.
    double CoveredShare(int top, int bottom, uint32_t rgb) const
    {
        int covered = 0;
        // Rgb carries no alpha, so the given colour loses its top byte too: 0xFFFF00FF is compared
        // as 0xFF00FF. `bottom` must be greater than `top`, or the division below has a zero
        // divisor.
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < kWidth; ++x)
                covered += Rgb(x, y) != (rgb & 0xFFFFFF);
        return double(covered) / double((bottom - top) * kWidth);
    }
    // The background of entry n as the match draws it, on the whole screen.
    void DrawBackground(int n, bool decoration)
    {
        SFieldInfo& e = g_FieldList[size_t(n)];
        // Layer 0 alone sets the camera, and all three layers are drawn through it.
        Board_ApplyFieldCamera(*s_Camera, e.layers[0]);
        for (int i = 0; i < 3; ++i)
            Board_DrawFieldLayer(e.layers[size_t(i)], i, 1);
        if (decoration)
            Board_DrawFieldParticles();
        // Layer 0 takes part in pass 1 only. The other two go through pass 2 together and then
        // pass 3, so the particles land after pass 1 and before these.
        for (int pass : {2, 3})
            for (int i = 1; i < 3; ++i)
                Board_DrawFieldLayer(e.layers[size_t(i)], i, pass);
    }

    // Static because googletest makes a new fixture object for each test, while the suite's set-up
    // runs once. `frame` is a plain member and so starts empty in each test.
    static SWindowHandle* s_Window;
    static CCamera* s_Camera;
    std::vector<uint8_t> frame;
};

SWindowHandle* FieldBackground::s_Window = nullptr;
CCamera* FieldBackground::s_Camera = nullptr;

TEST_F(FieldBackground, LayersCoverTheScreenAndTheirDecorationShows)
{
    // Guards the indexing that follows, and fixes 48 as the last valid entry.
    ASSERT_EQ(g_FieldList.size(), 49u);
    ASSERT_EQ(g_FieldList[kStarship].decorationKind, 2);
    Board_ResetFieldAnimation(kStarship, 0);
    // All updates come before the first picture and none between the two, so the decoration flag
    // is the only thing the test changes from one to the other.
    for (int i = 0; i < 30; ++i)
        Board_UpdateFieldAnimation(kStarship);

    BeginFrame(kMagenta);
    DrawBackground(kStarship, false);
    EndFrame("_layers");
    // A copy, because the next EndFrame overwrites `frame`.
    std::vector<uint8_t> layers = frame;
    EXPECT_GT(CoveredShare(0, kHeight, kMagenta), 0.98);
    // Not one flat colour: the ground's checker and labels show.
    int distinct = 0;
    // Samples 80 pixels along the middle row and counts those unlike the leftmost one. It is a
    // count of differing samples, not of separate colours.
    for (int x = 0; x < kWidth; x += 8)
        distinct += Rgb(x, kHeight / 2) != Rgb(0, kHeight / 2);
    EXPECT_GT(distinct, 10);

    BeginFrame(kMagenta);
    DrawBackground(kStarship, true);
    EndFrame("_decorated");
    int changed = 0, brighter = 0;
    for (size_t i = 0; i < frame.size(); i += 4) {
        int before = layers[i] + layers[i + 1] + layers[i + 2];
        int after = frame[i] + frame[i + 1] + frame[i + 2];
        changed += before != after;
        // Compares the sum of the three channels, so a grey going from 100 to 111 counts (33 more)
        // and one going to 110 does not (exactly 30).
        brighter += after > before + 30;
    }
    EXPECT_GT(changed, 500);  // stars and their glow
    EXPECT_GT(brighter, 200);
}

TEST_F(FieldBackground, ThePreviewFillsOnlyTheBandAcrossTheMiddle)
{
    // At a height of 480 the band is rows 160 to 319: 240 - 80 is its first row, and 240 + 80 =
    // 320 is the first row below it.
    int top = kHeight / 2 - kHeight / 6;
    int bottom = kHeight / 2 + kHeight / 6;
    for (int n : {0, 26, 16}) { // plain layers, petals in front, the box scene
        Board_ResetFieldAnimation(n, 0);
        Board_UpdateFieldAnimation(n);
        BeginFrame(kMagenta);
        // Both passes go into one frame, so a stray pixel from either would fail the checks
        // outside the band.
        Board_DrawFieldPreview(n, 1, *s_Camera, 0);
        Board_DrawFieldPreview(n, 3, *s_Camera, 1);
        EndFrame("_" + std::to_string(n));
        // Comparing with exactly 0.0 is sound here: a count of zero divides to zero, and a single
        // drawn pixel makes the share positive.
        EXPECT_EQ(CoveredShare(0, top, kMagenta), 0.0) << n;
        EXPECT_EQ(CoveredShare(bottom, kHeight, kMagenta), 0.0) << n;
        EXPECT_GT(CoveredShare(top, bottom, kMagenta), 0.95) << n;
        EXPECT_EQ(g_Viewport.Height, uint32_t(kHeight)) << n; // restored
    }
}

TEST_F(FieldBackground, AnEntryOutsideTheListClearsToGrey)
{
    BeginFrame(kMagenta);
    // Index 49 is one past the end of the 49 entries.
    Board_DrawFieldPreview(49, 1, *s_Camera, 1);
    EndFrame("");
    // Row 10 lies above the preview band and the second point inside it, so together they show
    // that the grey is not confined to the band.
    EXPECT_EQ(Rgb(10, 10), 0xC8C8C8u);
    EXPECT_EQ(Rgb(kWidth / 2, kHeight / 2), 0xC8C8C8u);
}

} // namespace
