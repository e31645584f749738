#include "tests/engine/display/display_fixture.h"

namespace {

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00,
                   kGrey = 0x404040;

class QuadDrawDisplay : public DisplayGraphics {
protected:
    void SetUp() override
    {
        DisplayGraphics::SetUp();
        picture = LoadPicture("quadrants");
        mask = LoadPicture("mask");
        ASSERT_TRUE(picture->IsLoaded());
        ASSERT_TRUE(mask->IsLoaded());
        // Exact texels: point sampling.
        Eng_SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
        Eng_SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
        Eng_SetSamplerState(1, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
        Eng_SetSamplerState(1, D3DSAMP_MINFILTER, D3DTEXF_POINT);
    }
    void TearDown() override
    {
        for (int stage = 0; stage < kCachedStages; ++stage)
            Eng_SetTexture(nullptr, stage);
        picture->Release();
        mask->Release();
        DisplayGraphics::TearDown();
    }
    // The colours at the centres of the four quarters of the 64 × 64 cell at (x, y):
    // top left, top right, bottom left, bottom right.
    void ExpectQuarters(const char* what, int x, int y, uint32_t tl, uint32_t tr, uint32_t bl,
                        uint32_t br)
    {
        EXPECT_TRUE(Near(Rgb(x + 16, y + 16), tl)) << what << " top left " << std::hex << Rgb(x + 16, y + 16);
        EXPECT_TRUE(Near(Rgb(x + 48, y + 16), tr)) << what << " top right " << std::hex << Rgb(x + 48, y + 16);
        EXPECT_TRUE(Near(Rgb(x + 16, y + 48), bl)) << what << " bottom left " << std::hex << Rgb(x + 16, y + 48);
        EXPECT_TRUE(Near(Rgb(x + 48, y + 48), br)) << what << " bottom right " << std::hex << Rgb(x + 48, y + 48);
    }
    // The mask's stage setup: colour from the picture, alpha from the mask.
    void MaskStages()
    {
        Eng_SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
        Eng_SetTextureStageState(1, D3DTSS_COLORARG2, D3DTA_CURRENT);
        Eng_SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
        Eng_SetTextureStageState(1, D3DTSS_TEXCOORDINDEX, 0);
    }
    void PlainStages() { Eng_SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE); }

