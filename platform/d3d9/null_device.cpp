// The null device: the bookkeeping of a device (states, objects, lost and reset, call counts)
// without a window or any drawing, for headless runs and tests. It keeps a copy of the last
// vertices drawn so that tests can check what a draw sent, and on request a log of every draw.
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
        for (uint32_t stage = 0; stage < 8; ++stage)
            last.textures[stage] = BoundTexture(stage);
        last.pixelShader = PixelShader();
        std::memcpy(last.pixelConstants, m_3D.pixelConstants.data(), sizeof last.pixelConstants);
        KeepBlend(last);
        if (logging)
            log.push_back(last);
    }

    void KeepBlend(SDrawRecord& r) const
    {
        r.alphaBlend = RenderState(D3DRS_ALPHABLENDENABLE);
        r.sourceBlend = RenderState(D3DRS_SRCBLEND);
        r.destBlend = RenderState(D3DRS_DESTBLEND);
        r.blendOp = RenderState(D3DRS_BLENDOP);
    }

    // Indexed draws (the meshes) go into the log too, with the positions of their vertices (the
    // layouts start with the position) and the first vertex shader registers (the mesh's
    // transform).
    void BackendDrawIndexed(const SIndexedDraw& draw) override
    {
        if (!logging)
            return;
        SDrawRecord r;
        r.type = draw.type;
        r.primitiveCount = draw.primitiveCount;
        r.vertexCount = draw.vertexCount;
        r.indexed = true;
        for (uint32_t stage = 0; stage < 8; ++stage)
            r.textures[stage] = BoundTexture(stage);
        r.pixelShader = PixelShader();
        std::memcpy(r.pixelConstants, m_3D.pixelConstants.data(), sizeof r.pixelConstants);
        std::memcpy(r.vertexConstants, m_3D.vertexConstants.data(), sizeof r.vertexConstants);
        KeepBlend(r);
        const std::vector<uint8_t>& memory = m_3D.stream->memory;
        for (uint32_t v = 0; v < draw.vertexCount; ++v) {
            const uint64_t at = m_3D.streamOffset +
                                (uint64_t(draw.baseVertex) + draw.minIndex + v) * m_3D.streamStride;
            if (at + 3 * sizeof(float) > memory.size())
                break;
            float xyz[3];
            std::memcpy(xyz, memory.data() + at, sizeof xyz);
            r.positions.insert(r.positions.end(), xyz, xyz + 3);
        }
        log.push_back(r);
    }

    SDrawRecord last;
    bool logging = false;
    std::vector<SDrawRecord> log;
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

bool D3D9_StartDrawLog(IDirect3DDevice9* device)
{
    auto* null = dynamic_cast<CNullDevice*>(device);
    if (!null)
        return false;
    null->logging = true;
    null->log.clear();
    return true;
}

bool D3D9_GetDrawLog(IDirect3DDevice9* device, std::vector<SDrawRecord>& records)
{
    auto* null = dynamic_cast<CNullDevice*>(device);
    if (!null)
        return false;
    records = null->log;
    return true;
}

bool D3D9_StopDrawLog(IDirect3DDevice9* device)
{
    auto* null = dynamic_cast<CNullDevice*>(device);
    if (!null)
        return false;
    null->logging = false;
    null->log.clear();
    return true;
}
