// Hooks for tests and debugging: simulated device loss, device limits, reading pixels back, and a
// window of their own for display tests. The game itself never calls them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/d3d9/d3d9.h"

// Makes the device lost: every Present returns D3DERR_DEVICELOST. TestCooperativeLevel reports
// D3DERR_DEVICELOST for the next `stillLostChecks` calls and D3DERR_DEVICENOTRESET after them;
// the next `failingResets` calls of Reset fail, the one after succeeds.
void D3D9_SimulateDeviceLoss(IDirect3DDevice9* device, int failingResets, int stillLostChecks = 0);
bool D3D9_IsDeviceLost(IDirect3DDevice9* device);

// Default-pool objects (textures, render targets, depth surfaces) alive on the device; a Reset
// fails while any is left, as on the classic device.
uint32_t D3D9_GetLiveDefaultPoolObjects(IDirect3DDevice9* device);

// Device limits seen by devices created afterwards (0 restores the default): the texture memory
// that GetAvailableTextureMem reports and the largest texture side.
void D3D9_SetTextureMemoryLimit(uint32_t bytes);
void D3D9_SetMaxTextureSize(uint32_t pixels);

// Capabilities that adapters and devices created afterwards report instead of their own; null
// restores them.
void D3D9_OverrideCaps(const D3DCAPS9* caps);

// Reads the pixels of a render-target surface (null: the current render target 0) as RGBA8, top
// row first. False on the null device or when the surface has no pixels to read.
bool D3D9_ReadPixels(IDirect3DDevice9* device, IDirect3DSurface9* surface,
                     std::vector<uint8_t>& rgba, int& width, int& height);

// What the null device last drew: the vertices as sent, the textures of stages 0..7, the pixel
// shader, the first pixel-shader constant registers and the blend at the time of the draw.
constexpr uint32_t kDrawRecordPixelRegisters = 16;
// Vertex registers kept for an indexed draw: those of the meshes' transform (c16..c19) included.
constexpr uint32_t kDrawRecordVertexRegisters = 24;
struct SDrawRecord {
    D3DPRIMITIVETYPE type = D3DPT_TRIANGLELIST;
    uint32_t primitiveCount = 0;
    uint32_t vertexCount = 0;
    uint32_t stride = 0;
    uint32_t fvf = 0;
    std::vector<uint8_t> bytes;
    IDirect3DTexture9* textures[8] = {};
    IDirect3DPixelShader9* pixelShader = nullptr;
    float pixelConstants[kDrawRecordPixelRegisters * 4] = {};
    // The blend states: D3DRS_ALPHABLENDENABLE, D3DRS_SRCBLEND, D3DRS_DESTBLEND, D3DRS_BLENDOP.
    uint32_t alphaBlend = 0, sourceBlend = 0, destBlend = 0, blendOp = 0;
    bool indexed = false; // a mesh draw: its vertex positions and the vertex registers instead
    float vertexConstants[kDrawRecordVertexRegisters * 4] = {};
    std::vector<float> positions; // x, y, z of each vertex of the draw's range (indexed draws)
};
// False on a device that is not the null device.
bool D3D9_GetLastDraw(IDirect3DDevice9* device, SDrawRecord& record);
// The null device's log of every draw (indexed ones included) since the log was last started
// (empty and off at first);
// false on a device that is not the null device.
bool D3D9_StartDrawLog(IDirect3DDevice9* device);
bool D3D9_GetDrawLog(IDirect3DDevice9* device, std::vector<SDrawRecord>& records);
// Ends the log and empties it; false on a device that is not the null device.
bool D3D9_StopDrawLog(IDirect3DDevice9* device);

// The OpenGL device gathers runs of quads drawn with the same state into one draw; off, it draws
// each on its own (to compare the two). False on the null device.
bool D3D9_SetBatching(IDirect3DDevice9* device, bool on);
// Draw calls the OpenGL device has sent to OpenGL so far (0 on the null device).
uint64_t D3D9_GetBackendDrawCount(IDirect3DDevice9* device);

// A window for display tests and benchmarks, created with OpenGL support (starts SDL video when
// needed). Devices created with a null focus window draw into the fallback window.
SWindowHandle* D3D9_CreateTestWindow(int width, int height);
void D3D9_DestroyTestWindow(SWindowHandle* window);
void D3D9_SetFallbackWindow(SWindowHandle* window);
