/*
 * Draws small scenes through the shell's fade, borderless scaling and window frames, then checks
 * single pixels of the captured frame. The shell keeps its state in globals, so SetUp puts them at
 * known values and TearDown lets go of the textures before the base fixture shuts down. Each test
 * draws first, then calls Capture, and only then reads pixels with Rgb or At.
 */
#include "shell/base/display_state.h"
#include "shell/screen_fade.h"
#include "shell/interface_sheets.h"
#include "shell/window_frames.h"
#include "shell/base/window_services.h"
#include "tests/engine/display/display_fixture.h"

namespace {

class ScreenOutput : public DisplayGraphics {
protected:
    void SetUp() override
    {
        DisplayGraphics::SetUp();
        g_ResolutionWidth = 320;
        g_ResolutionHeight = 240;
        g_ScreenFade = SFadeLayer();
        g_BorderlessMode = 0;
        g_ScreenMode = 1;
    }
    void TearDown() override
    {
        Game_ReleaseFadeTexture();
        g_LoginSheets.clear();
        g_ShopSheets.clear();
        g_WindowSheet = g_UserSheet = nullptr;
        if (g_BorderlessTarget)
            g_BorderlessTarget->Release();
        // The letterbox test runs TearDown twice, so the pointer must not outlive its Release.
        g_BorderlessTarget = nullptr;
        g_BorderlessMode = 0;
        DisplayGraphics::TearDown();
    }
    void DrawScene()
    {
        // Blue should never show: the two rectangles together cover all of the 320 × 240 picture.
        Eng_ClearColor(0xFF0000FFu);
        Eng_Begin2DDraw(BLEND_OPAQUE);
        Eng_FillRect(0, 0, 160, 240, 0xFFFF0000u);
        Eng_FillRect(160, 0, 320, 240, 0xFFFFFFFFu);
        Eng_End2DDraw();
    }
};

TEST_F(ScreenOutput, AFadeAtItsMidpoint)
{
    Game_StartScreenFade(0);
    for (int i = 0; i < 10; ++i)
        Game_UpdateScreenFade();
    DrawScene();
    Game_DrawScreenFade();
    Capture();
    // Half way to black: a = 127.
    EXPECT_TRUE(Near(Rgb(80, 120), 0x800000, 2)) << std::hex << Rgb(80, 120);
    // White under black at alpha 127 keeps 255 - 127 = 128, which is 0x80 in each channel.
    EXPECT_TRUE(Near(Rgb(240, 120), 0x808080, 2)) << std::hex << Rgb(240, 120);
}

TEST_F(ScreenOutput, TheLoadingLabelOnABlackScreen)
{
    Game_LoadFadeTexture();
    Game_StartScreenFade(0);
    // Twice the ten updates of the midpoint test, which takes the fade to full black.
    for (int i = 0; i < 20; ++i)
        Game_UpdateScreenFade();
    DrawScene();
    Game_DrawScreenFade();
    Capture();
    // Black, with the faint label in the lower right corner.
    EXPECT_EQ(Rgb(20, 20), 0u);
    int lit = 0;
    for (int y = 240 - 45; y < 240 - 15; ++y)
        for (int x = 320 - 278; x < 320 - 22; ++x)
            if (At(x, y).r > 30)
                ++lit;
    EXPECT_GT(lit, 50);
    // This point lies inside the label's rectangle (x 42 to 297, y 195 to 224), so the limit holds
    // for the label and not just for the black around it.
    EXPECT_LT(At(200, 215).r, 0x48);
}

TEST_F(ScreenOutput, TheBorderlessLetterboxHasBlackBars)
{
    // A 320 × 240 game on a 480 × 270 desktop: drawn at 360 × 270 with 60-pixel bars at the sides.
    TearDown();
    StartDevice(480, 270);
    g_ResolutionWidth = 320;
    g_ResolutionHeight = 240;
    g_ScreenMode = 2;
    g_ScreenWidth = 480;
    g_ScreenHeight = 270;
    g_BorderlessMode = 1;
    g_BorderlessTarget = CTexture::CreateRenderTarget(320, 240, false);
    ASSERT_TRUE(g_BorderlessTarget->IsLoaded());
    ASSERT_TRUE(g_BorderlessTarget->SetAsRenderTarget());
    Eng_ClearColor(0xFF00FF00u); // the back buffer stays green unless the bars cover it
    DrawScene();
    Eng_SetBackBufferRenderTarget();
    Eng_ClearColor(0xFF00FF00u);
    // Binding the target again gives the present call the same state DrawScene left, with the back
    // buffer now green wherever nothing gets drawn.
    g_BorderlessTarget->SetAsRenderTarget();
    Game_PresentScaledScreen();
    Capture();
    EXPECT_EQ(frameWidth, 480);
    EXPECT_EQ(Rgb(10, 135), 0x000000u);
    // The picture covers x 60 to 419, so 59 is the last pixel of the left bar. The samples at 62
    // and 417 stay two pixels inside the edges, clear of blending with the bars.
    EXPECT_EQ(Rgb(59, 135), 0x000000u);
    EXPECT_TRUE(Near(Rgb(62, 135), 0xFF0000u, 4));
    EXPECT_TRUE(Near(Rgb(417, 135), 0xFFFFFFu, 4));
    EXPECT_EQ(Rgb(421, 135), 0x000000u);
    EXPECT_EQ(Rgb(470, 5), 0x000000u);
}

TEST_F(ScreenOutput, WindowFrames)
{
    g_LoginSheets = {nullptr, CTexture::LoadFromArchive(STextureLoadOptions("system/login_pic"))};
    g_WindowSheet = CTexture::LoadFromArchive(STextureLoadOptions("system/windows"));
    g_ShopSheets = {nullptr, CTexture::LoadFromArchive(STextureLoadOptions("system/shop_pict1"))};
    g_UserSheet = CTexture::LoadFromArchive(STextureLoadOptions("system/user_system"));
    Eng_ClearColor(0xFF000000u);
    const int x[3] = {5, 110, 215};
    for (int skin = 0; skin < 6; ++skin) {
        // Three frames to a row: skin 4 gets x[1] = 110 and top 125, so it ends at 210 × 235,
        // still on the screen.
        int l = x[skin % 3], t = skin < 3 ? 5 : 125;
        Game_DrawWindowFrame(l, t, l + 100, t + 110, skin, 0xFFFFFFFFu);
    }
    Capture();
    // The slate border of skin 0 (the tooltips' frame) at its top-left corner, light paper inside.
    SPixel border = At(6, 6), inside = At(55, 60);
    EXPECT_LT(border.r, 120);
    EXPECT_GT(border.b, border.r);
    EXPECT_GT(inside.r, 200);
}

} // namespace
