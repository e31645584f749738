#include <gtest/gtest.h>

#include "engine/graphics/device_reset.h"
#include "tests/engine/graphics_fixture.h"

namespace {

class DeviceLoss : public NullGraphics {
protected:
    void SetUp() override
    {
        NullGraphics::SetUp();
        s_BeforeCalls = s_AfterCalls = 0;
        // As the game does: every render target goes before the reset.
        g_BeforeDeviceReset = [] {
            ++s_BeforeCalls;
            Eng_ReleaseRenderTargets();
        };
        g_AfterDeviceReset = [] { ++s_AfterCalls; };
    }
    static int s_BeforeCalls, s_AfterCalls;
};
int DeviceLoss::s_BeforeCalls = 0;
int DeviceLoss::s_AfterCalls = 0;

TEST_F(DeviceLoss, ResourcesAreReleasedAndRestoredAndStatesSentAgain)
{
    CTexture* picture = Load("quadrants");
    CTexture* target = CTexture::CreateRenderTarget(128, 128, true);
    CSurface* depth = CSurface::CreateDepthBuffer(320, 240);
    depth->SetAsDepthBuffer();
    Eng_SetIndexedRenderTarget(2, true);
    Eng_SetBackBufferRenderTarget();
    IDirect3DTexture9* managed = picture->GetDeviceTexture();
    Eng_SetRenderState(D3DRS_TEXTUREFACTOR, 0x12345678u);
    Eng_SetSamplerState(2, D3DSAMP_ADDRESSV, D3DTADDRESS_MIRROR);
    Eng_SetTexture(picture, 0);

    D3D9_SimulateDeviceLoss(device, 0);
    EXPECT_EQ(Eng_Present(), D3DERR_DEVICELOST);
    EXPECT_FALSE(D3D9_IsDeviceLost(device));
    EXPECT_EQ(s_BeforeCalls, 1);
    EXPECT_EQ(s_AfterCalls, 1);
    EXPECT_EQ(g_QuitRequested, 0);

    // The file texture lives on untouched; the render target is new and reports its contents lost.
    EXPECT_EQ(picture->GetDeviceTexture(), managed);
    EXPECT_TRUE(picture->IsLoaded());
    EXPECT_TRUE(target->IsLoaded());
    EXPECT_NE(target->GetDeviceTexture(), nullptr);
    EXPECT_TRUE(target->IsContentLost());
    target->ClearContentLost();
    EXPECT_FALSE(target->IsContentLost());
    EXPECT_TRUE(depth->IsValid());
    EXPECT_EQ(g_CurrentDepthBuffer, depth);
    EXPECT_EQ(Eng_GetIndexedRenderTarget(2, false), nullptr);

    // The cached states hold their old values on the new device; unset ones were not sent.
    uint32_t value = 0;
    device->GetRenderState(D3DRS_TEXTUREFACTOR, &value);
    EXPECT_EQ(value, 0x12345678u);
    device->GetSamplerState(2, D3DSAMP_ADDRESSV, &value);
    EXPECT_EQ(value, uint32_t(D3DTADDRESS_MIRROR));
    device->GetRenderState(D3DRS_STENCILENABLE, &value);
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(g_RenderStateCache[D3DRS_STENCILENABLE], -1);

    // The first bind of each stage reaches the device again.
    device->ResetCallCounts();
    Eng_SetTexture(picture, 0);
    EXPECT_EQ(device->GetCallCounts().setTexture, 1u);
    picture->DrawRect(0, 0, 64, 64, 0, 0, 0, 64, 64, 0xFFFFFFFF, 1);
    EXPECT_EQ(device->GetCallCounts().drawPrimitive, 1u);
    EXPECT_EQ(Eng_Present(), D3D_OK);

    Eng_SetTexture(nullptr, 0);
    picture->Release();
    target->Release();
    depth->Release();
}

TEST_F(DeviceLoss, NothingHappensWhileInactiveOrStillLost)
{
    D3D9_SimulateDeviceLoss(device, 0, 1);
    g_WindowActive = 0;
    EXPECT_EQ(Eng_Present(), D3DERR_DEVICELOST);
    EXPECT_EQ(s_BeforeCalls, 0);
    g_WindowActive = 1;
    // Active, but the device cannot be reset yet: nothing is released.
    EXPECT_EQ(Eng_Present(), D3DERR_DEVICELOST);
    EXPECT_EQ(s_BeforeCalls, 0);
    EXPECT_TRUE(D3D9_IsDeviceLost(device));
    // The next present resets it.
    EXPECT_EQ(Eng_Present(), D3DERR_DEVICELOST);
    EXPECT_EQ(s_BeforeCalls, 1);
    EXPECT_FALSE(D3D9_IsDeviceLost(device));
}

TEST_F(DeviceLoss, FourFailuresAreRetriedAndFiveCloseTheProgram)
{
    D3D9_SimulateDeviceLoss(device, 4);
    device->ResetCallCounts();
    Eng_Present();
    EXPECT_EQ(device->GetCallCounts().reset, 5u);
    EXPECT_FALSE(D3D9_IsDeviceLost(device));
    EXPECT_EQ(g_QuitRequested, 0);

    D3D9_SimulateDeviceLoss(device, 5);
    device->ResetCallCounts();
    Eng_Present();
    EXPECT_EQ(device->GetCallCounts().reset, 5u);
    EXPECT_TRUE(D3D9_IsDeviceLost(device));
    EXPECT_EQ(g_QuitRequested, 1);
    EXPECT_EQ(s_AfterCalls, 1);
}

TEST_F(DeviceLoss, TargetsTheDeviceStillUsesDoNotBlockTheReset)
{
    // The borderless frame: a target drawn last (still bound on stage 0) and another one left as
    // render target 0 when the present finds the device lost.
    CTexture* drawn = CTexture::CreateRenderTarget(128, 128, true);
    CTexture* current = CTexture::CreateRenderTarget(64, 64, true);
    drawn->DrawRect(0, 0, 64, 64, 0, 0, 0, 64, 64, 0xFFFFFFFF, 1);
    ASSERT_TRUE(current->SetAsRenderTarget());
    D3D9_SimulateDeviceLoss(device, 0);
    Eng_Present();
    EXPECT_FALSE(D3D9_IsDeviceLost(device));
    EXPECT_EQ(g_QuitRequested, 0);
    EXPECT_TRUE(drawn->IsLoaded());
    EXPECT_TRUE(drawn->IsContentLost());
    EXPECT_TRUE(current->IsContentLost());
    drawn->Release();
    current->Release();
}

TEST_F(DeviceLoss, SceneBuffersComeBackWithTheirData)
{
    auto* item = new SSceneBufferItem();
    Eng_AppendResource(&g_SceneList, item);
    SSceneBufferEntry entry;
    entry.vertexSize = 4;
    entry.vertexCount = 2;
    entry.vertexData = {1, 2, 3, 4, 5, 6, 7, 8};
    entry.indexCount = 3;
    entry.indexData = {7, 8, 9};
    item->entries.push_back(entry);
    Eng_RestoreSceneBuffers(item);

    D3D9_SimulateDeviceLoss(device, 0);
    Eng_Present();
    ASSERT_FALSE(D3D9_IsDeviceLost(device));
    SSceneBufferEntry& restored = item->entries[0];
    ASSERT_NE(restored.vertexBuffer, nullptr);
    ASSERT_NE(restored.indexBuffer, nullptr);
    void* data = nullptr;
    ASSERT_EQ(restored.vertexBuffer->Lock(0, 0, &data, 0), D3D_OK);
    EXPECT_EQ(std::vector<uint8_t>(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + 8),
              entry.vertexData);
    restored.vertexBuffer->Unlock();
    ASSERT_EQ(restored.indexBuffer->Lock(0, 0, &data, 0), D3D_OK);
    EXPECT_EQ(std::vector<uint16_t>(static_cast<uint16_t*>(data), static_cast<uint16_t*>(data) + 3),
              entry.indexData);
    restored.indexBuffer->Unlock();

    Eng_ReleaseSceneBuffers();
    Eng_ReleaseResourceList(&g_SceneList);
}

TEST_F(DeviceLoss, AResetFailsWhileADefaultPoolObjectIsHeld)
{
    // Without the game's hook the indexed targets keep their surfaces: the device refuses to
    // reset, as the classic one does, until they are gone.
    g_BeforeDeviceReset = nullptr;
    Eng_SetIndexedRenderTarget(0, false);
    Eng_SetBackBufferRenderTarget();
    D3D9_SimulateDeviceLoss(device, 0);
    Eng_Present();
    EXPECT_TRUE(D3D9_IsDeviceLost(device));
    EXPECT_EQ(g_QuitRequested, 1);
    Eng_ReleaseRenderTargets();
    EXPECT_EQ(D3D9_GetLiveDefaultPoolObjects(device), 0u);
}

} // namespace
