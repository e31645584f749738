// The null device: the bookkeeping of a device (states, objects, lost and reset, call counts)
// without a window or any drawing, for headless runs and tests. It keeps a copy of the last
// vertices drawn so that tests can check what a draw sent.
#include <cstring>

#include "platform/d3d9/d3d9_test_hooks.h"
#include "platform/d3d9/internal/device_core.h"

namespace {

class CNullDevice final : public CDeviceCore {
public:
    using CDeviceCore::CDeviceCore;

    void BackendDraw(D3DPRIMITIVETYPE type, uint32_t primitiveCount, const void* vertices,
                     uint32_t vertexCount, uint32_t stride) override
    {
        last.type = type;
        last.primitiveCount = primitiveCount;
        last.vertexCount = vertexCount;
        last.stride = stride;
        last.fvf = FVF();
        const auto* bytes = static_cast<const uint8_t*>(vertices);
        last.bytes.assign(bytes, bytes + size_t(vertexCount) * stride);
        for (uint32_t stage = 0; stage < 4; ++stage)
            last.textures[stage] = BoundTexture(stage);
    }

    SDrawRecord last;
};

} // namespace

IDirect3DDevice9* D3D9_CreateNullDevice(const D3DPRESENT_PARAMETERS& parameters,
                                        uint32_t behaviourFlags)
{
    auto* device = new CNullDevice(parameters, behaviourFlags);
    if (!device->Start()) {
        device->Release();
        return nullptr;
    }
    return device;
}

bool D3D9_GetLastDraw(IDirect3DDevice9* device, SDrawRecord& record)
{
    auto* null = dynamic_cast<CNullDevice*>(device);
    if (!null)
        return false;
    record = null->last;
    return true;
}
