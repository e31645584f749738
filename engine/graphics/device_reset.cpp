/*
 * Brings the device back after it was lost. Everything held in device memory is released first,
 * then the device is reset in a few attempts, and after a success the objects are made again and
 * the transforms, cached states and render target are sent once more. The caches and the two
 * current matrices are the memory of what the device knew before. If every attempt fails, the
 * program is asked to close.
 */
#include "engine/graphics/device_reset.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/app_shell.h"
#include "engine/debug_log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/texture.h"

// Identity until a camera is applied, so an early reset still sends valid transforms.
D3DMATRIX g_CurrentViewMatrix = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
D3DMATRIX g_CurrentProjectionMatrix = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
DeviceObjectsHookFn g_ReleaseModelBuffers = nullptr;
DeviceObjectsHookFn g_RestoreModelBuffers = nullptr;

namespace {

constexpr int kResetAttempts = 5;
// The pause follows each failed attempt, the last one too, so five failures take at least half a
// second.
constexpr int kResetPauseMs = 100;

// Sends straight to the device, because the caches already hold these values and only the device
// has forgotten them. An entry of -1 means that no value is known, and the device keeps its
// default there.
void SendCachedStates()
{
    for (int state = 0; state < kCachedStateCount; ++state)
        if (g_RenderStateCache[state] != -1)
            g_Device->SetRenderState(D3DRENDERSTATETYPE(state), uint32_t(g_RenderStateCache[state]));
    // Stage and sampler states share this loop because both caches have the same number of types;
    // the index is the Direct3D state number itself.
    for (int type = 0; type < kCachedStateCount; ++type) {
        for (int stage = 0; stage < kCachedStages; ++stage)
            if (g_TextureStageStateCache[stage][type] != -1)
                g_Device->SetTextureStageState(uint32_t(stage), D3DTEXTURESTAGESTATETYPE(type),
                                               uint32_t(g_TextureStageStateCache[stage][type]));
        for (int sampler = 0; sampler < kCachedStages; ++sampler)
            if (g_SamplerStateCache[sampler][type] != -1)
                g_Device->SetSamplerState(uint32_t(sampler), D3DSAMPLERSTATETYPE(type),
                                          uint32_t(g_SamplerStateCache[sampler][type]));
    }
}

} // namespace

void Eng_ReleaseSceneBuffers()
{
    for (CListBase* item = g_SceneList.first; item; item = item->GetNext()) {
        auto* scene = static_cast<SSceneBufferItem*>(item);
        for (SSceneBufferEntry& entry : scene->entries) {
            if (entry.vertexBuffer)
                entry.vertexBuffer->Release();
            if (entry.indexBuffer)
                entry.indexBuffer->Release();
            // Cleared so that a second pass cannot release the same buffer again. The entry's data
            // copies stay, ready for Eng_RestoreSceneBuffers.
            entry.vertexBuffer = nullptr;
            entry.indexBuffer = nullptr;
        }
    }
}

void Eng_RestoreSceneBuffers(SSceneBufferItem* item)
{
    // The entries keep their own copy of the data; the buffers are made again from it. Nothing in
    // the game creates scene items.
    if (!item || !g_Device)
        return;
    // Default-pool buffers do not survive a reset, which is why they are released before it and
    // created anew here. Software vertex processing reads the vertices on the CPU, so system
    // memory serves it.
    D3DPOOL pool = g_SoftwareVertexProcessing ? D3DPOOL_SYSTEMMEM : D3DPOOL_DEFAULT;
    for (SSceneBufferEntry& entry : item->entries) {
        // Creation overwrites the entry's pointers without releasing them, so the buffers must
        // have been released beforehand.
        uint32_t vertexBytes = entry.vertexCount * entry.vertexSize;
        // Indices are 16 bits wide: 36 of them take 72 bytes.
        uint32_t indexBytes = entry.indexCount * 2u;
        void* data = nullptr;
        // The lock is tried only when the creation succeeded, and the copy runs only when both
        // did. A failure here does not stop the index buffer or the following entries.
        if (D3D_SUCCEEDED(g_Device->CreateVertexBuffer(vertexBytes, D3DUSAGE_WRITEONLY, 0, pool,
                                                       &entry.vertexBuffer)) &&
            D3D_SUCCEEDED(entry.vertexBuffer->Lock(0, 0, &data, 0))) {
            // Copies the smaller of the two sizes, so neither the buffer nor the stored data is
            // overrun if the counts and the data disagree.
            std::memcpy(data, entry.vertexData.data(),
                        std::min<size_t>(vertexBytes, entry.vertexData.size()));
            entry.vertexBuffer->Unlock();
        }
        if (D3D_SUCCEEDED(g_Device->CreateIndexBuffer(indexBytes, D3DUSAGE_WRITEONLY, D3DFMT_INDEX16,
                                                      pool, &entry.indexBuffer)) &&
            D3D_SUCCEEDED(entry.indexBuffer->Lock(0, 0, &data, 0))) {
            // The index data is counted in 16-bit elements, hence the factor 2 to compare bytes
            // with bytes.
            std::memcpy(data, entry.indexData.data(),
                        std::min<size_t>(indexBytes, entry.indexData.size() * 2u));
            entry.indexBuffer->Unlock();
        }
    }
}