    CTexture* picture = nullptr;
    CTexture* mask = nullptr;
};

TEST_F(QuadDrawDisplay, TheTwelveDraws)
{
    Eng_ClearColor(0xFF404040u);
    const int cx[4] = {10, 88, 166, 244}, cy[3] = {8, 86, 164};
    const uint32_t white = 0xFFFFFFFFu;
    CTexture* t = picture;
    // Row 1: plain, a source rectangle, a quarter turn, a half turn.
    t->Draw(CRect(10, 8, 74, 72), 0, CRect(0, 0, 64, 64), white, BLEND_ALPHA);
    t->DrawRect(88, 8, 152, 72, 0, 32, 0, 64, 32, white, BLEND_ALPHA);
    t->DrawRotated(CRect(166, 8, 230, 72), 0, CRect(0, 0, 64, 64), 0x4000, white, BLEND_ALPHA, 0,
                   0.5f, 0.5f);
    t->DrawRectRotated(244, 8, 308, 72, 0, 0, 0, 64, 64, 0x8000, white, BLEND_ALPHA, 0, 0.5f, 0.5f);
    // Row 2: mirrored by the corners, left-right and top-bottom; exact; inclusive.
    t->DrawCorners(CPoint(74, 86), CPoint(10, 86), CPoint(10, 150), CPoint(74, 150), 0,
                   CRect(0, 0, 64, 64), white, BLEND_ALPHA);
    t->DrawCornersInt(88, 150, 152, 150, 152, 86, 88, 86, 0, 0, 0, 64, 64, white, BLEND_ALPHA);
    t->DrawExact(CRect(166, 86, 230, 150), 0, CRect(0, 0, 64, 64), white, BLEND_ALPHA);
    t->DrawRectInclusive(244, 86, 308, 150, 0, 0, 0, 63, 63, white, BLEND_ALPHA);
    // Row 3: masked, a quarter turn back, an eighth turn, masked and turned.
    MaskStages();
    t->DrawRectMasked(10, 164, 74, 228, 0, 0, 0, 63, 63, white, BLEND_ALPHA, mask, nullptr, nullptr);
    PlainStages();
    t->DrawRotatedExact(CRect(88, 164, 152, 228), 0, CRect(0, 0, 64, 64), 0xC000, white, BLEND_ALPHA,
                        0, 0.5f, 0.5f);
    t->DrawRectRotatedInclusive(166, 164, 230, 228, 0, 0, 0, 63, 63, 0x2000, white, BLEND_ALPHA, 0,
                                0.5f, 0.5f);
    MaskStages();
    t->DrawRectRotatedMasked(244, 164, 308, 228, 0, 0, 0, 63, 63, 0x8000, white, BLEND_ALPHA, mask,
                             nullptr, nullptr, 0, 0.5f, 0.5f);
    PlainStages();
    Capture();

    ExpectQuarters("Draw", cx[0], cy[0], kRed, kGreen, kBlue, kYellow);
    ExpectQuarters("DrawRect", cx[1], cy[0], kGreen, kGreen, kGreen, kGreen);
    ExpectQuarters("DrawRotated", cx[2], cy[0], kBlue, kRed, kYellow, kGreen);
    ExpectQuarters("DrawRectRotated", cx[3], cy[0], kYellow, kBlue, kGreen, kRed);
    ExpectQuarters("DrawCorners", cx[0], cy[1], kGreen, kRed, kYellow, kBlue);
    ExpectQuarters("DrawCornersInt", cx[1], cy[1], kBlue, kYellow, kRed, kGreen);
    ExpectQuarters("DrawExact", cx[2], cy[1], kRed, kGreen, kBlue, kYellow);
    ExpectQuarters("DrawRectInclusive", cx[3], cy[1], kRed, kGreen, kBlue, kYellow);
    ExpectQuarters("DrawRectMasked", cx[0], cy[2], kRed, kGrey, kBlue, kGrey);
    ExpectQuarters("DrawRotatedExact", cx[1], cy[2], kGreen, kYellow, kRed, kBlue);
    // An eighth turn: the top-left quarter now points up, the bottom-left one left.
    EXPECT_TRUE(Near(Rgb(cx[2] + 32, cy[2] + 8), kRed)) << std::hex << Rgb(cx[2] + 32, cy[2] + 8);
    EXPECT_TRUE(Near(Rgb(cx[2] + 8, cy[2] + 32), kBlue)) << std::hex << Rgb(cx[2] + 8, cy[2] + 32);
    EXPECT_TRUE(Near(Rgb(cx[2] + 1, cy[2] + 1), kGrey));
    // Turned half way with the mask turning along: the opaque half is now on the right.
    ExpectQuarters("DrawRectRotatedMasked", cx[3], cy[2], kGrey, kBlue, kGrey, kRed);
}

TEST_F(QuadDrawDisplay, EachBlendMode)
{
    // The red quarter at half alpha over dark grey, in every mode.
    Eng_ClearColor(0xFF404040u);
    for (int mode = 0; mode < 8; ++mode)
        picture->DrawRect(10 + mode * 38, 20, 42 + mode * 38, 52, 0, 0, 0, 32, 32, 0x80FFFFFFu, mode);
    Capture();
    const uint32_t expected[8] = {
        0xFF0000, // opaque
        0xA02020, // alpha: 255 a + 64 (1 - a)
        0xC04040, // additive with alpha
        0x004040, // subtractive: 64 - 255 a
        0x400000, // multiply
        0xFF4040, // add
        0x804040, // brighten: 255 · 64/255 + 64
        0xBF0000, // invert the destination: 255 (1 - 64/255)
    };
    for (int mode = 0; mode < 8; ++mode) {
        uint32_t seen = Rgb(26 + mode * 38, 36);
        EXPECT_TRUE(Near(seen, expected[mode], 3)) << "mode " << mode << ": " << std::hex << seen;
    }
    // Outside the drawing the subtractive mode leaves the target as it was.
    EXPECT_EQ(Rgb(10 + 3 * 38 + 16, 60), kGrey);
}

TEST_F(QuadDrawDisplay, ARenderTargetDrawnIntoAndThenDrawn)
{
    CTexture* target = CTexture::CreateRenderTarget(64, 64, true);
    ASSERT_TRUE(target->IsLoaded());
    ASSERT_TRUE(target->SetAsRenderTarget());
    Eng_ClearColor(0x00000000u);
    picture->DrawRect(0, 0, 64, 64, 0, 0, 0, 64, 64, 0xFFFFFFFFu, BLEND_OPAQUE);
    Eng_Begin2DDraw(BLEND_OPAQUE);
    Eng_FillRect(24, 24, 40, 40, 0xFFFFFFFFu);
    Eng_End2DDraw();
    Capture("_target");
    EXPECT_EQ(frameWidth, 64);
    ExpectQuarters("target", 0, 0, kRed, kGreen, kBlue, kYellow);
    EXPECT_EQ(Rgb(32, 32), 0xFFFFFFu);

    Eng_SetBackBufferRenderTarget();
    Eng_ClearColor(0xFF404040u);
    // Drawn at twice its size, the whole target from (0, 0) to (63, 63) inclusive.
    target->DrawRectInclusive(100, 50, 228, 178, 0, 0, 0, 63, 63, 0xFFFFFFFFu, BLEND_ALPHA);
    Capture();
    EXPECT_EQ(frameWidth, 320);
    EXPECT_TRUE(Near(Rgb(132, 82), kRed));
    EXPECT_TRUE(Near(Rgb(196, 82), kGreen));
    EXPECT_TRUE(Near(Rgb(132, 146), kBlue));
    EXPECT_TRUE(Near(Rgb(196, 146), kYellow));
    EXPECT_TRUE(Near(Rgb(164, 114), 0xFFFFFF));
    EXPECT_EQ(Rgb(90, 40), kGrey);
    target->Release();
}

TEST_F(QuadDrawDisplay, RectangleCopiesAreClippedAtTheDestination)
{
    Eng_ClearColor(0xFF404040u);
    picture->DrawRect(0, 0, 64, 64, 0, 0, 0, 64, 64, 0xFFFFFFFFu, BLEND_OPAQUE);
    // In the back buffer's format: copies keep the format.
    CTexture* target = CTexture::CreateRenderTarget(64, 64, false);
    // The green quarter to the target's corner; a copy that starts 16 pixels left of the target
    // loses its first 16 columns.
    target->CopyRectFromBackBuffer(0, 0, 32, 0, 64, 32);
    target->CopyRectFromBackBuffer(-16, 40, 0, 32, 32, 48);
    ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    IDirect3DSurface9* level = nullptr;
    target->GetDeviceTexture()->GetSurfaceLevel(0, &level);
    ASSERT_TRUE(D3D9_ReadPixels(g_Device, level, frame, frameWidth, frameHeight));
    level->Release();
    testsupport::SaveFramePng(testsupport::CurrentTestName(), frameWidth, frameHeight, frame);
    EXPECT_EQ(Rgb(10, 10), kGreen);
    EXPECT_EQ(Rgb(31, 31), kGreen);
    EXPECT_EQ(Rgb(40, 10), 0u);
    EXPECT_EQ(Rgb(5, 45), kBlue);
    EXPECT_EQ(Rgb(15, 45), kBlue);
    EXPECT_EQ(Rgb(17, 45), 0u);
    target->Release();
}

TEST_F(QuadDrawDisplay, AfterADeviceResetFilesDrawAndTargetsAreEmpty)
{
    CTexture* target = CTexture::CreateRenderTarget(64, 64, true);
    target->SetAsRenderTarget();
    Eng_ClearColor(0xFFFFFFFFu);
    Eng_SetBackBufferRenderTarget();
    D3D9_SimulateDeviceLoss(g_Device, 0);
    EXPECT_EQ(Eng_Present(), D3DERR_DEVICELOST);
    ASSERT_FALSE(D3D9_IsDeviceLost(g_Device));
    EXPECT_TRUE(target->IsContentLost());

    Eng_ClearColor(0xFF404040u);
    picture->DrawRect(10, 10, 74, 74, 0, 0, 0, 64, 64, 0xFFFFFFFFu, BLEND_ALPHA);
    target->DrawRect(100, 10, 164, 74, 0, 0, 0, 64, 64, 0xFFFFFFFFu, BLEND_OPAQUE);
    Capture();
    ExpectQuarters("picture", 10, 10, kRed, kGreen, kBlue, kYellow);
    // The re-made target is empty (black), not the white it was cleared to.
    EXPECT_EQ(Rgb(132, 42), 0x000000u);
    target->Release();
}

} // namespace
