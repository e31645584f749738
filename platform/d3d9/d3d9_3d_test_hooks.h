// Test hooks of shader-driven drawing: what the device holds in its buffers and constant
// registers, and how many indexed draws it took. The game never calls them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/d3d9/d3d9.h"

// The bytes of a buffer; false for a null buffer.
bool D3D9_ReadVertexBuffer(IDirect3DVertexBuffer9* buffer, std::vector<uint8_t>& bytes);
bool D3D9_ReadIndexBuffer(IDirect3DIndexBuffer9* buffer, std::vector<uint8_t>& bytes);

// Four floats per register; null when the device is null.
const float* D3D9_GetVertexShaderConstants(IDirect3DDevice9* device);
const float* D3D9_GetPixelShaderConstants(IDirect3DDevice9* device);

// Calls of DrawIndexedPrimitive, and of them those that passed the checks and reached drawing.
uint64_t D3D9_GetIndexedDrawCalls(IDirect3DDevice9* device);
uint64_t D3D9_GetIndexedDrawsDrawn(IDirect3DDevice9* device);
