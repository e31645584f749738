// Shader-driven drawing of the device core: the objects, the constant registers, the bindings and
// the checks of the indexed draw. Both backends share it; the OpenGL device draws in
// BackendDrawIndexed.
#include "platform/d3d9/internal/device_3d.h"

#include <algorithm>
#include <cstring>

#include "platform/d3d9/internal/device_core.h"

namespace {

constexpr uint8_t kDeclarationEnd = 0xFF; // Stream of the element that ends a declaration
// Bounds the walk in CreateVertexDeclaration: 64 elements are accepted, and a 65th before the end
// marker is refused, so a list without a marker cannot run on.
constexpr size_t kMaxDeclarationElements = 64;

// Buffers live in default, managed or system memory. Scratch and any other value are refused by
// both buffer creators.
bool ValidPool(D3DPOOL pool)
{
    return pool == D3DPOOL_DEFAULT || pool == D3DPOOL_MANAGED || pool == D3DPOOL_SYSTEMMEM;
}

// Serves both buffer classes. The caller gets a pointer straight into memory, so the vector must
// not be resized while locked is set, and a second lock is refused until the unlock. Any failure
// with a non-null data leaves *data null.
bool LockRange(std::vector<uint8_t>& memory, bool& locked, uint32_t offset, uint32_t size,
               void** data)
{
    if (!data)
        return false;
    *data = nullptr;
    if (locked)
        return false;
    // Offset 0 with size 0 means the whole buffer. With another offset, size 0 is taken literally
    // and only the offset is checked against the end.
    if (offset == 0 && size == 0)
        size = uint32_t(memory.size());
    // The sum is made in 64 bits: offset 0xFFFFFFF0 with size 0x20 would wrap to 0x10 in 32 bits
    // and pass the check.
    if (uint64_t(offset) + size > memory.size())
        return false;
    locked = true;
    *data = memory.data() + offset;
    return true;
}

// Four primitives need 12 indices as a triangle list but 6 as a strip or fan. An unknown type
// gives 0, which DrawIndexedPrimitive takes as a reason to refuse the draw.
uint32_t IndicesFor(D3DPRIMITIVETYPE type, uint32_t primitives)
{
    switch (type) {
    case D3DPT_POINTLIST: return primitives;
    case D3DPT_LINELIST: return primitives * 2;
    case D3DPT_LINESTRIP: return primitives + 1;
    case D3DPT_TRIANGLELIST: return primitives * 3;
    case D3DPT_TRIANGLESTRIP:
    case D3DPT_TRIANGLEFAN: return primitives + 2;
    default: return 0;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Objects

CDevice3DResource::CDevice3DResource(CDeviceCore* owner, EKind k, D3DPOOL p)
    : device(owner), kind(k), pool(p)
{
}

// An orphaned object has a null device and tells no one. By the time this runs the derived part is
// already destroyed, so whatever Resource3DDestroyed calls can rely only on the base fields such
// as kind and pool.
CDevice3DResource::~CDevice3DResource()
{
    if (device)
        device->Resource3DDestroyed(this);
}

CDeviceVertexBuffer::CDeviceVertexBuffer(CDeviceCore* owner, uint32_t length, uint32_t u, D3DPOOL p)
    : CDevice3DResource(owner, VertexBuffer, p), memory(length, 0), usage(u)
{
}

// The lock flags are ignored, so the old contents stay visible whatever the caller asks for.
HRESULT CDeviceVertexBuffer::Lock(uint32_t offset, uint32_t size, void** data, uint32_t)
{
    return LockRange(memory, locked, offset, size, data) ? D3D_OK : D3DERR_INVALIDCALL;
}

HRESULT CDeviceVertexBuffer::Unlock()
{
    if (!locked)
        return D3DERR_INVALIDCALL;
    locked = false;
    // Set at every unlock, because the lock does not record whether the caller wrote anything.
    dirty = true;
    return D3D_OK;
}

CDeviceIndexBuffer::CDeviceIndexBuffer(CDeviceCore* owner, uint32_t length, uint32_t u, D3DFORMAT f,
                                       D3DPOOL p)
    : CDevice3DResource(owner, IndexBuffer, p), memory(length, 0), usage(u), format(f)
{
}

HRESULT CDeviceIndexBuffer::Lock(uint32_t offset, uint32_t size, void** data, uint32_t)
{
    return LockRange(memory, locked, offset, size, data) ? D3D_OK : D3DERR_INVALIDCALL;
}

HRESULT CDeviceIndexBuffer::Unlock()
{
    if (!locked)
        return D3DERR_INVALIDCALL;
    locked = false;
    dirty = true;
    // The highest index that DrawIndexedPrimitive remembers may no longer hold. Without this, a
    // buffer refilled with larger indices would pass the old range check and read past the
    // vertices.
    checked = false;
    return D3D_OK;
}

// The managed pool keeps declarations, and likewise both kinds of shader, out of the default-pool
// count that must be zero for a device reset.
CDeviceVertexDeclaration::CDeviceVertexDeclaration(CDeviceCore* owner,
                                                   std::vector<D3DVERTEXELEMENT9> e)
    : CDevice3DResource(owner, Declaration, D3DPOOL_MANAGED), elements(std::move(e))
{
}

CDeviceVertexShader::CDeviceVertexShader(CDeviceCore* owner, std::string s, SShaderConstantLayout l)
    : CDevice3DResource(owner, VertexShader, D3DPOOL_MANAGED), source(std::move(s)),
      layout(std::move(l))
{
}

CDevicePixelShader::CDevicePixelShader(CDeviceCore* owner, std::string s, SShaderConstantLayout l)
    : CDevice3DResource(owner, PixelShader, D3DPOOL_MANAGED), source(std::move(s)),
      layout(std::move(l))
{
}

SDevice3DState::SDevice3DState() = default;

SDevice3DState::~SDevice3DState()
{
    ReleaseBindings();
}

// These pointers hold no references, so clearing them releases nothing. Resource3DDestroyed clears
// them too when a bound object dies.
void SDevice3DState::ReleaseBindings()
{
    stream = nullptr;
    streamOffset = streamStride = 0;
    indices = nullptr;
    declaration = nullptr;
}

// Puts the bindings, both register files and the software flag back to their start values. The set
// of live objects and the draw counters are left alone.
void SDevice3DState::Reset()
{
    ReleaseBindings();
    vertexConstants.fill(0.0f);
    pixelConstants.fill(0.0f);
    softwareVertexProcessing = 0;
}

// ---------------------------------------------------------------------------------------------
// The device core's side

void CDeviceCore::Resource3DCreated(CDevice3DResource* resource)
{
    m_3D.live.insert(resource);
    if (resource->pool == D3DPOOL_DEFAULT)
        ++m_LiveDefaultPoolObjects;
}

void CDeviceCore::Resource3DDestroyed(CDevice3DResource* resource)
{
    // The erase doubles as a membership test: an object that is not registered changes neither the
    // backend nor the count.
    if (!m_3D.live.erase(resource))
        return;
    BackendDestroy3DResource(*resource);
    if (resource->pool == D3DPOOL_DEFAULT && m_LiveDefaultPoolObjects > 0)
        --m_LiveDefaultPoolObjects;
    // A bound object can be destroyed because binding takes no reference. With the pointer
    // cleared, the next indexed draw is refused instead of reading freed memory.
    if (m_3D.stream == resource)
        m_3D.stream = nullptr;
    if (m_3D.indices == resource)
        m_3D.indices = nullptr;
    if (m_3D.declaration == resource)
        m_3D.declaration = nullptr;
}

void CDeviceCore::Orphan3DResources()
{
    m_3D.ReleaseBindings();
    std::vector<CDevice3DResource*> live(m_3D.live.begin(), m_3D.live.end());
    for (CDevice3DResource* r : live) {
        BackendDestroy3DResource(*r);
        // From here the object's destructor no longer calls the device, which may be gone by then.
        // The object itself still belongs to whoever holds references to it.
        r->device = nullptr;
    }
    m_3D.live.clear();
}

// The code is shader text of the given size. The parser must accept it and report the vertex
// stage, so pixel shader text is refused here even when it parses.
HRESULT CDeviceCore::CreateVertexShader(const void* code, size_t size, IDirect3DVertexShader9** shader)
{
    if (!shader)
        return D3DERR_INVALIDCALL;
    *shader = nullptr;
    SShaderConstantLayout layout;
    if (!code || !D3D9_ParseShaderConstants(static_cast<const char*>(code), size, layout) ||
        layout.stage != EShaderStage::Vertex)
        return D3DERR_INVALIDCALL;
    // The text is copied by its size, so it needs no terminating zero and the caller may free it
    // after the call.
    auto* s = new CDeviceVertexShader(this, std::string(static_cast<const char*>(code), size),
                                      std::move(layout));
    Resource3DCreated(s);
    *shader = s;
    return D3D_OK;
}

// Works as CreateVertexShader does, but accepts only text whose parsed stage is the fragment
// stage.
HRESULT CDeviceCore::CreatePixelShader(const void* code, size_t size, IDirect3DPixelShader9** shader)
{
    if (!shader)
        return D3DERR_INVALIDCALL;
    *shader = nullptr;
    SShaderConstantLayout layout;
    if (!code || !D3D9_ParseShaderConstants(static_cast<const char*>(code), size, layout) ||
        layout.stage != EShaderStage::Fragment)
        return D3DERR_INVALIDCALL;
    auto* s = new CDevicePixelShader(this, std::string(static_cast<const char*>(code), size),
                                     std::move(layout));
    Resource3DCreated(s);
    *shader = s;
    return D3D_OK;
}

HRESULT CDeviceCore::SetVertexShaderConstantF(uint32_t start, const float* data, uint32_t count4)
{
    // Start and count are in registers of four floats: start 4 with count 2 writes floats 16 to
    // 23. The 64-bit sum keeps a huge start from wrapping past the limit.
    if (!data || uint64_t(start) + count4 > uint64_t(kVertexShaderRegisters))
        return D3DERR_INVALIDCALL;
    std::memcpy(&m_3D.vertexConstants[size_t(start) * 4], data, size_t(count4) * 4 * sizeof(float));
    return D3D_OK;
}

// Values equal to the stored ones cause no flush, so repeated identical uploads do not break up
// waiting draws. Changed values are stored only after the flush.
HRESULT CDeviceCore::SetPixelShaderConstantF(uint32_t start, const float* data, uint32_t count4)
{
    if (!data || uint64_t(start) + count4 > uint64_t(kPixelShaderRegisters))
        return D3DERR_INVALIDCALL;
    // Caller-memory draws waiting in the backend read these registers.
    if (std::memcmp(&m_3D.pixelConstants[size_t(start) * 4], data,
                    size_t(count4) * 4 * sizeof(float)) != 0)
        BackendFlush();
    std::memcpy(&m_3D.pixelConstants[size_t(start) * 4], data, size_t(count4) * 4 * sizeof(float));
    return D3D_OK;
}

HRESULT CDeviceCore::CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements,
                                             IDirect3DVertexDeclaration9** declaration)
{
    if (!declaration)
        return D3DERR_INVALIDCALL;
    *declaration = nullptr;
    if (!elements)
        return D3DERR_INVALIDCALL;
    std::vector<D3DVERTEXELEMENT9> list;
    for (size_t i = 0; elements[i].Stream != kDeclarationEnd; ++i) {
        const D3DVERTEXELEMENT9& e = elements[i];
        // Only stream 0 is accepted, matching SetStreamSource. An empty list, with the end marker
        // first, passes and gives a declaration without elements.
        if (i >= kMaxDeclarationElements || e.Stream != 0 || e.Type > D3DDECLTYPE_UBYTE4N)
            return D3DERR_INVALIDCALL;
        list.push_back(e);
    }
    auto* d = new CDeviceVertexDeclaration(this, std::move(list));
    Resource3DCreated(d);
    *declaration = d;
    return D3D_OK;
}

// The pointer is cast unchecked, so it must come from CreateVertexDeclaration. Null unbinds, and
// no reference is taken.
HRESULT CDeviceCore::SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration)
{
    m_3D.declaration = static_cast<CDeviceVertexDeclaration*>(declaration);
    return D3D_OK;
}

HRESULT CDeviceCore::CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t, D3DPOOL pool,
                                        IDirect3DVertexBuffer9** buffer)
{
    if (!buffer)
        return D3DERR_INVALIDCALL;
    *buffer = nullptr;
    if (length == 0 || !ValidPool(pool))
        return D3DERR_INVALIDCALL;
    auto* b = new CDeviceVertexBuffer(this, length, usage, pool);
    Resource3DCreated(b);
    *buffer = b;
    return D3D_OK;
}

