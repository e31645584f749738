/*
 * Checks that the engine's state setters remember what they last sent and call the device only
 * when something changes. The tests drive the setters on the fixture's device, then read its call
 * counters, its own state or the engine's cache arrays. Counters are reset right before the calls
 * under test, since setting up the device and its default states makes calls too.
 */
#include <gtest/gtest.h>

#include "tests/engine/graphics_fixture.h"

namespace {

using StateCaches = NullGraphics;

TEST_F(StateCaches, RepeatedSetsReachTheDeviceOnce)
{
    device->ResetCallCounts();
    EXPECT_EQ(Eng_SetRenderState(D3DRS_ZENABLE, 1), D3D_OK);
    // D3D_OK is itself 0, so a skipped set reads as success and only the counter below tells the
    // two apart.
    EXPECT_EQ(Eng_SetRenderState(D3DRS_ZENABLE, 1), 0);
    Eng_SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_ADD);
    Eng_SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_ADD);
    Eng_SetSamplerState(1, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    Eng_SetSamplerState(1, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    const SDeviceCallCounts& calls = device->GetCallCounts();
    EXPECT_EQ(calls.setRenderState, 1u);
    EXPECT_EQ(calls.setTextureStageState, 1u);
    EXPECT_EQ(calls.setSamplerState, 1u);
}

TEST_F(StateCaches, DefaultStatesLeaveTheRestUnset)
{
    // Set by the default states: cached. Never set: −1, so the first set always goes out.
    EXPECT_EQ(g_RenderStateCache[D3DRS_ALPHABLENDENABLE], 1);
    EXPECT_EQ(g_RenderStateCache[D3DRS_STENCILENABLE], -1);
    EXPECT_EQ(g_TextureStageStateCache[1][D3DTSS_COLOROP], int(D3DTOP_DISABLE));
    EXPECT_EQ(g_SamplerStateCache[3][D3DSAMP_MIPFILTER], int(D3DTEXF_LINEAR));
    device->ResetCallCounts();
    // 0 differs from the cached -1, so the call goes out whatever value the device already holds.
    Eng_SetRenderState(D3DRS_STENCILENABLE, 0);
    EXPECT_EQ(device->GetCallCounts().setRenderState, 1u);
}

TEST_F(StateCaches, BlendModes)
{
    struct Row {
        int mode;
        uint32_t source, destination;
    };
    const Row rows[] = {{0, D3DBLEND_ONE, D3DBLEND_ZERO},
                        {1, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA},
                        {2, D3DBLEND_SRCALPHA, D3DBLEND_ONE},
                        {4, D3DBLEND_ZERO, D3DBLEND_SRCCOLOR},
                        {5, D3DBLEND_ONE, D3DBLEND_ONE},
                        {6, D3DBLEND_DESTCOLOR, D3DBLEND_ONE},
                        {7, D3DBLEND_INVDESTCOLOR, D3DBLEND_ZERO}};
    for (const Row& row : rows) {
        Eng_SetBlendMode(row.mode);
        // No blend factor has the value 0, so a read that fills in nothing cannot match a row.
        uint32_t src = 0, dst = 0;
        device->GetRenderState(D3DRS_SRCBLEND, &src);
        device->GetRenderState(D3DRS_DESTBLEND, &dst);
        EXPECT_EQ(src, row.source) << "mode " << row.mode;
        EXPECT_EQ(dst, row.destination) << "mode " << row.mode;
    }
    // Mode 3 and unknown modes change nothing; a repeated mode makes no call and returns the mode.
    Eng_SetBlendMode(1);
    // The loop ended in mode 7; mode 1 is set before the reset so that its next use is an
    // uncounted repeat.
    device->ResetCallCounts();
    EXPECT_EQ(Eng_SetBlendMode(3), 3);
    EXPECT_EQ(Eng_SetBlendMode(8), 8);
    EXPECT_EQ(Eng_SetBlendMode(1), 1);
    EXPECT_EQ(device->GetCallCounts().setRenderState, 0u);
}

TEST_F(StateCaches, FogViewportAndFillMode)
{
    Eng_SetFog(10.0f, 20.0f, 0x80FF0000u);
    uint32_t fog = 0;
    device->GetRenderState(D3DRS_FOGCOLOR, &fog);
    // The top byte of the colour is dropped: 0x80FF0000 reaches the device as 0x00FF0000.
    EXPECT_EQ(fog, 0x00FF0000u);
    EXPECT_FLOAT_EQ(g_FogStart, 10.0f);
    EXPECT_FLOAT_EQ(g_FogEnd, 20.0f);

    // Eng_SetViewport takes only the rectangle; the depth range comes from g_Viewport, so it has
    // to be filled in first.
    g_Viewport.MinZ = 0.25f;
    g_Viewport.MaxZ = 0.75f;
    Eng_SetViewport(0, 0, 640, 480);
    D3DVIEWPORT9 vp{};
    device->GetViewport(&vp);
    EXPECT_EQ(vp.Width, 640u);
    EXPECT_EQ(vp.Height, 480u);
    EXPECT_FLOAT_EQ(vp.MinZ, 0.25f);
    EXPECT_FLOAT_EQ(vp.MaxZ, 0.75f);

    Eng_SetFillMode(2);
    EXPECT_EQ(g_RenderStateCache[D3DRS_FILLMODE], int(D3DFILL_SOLID));
    EXPECT_EQ(g_RenderStateCache[D3DRS_SHADEMODE], int(D3DSHADE_FLAT));
    // An unknown mode keeps the states of mode 2.
    Eng_SetFillMode(9);
    EXPECT_EQ(g_RenderStateCache[D3DRS_SHADEMODE], int(D3DSHADE_FLAT));
}

TEST_F(StateCaches, TextureBindsAreCachedPerStage)
{
    CTexture* target = CTexture::CreateRenderTarget(64, 64, true);
    ASSERT_TRUE(target->IsLoaded());
    device->ResetCallCounts();
    Eng_SetTexture(target, 0);
    Eng_SetTexture(target, 0);
    Eng_SetTexture(target, 1);
    // The repeat on stage 0 is skipped, but stage 1 has its own entry: two calls for three binds.
    EXPECT_EQ(device->GetCallCounts().setTexture, 2u);
    // Forgetting empties the cache, so the same texture on stage 0 is sent again as the third
    // call.
    Eng_ForgetBoundTextures();
    Eng_SetTexture(target, 0);
    EXPECT_EQ(device->GetCallCounts().setTexture, 3u);
    // Both stages are cleared before the release, so neither still has the texture bound when its
    // reference is dropped.
    Eng_SetTexture(nullptr, 0);
    Eng_SetTexture(nullptr, 1);
    target->Release();
}

} // namespace