void Eng_ResetDevice()
{
    if (!g_Device)
        return;
    HRESULT level = g_Device->TestCooperativeLevel();
    Eng_DebugLog("Cooperative level: 0x%08X\n", uint32_t(level));
    // A device that is still lost cannot be reset yet. Returning with all objects untouched lets a
    // later Eng_Present try again.
    if (level != D3D_OK && level != D3DERR_DEVICENOTRESET) {
        Eng_DebugLog("Cannot reset at the moment, returning.\n");
        return;
    }
    // Rebuilt from the present window mode and size, which may have changed since the device was
    // made.
    Eng_BuildPresentParameters(g_Windowed, g_PaintDriven);

    // Reset fails while default-pool objects exist, so every kind of resource has to let go before
    // the first attempt. This happens once; the retries below find everything already released.
    Eng_ReleaseSurfaces();
    Eng_ReleaseTextures();
    Eng_ReleaseSprites();
    if (g_ReleaseModelBuffers)
        g_ReleaseModelBuffers();
    Eng_ReleaseSceneBuffers();
    if (g_BeforeDeviceReset)
        g_BeforeDeviceReset();

    for (int attempt = 0; attempt < kResetAttempts; ++attempt) {
        HRESULT hr = g_Device->Reset(&g_PresentParameters);
        Eng_DebugLog("Device reset: 0x%08X\n", uint32_t(hr));
        // Nothing is restored after a failed attempt, since the device cannot create objects in
        // that state.
        if (D3D_FAILED(hr)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kResetPauseMs));
            continue;
        }
        g_Device->EvictManagedResources();
        Eng_RestoreSurfaces();
        Eng_RestoreTextures();
        Eng_RestoreSprites();
        if (g_RestoreModelBuffers)
            g_RestoreModelBuffers();
        for (CListBase* item = g_SceneList.first; item; item = item->GetNext())
            Eng_RestoreSceneBuffers(static_cast<SSceneBufferItem*>(item));
        // A reset puts transforms and states back to Direct3D's defaults, so from here on they are
        // sent again from the engine's own copies.
        g_Device->SetTransform(D3DTS_VIEW, &g_CurrentViewMatrix);
        g_Device->SetTransform(D3DTS_PROJECTION, &g_CurrentProjectionMatrix);
        // The device has no textures bound now; without this the engine would still believe the
        // old ones are.
        Eng_ForgetBoundTextures();
        SendCachedStates();
        // No shader counts as current any more, matching the device after the reset.
        g_CurrentVertexShader = -1;
        // Must follow Eng_RestoreSurfaces, which makes the surface usable again. With no surface
        // chosen, the device's automatic depth buffer stays.
        if (g_CurrentDepthBuffer)
            g_CurrentDepthBuffer->SetAsDepthBuffer();
        Eng_DebugLog("Device successfully restored.\n");
        if (g_AfterDeviceReset)
            g_AfterDeviceReset();
        // Comes after the hook, so drawing goes on to the back buffer even if the hook changed the
        // render target.
        Eng_SetBackBufferRenderTarget();
        return;
    }
    Eng_DebugLog("--------------------------------------------------\n");
    Eng_DebugLog("The device could not be reset: the program closes.\n");
    Eng_DebugLog("--------------------------------------------------\n");
    // All attempts failed and the resources are still released, so drawing cannot continue.
    Eng_RequestClose();
}
