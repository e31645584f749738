// Runs of quads drawn with the same state go out as one OpenGL draw, and a batch draws exactly
// the pixels of the quads drawn one by one.
#include <cstring>

#include "platform/d3dx/d3dx_texture.h"
#include "tests/engine/display/display_fixture.h"

namespace {

class QuadBatchDisplay : public DisplayGraphics {
protected:
    void SetUp() override
    {
        DisplayGraphics::SetUp();
        picture = LoadPicture("quadrants");
        mask = LoadPicture("mask");
        odd = LoadPicture("odd_size");
        ASSERT_TRUE(picture->IsLoaded() && mask->IsLoaded() && odd->IsLoaded());
    }
    void TearDown() override
    {
        for (int stage = 0; stage < kCachedStages; ++stage)
            Eng_SetTexture(nullptr, stage);
        D3D9_SetBatching(g_Device, true);
        picture->Release();
        mask->Release();
        odd->Release();
        DisplayGraphics::TearDown();
    }

    // A frame as the screens draw them: runs of one texture and blend mode, rotated and scaled
    // quads, changes of texture, blend mode, stage and sampler state in between, untextured
    // gradients (one flat shaded), lines, masked draws and the subtractive mode.
    void DrawMixedFrame()
    {
        Eng_ClearColor(0xFF203040u);
        Eng_Begin2DDraw(BLEND_OPAQUE);
        Eng_DrawGradientRect(0, 0, 320, 120, 0xFF102030u, 0xFF506070u, 0xFF8090A0u, 0xFF304050u);
        Eng_SetFillMode(2); // flat: the provoking vertices decide the colours
        Eng_DrawGradientRect(0, 120, 160, 240, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu);
        Eng_SetFillMode(3);
        Eng_FillRect(170, 130, 230, 170, 0x80FFFF00u);
        Eng_DrawLine(5.0f, 230.0f, 315.0f, 140.0f, 0xFFFFFFFFu);
        Eng_End2DDraw();
        for (int i = 0; i < 60; ++i) {
            const int x = (i * 37) % 280, y = (i * 53) % 200;
            CTexture* t = (i / 7) % 3 == 0 ? picture : (i / 7) % 3 == 1 ? mask : odd;
            const int blend = (i / 11) % 2 ? BLEND_ADD_ALPHA : BLEND_ALPHA;
            const uint32_t color = 0xC0000000u | (uint32_t(i * 40) & 0xFFFFFFu) | 0x404040u;
            if (i % 5 == 0)
                t->DrawRectRotated(x, y, x + 40, y + 28, 0.0f, 0, 0, 64, 64, i * 2300, color, blend,
                                   0, 0.5f, 0.5f);
            else
                t->DrawRect(x, y, x + 23 + i % 17, y + 19 + i % 13, 0.0f, 3, 5, 61, 59, color, blend);
            if (i == 30)
                Eng_SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
            if (i == 45)
                Eng_SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
        }
        Eng_SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
        Eng_SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
        Eng_SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
        Eng_SetTextureStageState(1, D3DTSS_COLORARG2, D3DTA_CURRENT);
        Eng_SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
        Eng_SetTextureStageState(1, D3DTSS_TEXCOORDINDEX, 0);
        for (int i = 0; i < 6; ++i)
            picture->DrawRectMasked(20 + i * 45, 180, 60 + i * 45, 220, 0.0f, 0, 0, 63, 63,
                                    0xFFFFFFFFu, BLEND_ALPHA, mask, nullptr, nullptr);
        Eng_SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
        for (int i = 0; i < 4; ++i)
            odd->DrawRect(200 + i * 20, 20, 240 + i * 20, 60, 0.0f, 0, 0, 64, 64, 0xFFFFFFFFu,
                          BLEND_SUBTRACT);
    }

    // Untransformed triangles in a viewport below the top left, and a pair of opposite windings
    // of which culling keeps one.
    void DrawViewportAndCulling()
    {
        struct SVertex {
            float x, y, z;
            uint32_t color;
        };
        struct SScreenVertex {
            float x, y, z, rhw;
            uint32_t color;
        };
        Eng_Begin2DDraw(BLEND_OPAQUE);
        Eng_SetViewport(40, 30, 200, 150);
        g_Device->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE);
        const SVertex fan[4] = {{-0.9f, 0.8f, 0.5f, 0xFFFF8000u},
                                {0.7f, 0.9f, 0.5f, 0xFF00FF80u},
                                {0.9f, -0.6f, 0.5f, 0xFF8000FFu},
                                {-0.8f, -0.9f, 0.5f, 0xFFFFFFFFu}};
        g_Device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, fan, sizeof(SVertex));
        Eng_SetViewport(0, 0, 320, 240);
        g_Device->SetFVF(kFvfVertex2D);
        Eng_SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
        const SScreenVertex pair[6] = {{250, 150, 0, 1, 0xFFFF0000u}, {310, 150, 0, 1, 0xFFFF0000u},
                                       {280, 200, 0, 1, 0xFFFF0000u}, {250, 205, 0, 1, 0xFF0000FFu},
                                       {280, 235, 0, 1, 0xFF0000FFu}, {310, 205, 0, 1, 0xFF0000FFu}};
        g_Device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 2, pair, sizeof(SScreenVertex));
        Eng_SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        Eng_End2DDraw();
    }

    CTexture* picture = nullptr;
    CTexture* mask = nullptr;
    CTexture* odd = nullptr;
};