HRESULT CDeviceCore::CreateIndexBuffer(uint32_t length, uint32_t usage, D3DFORMAT format,
                                       D3DPOOL pool, IDirect3DIndexBuffer9** buffer)
{
    if (!buffer)
        return D3DERR_INVALIDCALL;
    *buffer = nullptr;
    // The format must be one of the two index sizes, since the draw derives 4 or 2 bytes per index
    // from it.
    if (length == 0 || !ValidPool(pool) || (format != D3DFMT_INDEX16 && format != D3DFMT_INDEX32))
        return D3DERR_INVALIDCALL;
    auto* b = new CDeviceIndexBuffer(this, length, usage, format, pool);
    Resource3DCreated(b);
    *buffer = b;
    return D3D_OK;
}

HRESULT CDeviceCore::SetStreamSource(uint32_t stream, IDirect3DVertexBuffer9* buffer,
                                     uint32_t offset, uint32_t stride)
{
    if (stream != 0)
        return D3DERR_INVALIDCALL;
    m_3D.stream = static_cast<CDeviceVertexBuffer*>(buffer);
    // Unbinding also clears offset and stride. A stride of 0 is accepted with a buffer too, but
    // the draw then refuses.
    m_3D.streamOffset = buffer ? offset : 0;
    m_3D.streamStride = buffer ? stride : 0;
    return D3D_OK;
}

