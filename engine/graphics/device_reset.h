// Recovery from a lost device: release every device-pool object through the resource lists,
// reset the device, restore the objects and send every cached state again.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/resource_list.h"
#include "platform/d3d9/d3d9.h"

// An entry of a scene-list item: buffers with their own copy of the data.
struct SSceneBufferEntry {
    IDirect3DVertexBuffer9* vertexBuffer = nullptr;
    IDirect3DIndexBuffer9* indexBuffer = nullptr;
    std::vector<uint8_t> vertexData;
    std::vector<uint16_t> indexData;
    uint32_t vertexSize = 0;
    uint32_t vertexCount = 0;
    uint32_t indexCount = 0;
};

// An item of g_SceneList (nothing in the game adds one).
struct SSceneBufferItem : public CListBase {
    std::vector<SSceneBufferEntry> entries;
};

// Called by Eng_Present when the device is lost and the window is active.
void Eng_ResetDevice();
void Eng_ReleaseSceneBuffers();
void Eng_RestoreSceneBuffers(SSceneBufferItem* item);

// The engine's current view and projection, sent to the device again after a reset. The camera
// code keeps them up to date.
extern D3DMATRIX g_CurrentViewMatrix;
extern D3DMATRIX g_CurrentProjectionMatrix;

// Device-loss steps of the other resource kinds, each walking its own list. The 3-D layer sets
// these when it starts (its model buffers); null hooks are skipped.
using DeviceObjectsHookFn = void (*)();
extern DeviceObjectsHookFn g_ReleaseModelBuffers;
extern DeviceObjectsHookFn g_RestoreModelBuffers;
