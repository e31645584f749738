// The null device: the bookkeeping of a device (states, objects, lost and reset, call counts)
// without a window or any drawing, for headless runs and tests.
#include "platform/d3d9/internal/device_core.h"

namespace {

class CNullDevice final : public CDeviceCore {
public:
    using CDeviceCore::CDeviceCore;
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