HRESULT CDeviceCore::SetIndices(IDirect3DIndexBuffer9* buffer)
{
    m_3D.indices = static_cast<CDeviceIndexBuffer*>(buffer);
    return D3D_OK;
}

HRESULT CDeviceCore::SetSoftwareVertexProcessing(int32_t on)
{
    m_3D.softwareVertexProcessing = on;
    return D3D_OK;
}

// Refuses a draw unless the state is complete, the index range lies in the index buffer and the
// highest index reaches no further than the vertex buffer. The minIndex and vertexCount values are
// passed on unchecked.
HRESULT CDeviceCore::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, int32_t baseVertex,
                                          uint32_t minIndex, uint32_t vertexCount,
                                          uint32_t startIndex, uint32_t primitiveCount)
{
    // Counts every call, including refused ones; indexedDrawsPassed counts those handed to the
    // backend.
    ++m_3D.indexedDraws;
    const uint32_t indexCount = IndicesFor(type, primitiveCount);
    CDeviceVertexBuffer* stream = m_3D.stream;
    CDeviceIndexBuffer* indices = m_3D.indices;
    // A negative base vertex is refused, which makes the later cast to unsigned valid. A locked
    // buffer is refused because its contents may be half written.
    if (indexCount == 0 || !m_VertexShader || !m_3D.declaration || !stream || !indices ||
        m_3D.streamStride == 0 || baseVertex < 0 || stream->locked || indices->locked)
        return D3DERR_INVALIDCALL;
    const uint32_t indexSize = indices->format == D3DFMT_INDEX32 ? 4 : 2;
    // Start 6 with 12 indices of 2 bytes needs (6 + 12) * 2 = 36 bytes in the buffer.
    if ((uint64_t(startIndex) + indexCount) * indexSize > indices->memory.size())
        return D3DERR_INVALIDCALL;
    // Every index, offset by the base vertex, must name a whole vertex of the stream. A mesh
    // drawn frame after frame has its range checked once.
    if (!indices->checked || indices->checkedStart != startIndex ||
        indices->checkedCount != indexCount) {
        uint32_t highest = 0;
        const uint8_t* at = indices->memory.data() + size_t(startIndex) * indexSize;
        for (uint32_t i = 0; i < indexCount; ++i, at += indexSize) {
            uint32_t index = 0;
            // Copying into a zeroed 32-bit value serves both index sizes and needs no alignment.
            std::memcpy(&index, at, indexSize);
            highest = std::max(highest, index);
        }
        // One range is remembered per buffer, so draws that alternate between two ranges scan each
        // time.
        indices->checkedStart = startIndex;
        indices->checkedCount = indexCount;
        indices->checkedHighest = highest;
        indices->checked = true;
    }
    const uint32_t highest = indices->checkedHighest;
    // Checked on every draw, since base, offset and stride can change while the scanned range
    // stays the same. Base 100, highest index 23 and stride 32 at offset 0 need (100 + 23 + 1) *
    // 32 = 3968 bytes.
    const uint64_t end = m_3D.streamOffset + (uint64_t(baseVertex) + highest + 1) * m_3D.streamStride;
    if (end > stream->memory.size())
        return D3DERR_INVALIDCALL;
    // With no target or a lost device a valid draw is dropped but reported as successful, as in
    // DrawPrimitiveUP.
    if (!m_RenderTarget || m_Lost)
        return D3D_OK;
    const SIndexedDraw draw{type, baseVertex, minIndex, vertexCount, startIndex, primitiveCount,
                            indexCount};
    ++m_3D.indexedDrawsPassed;
    BackendDrawIndexed(draw);
    return D3D_OK;
}
