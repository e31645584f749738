/*
 * Looks inside the device by casting the public interfaces down to the concrete classes behind
 * them. The casts are unchecked, so a non-null object must really be of that class; only null is
 * tested.
 */
#include "platform/d3d9/d3d9_3d_test_hooks.h"

#include "platform/d3d9/internal/device_3d.h"
#include "platform/d3d9/internal/device_core.h"

bool D3D9_ReadVertexBuffer(IDirect3DVertexBuffer9* buffer, std::vector<uint8_t>& bytes)
{
    if (!buffer)
        return false;
    // A copy: later writes to the buffer do not show in it.
    bytes = static_cast<CDeviceVertexBuffer*>(buffer)->memory;
    return true;
}

bool D3D9_ReadIndexBuffer(IDirect3DIndexBuffer9* buffer, std::vector<uint8_t>& bytes)
{
    if (!buffer)
        return false;
    bytes = static_cast<CDeviceIndexBuffer*>(buffer)->memory;
    return true;
}

const float* D3D9_GetVertexShaderConstants(IDirect3DDevice9* device)
{
    // Points into the device's own storage, so it must not be used after the device is gone.
    return device ? static_cast<CDeviceCore*>(device)->State3D().vertexConstants.data() : nullptr;
}

const float* D3D9_GetPixelShaderConstants(IDirect3DDevice9* device)
{
    return device ? static_cast<CDeviceCore*>(device)->State3D().pixelConstants.data() : nullptr;
}

uint64_t D3D9_GetIndexedDrawCalls(IDirect3DDevice9* device)
{
    return device ? static_cast<CDeviceCore*>(device)->State3D().indexedDraws : 0;
}

uint64_t D3D9_GetIndexedDrawsDrawn(IDirect3DDevice9* device)
{
    return device ? static_cast<CDeviceCore*>(device)->State3D().indexedDrawsPassed : 0;
}
