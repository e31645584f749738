// Shader-driven drawing on the device: vertex and index buffers, vertex declarations, vertex and
// pixel shaders, the two banks of shader constant registers, and the indexed draw. The device core
// keeps one SDevice3DState; the objects keep their data in memory, so the null device works with
// them the same way, and the OpenGL device makes its own objects from them when it draws.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/d3d9/d3d9.h"
#include "platform/d3d9/d3d9_shader_constants.h"

class CDeviceCore;

// What every object of shader-driven drawing shares: its device (null once the device is gone)
// and the OpenGL object made from it (0 on the null device and until the first draw).
class CDevice3DResource {
public:
    enum EKind { VertexBuffer, IndexBuffer, Declaration, VertexShader, PixelShader };

    CDevice3DResource(CDeviceCore* device, EKind kind, D3DPOOL pool);
    virtual ~CDevice3DResource();
    CDevice3DResource(const CDevice3DResource&) = delete;
    CDevice3DResource& operator=(const CDevice3DResource&) = delete;

    CDeviceCore* device;
    EKind kind;
    D3DPOOL pool;
    uint32_t glObject = 0;
    // Set when the memory changed since the OpenGL object was last filled.
    bool dirty = true;
};

class CDeviceVertexBuffer final : public IDirect3DVertexBuffer9, public CDevice3DResource {
public:
    CDeviceVertexBuffer(CDeviceCore* device, uint32_t length, uint32_t usage, D3DPOOL pool);
    HRESULT Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags) override;
    HRESULT Unlock() override;

    std::vector<uint8_t> memory;
    uint32_t usage;
    bool locked = false;
};

class CDeviceIndexBuffer final : public IDirect3DIndexBuffer9, public CDevice3DResource {
public:
    CDeviceIndexBuffer(CDeviceCore* device, uint32_t length, uint32_t usage, D3DFORMAT format,
                       D3DPOOL pool);
    HRESULT Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags) override;
    HRESULT Unlock() override;

    std::vector<uint8_t> memory;
    uint32_t usage;
    D3DFORMAT format;
    bool locked = false;
    // The highest index of the range last checked by a draw, until the next write.
    uint32_t checkedStart = 0, checkedCount = 0, checkedHighest = 0;
    bool checked = false;
};

class CDeviceVertexDeclaration final : public IDirect3DVertexDeclaration9, public CDevice3DResource {
public:
    CDeviceVertexDeclaration(CDeviceCore* device, std::vector<D3DVERTEXELEMENT9> elements);

    std::vector<D3DVERTEXELEMENT9> elements; // without the end marker
};

// A shader: its program text and the registers its constants take.
class CDeviceVertexShader final : public IDirect3DVertexShader9, public CDevice3DResource {
public:
    CDeviceVertexShader(CDeviceCore* device, std::string source, SShaderConstantLayout layout);

    std::string source;
    SShaderConstantLayout layout;
};

class CDevicePixelShader final : public IDirect3DPixelShader9, public CDevice3DResource {
public:
    CDevicePixelShader(CDeviceCore* device, std::string source, SShaderConstantLayout layout);

    std::string source;
    SShaderConstantLayout layout;
};

// One indexed draw, as DrawIndexedPrimitive checked it.
struct SIndexedDraw {
    D3DPRIMITIVETYPE type;
    int32_t baseVertex;
    uint32_t minIndex;
    uint32_t vertexCount;
    uint32_t startIndex;
    uint32_t primitiveCount;
    uint32_t indexCount;
};

struct SDevice3DState {
    SDevice3DState();
    ~SDevice3DState();

    std::array<float, kVertexShaderRegisters * 4> vertexConstants{};
    std::array<float, kPixelShaderRegisters * 4> pixelConstants{};
    // Bindings. They hold no reference (a bound default-pool buffer must not keep a Reset from
    // succeeding); a resource that goes away is unbound.
    CDeviceVertexBuffer* stream = nullptr; // stream 0
    uint32_t streamOffset = 0;
    uint32_t streamStride = 0;
    CDeviceIndexBuffer* indices = nullptr;
    CDeviceVertexDeclaration* declaration = nullptr;
    int32_t softwareVertexProcessing = 0;
    std::unordered_set<CDevice3DResource*> live;
    uint64_t indexedDraws = 0;       // calls of DrawIndexedPrimitive
    uint64_t indexedDrawsPassed = 0; // of them, those that reached the backend

    // Drops the bindings (a Reset, the end of the device).
    void ReleaseBindings();
    // Back to the state of a new device: no bindings, constants zero.
    void Reset();
};