TEST_F(QuadBatchDisplay, BatchesDrawTheSamePixelsAsSingleQuads)
{
    D3D9_SetBatching(g_Device, false);
    DrawMixedFrame();
    Capture("_single");
    const std::vector<uint8_t> single = frame;

    D3D9_SetBatching(g_Device, true);
    const uint64_t before = D3D9_GetBackendDrawCount(g_Device);
    DrawMixedFrame();
    Capture("_batched");
    ASSERT_EQ(frame.size(), single.size());
    size_t differing = 0;
    for (size_t i = 0; i < frame.size(); ++i)
        if (frame[i] != single[i] && ++differing < 10)
            ADD_FAILURE() << "pixel " << (i / 4) % size_t(frameWidth) << ", "
                          << (i / 4) / size_t(frameWidth) << " channel " << i % 4 << ": "
                          << int(frame[i]) << " batched, " << int(single[i]) << " single";
    EXPECT_EQ(differing, 0u);
    // 60 textured quads in 9 runs of one texture and blend mode (plus three state changes) go out
    // in far fewer draws than one each.
    EXPECT_LT(D3D9_GetBackendDrawCount(g_Device) - before, 40u);
}

// The back buffer (the window itself) and a render target draw exactly the same pixels.
TEST_F(QuadBatchDisplay, TheBackBufferDrawsLikeARenderTarget)
{
    CTexture* target = CTexture::CreateRenderTarget(320, 240, false);
    ASSERT_TRUE(target->IsLoaded());
    ASSERT_TRUE(target->SetAsRenderTarget());
    DrawMixedFrame();
    DrawViewportAndCulling();
    Capture("_target");
    const std::vector<uint8_t> drawn = frame;

    Eng_SetBackBufferRenderTarget();
    DrawMixedFrame();
    DrawViewportAndCulling();
    Capture("_back_buffer");
    ASSERT_EQ(frame.size(), drawn.size());
    size_t differing = 0;
    for (size_t i = 0; i < frame.size(); i += 4)
        differing += std::memcmp(&frame[i], &drawn[i], 3) != 0;
    EXPECT_EQ(differing, 0u);
    // Counter-clockwise culling kept the triangle that turns clockwise on the screen (red) and
    // dropped the other (blue).
    EXPECT_EQ(Rgb(280, 160), 0xFF0000u);
    EXPECT_NE(Rgb(280, 220), 0x0000FFu);
    target->Release();
}

TEST_F(QuadBatchDisplay, RunsOfOneStateAreOneDraw)
{
    struct SCase {
        const char* name;
        bool alternateTexture, alternateBlend;
        uint64_t draws;
    };
    const SCase cases[] = {
        {"one texture, one blend mode", false, false, 1},
        {"alternating textures", true, false, 100},
        {"alternating blend modes", false, true, 100},
    };
    for (const SCase& c : cases) {
        Eng_ClearColor(0xFF000000u);
        const uint64_t before = D3D9_GetBackendDrawCount(g_Device);
        for (int i = 0; i < 100; ++i) {
            CTexture* t = c.alternateTexture && (i & 1) ? mask : picture;
            const int blend = c.alternateBlend && (i & 1) ? BLEND_ADD_ALPHA : BLEND_ALPHA;
            t->DrawRect(i * 3, i * 2, i * 3 + 16, i * 2 + 16, 0.0f, 0, 0, 64, 64, 0xFFFFFFFFu, blend);
        }
        Capture(); // reading the frame back sends the batch
        EXPECT_EQ(D3D9_GetBackendDrawCount(g_Device) - before, c.draws) << c.name;
    }
}

// A texture changed between two draws of it: the first quad keeps the old picture.
TEST_F(QuadBatchDisplay, ChangingATextureSendsTheQuadsDrawnBefore)
{
    IDirect3DTexture9* device = nullptr;
    ASSERT_EQ(D3DXCreateTexture(g_Device, 64, 64, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &device),
              D3D_OK);
    auto fill = [device](uint32_t argb) {
        D3DLOCKED_RECT locked{};
        ASSERT_EQ(device->LockRect(0, &locked, nullptr, 0), D3D_OK);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                std::memcpy(static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch + x * 4, &argb, 4);
        device->UnlockRect(0);
    };
    Eng_ClearColor(0xFF000000u);
    Eng_SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ONE);
    Eng_SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ZERO);
    Eng_ClearVertexShader();
    g_Device->SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1);
    g_Device->SetTexture(0, device);
    struct SVertex {
        float x, y, z, rhw;
        uint32_t color;
        float u, v;
    };
    auto quad = [](float l, float t) {
        const SVertex v[4] = {{l, t, 0, 1, 0xFFFFFFFFu, 0, 0},
                              {l + 40, t, 0, 1, 0xFFFFFFFFu, 1, 0},
                              {l + 40, t + 40, 0, 1, 0xFFFFFFFFu, 1, 1},
                              {l, t + 40, 0, 1, 0xFFFFFFFFu, 0, 1}};
        g_Device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, v, sizeof(SVertex));
    };
    fill(0xFFFF0000u);
    quad(10, 10);
    fill(0xFF00FF00u);
    quad(100, 10);
    Capture();
    EXPECT_EQ(Rgb(30, 30), 0xFF0000u);
    EXPECT_EQ(Rgb(120, 30), 0x00FF00u);
    g_Device->SetTexture(0, nullptr);
    device->Release();
}

} // namespace
