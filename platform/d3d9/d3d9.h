// The graphics device the engine drives: a small interface in the shape of the classic
// Direct3D 9 device, implemented over OpenGL 3.3 core and, for headless runs, by a null device
// that keeps the same bookkeeping (states, resources, lost and reset) without drawing.
//
// Conventions kept from the classic device, so that every coordinate in the engine lands on the
// same pixel: pre-transformed (XYZRHW) vertices are in pixels with pixel centres at integer
// coordinates; colours are 0xAARRGGBB words (bytes B, G, R, A in memory); texture coordinate
// v = 0 is the top row of loaded textures and of render targets alike.
//
// Objects are reference counted: each creation or Get...() hands the caller one reference, which
// it gives back with Release().
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/d3d9/d3d9_types.h"

class CD3DUnknown {
public:
    CD3DUnknown(const CD3DUnknown&) = delete;
    CD3DUnknown& operator=(const CD3DUnknown&) = delete;

    uint32_t AddRef();
    // Drops one reference; the object deletes itself when none is left. Returns the count left.
    uint32_t Release();
    uint32_t GetRefCount() const { return m_RefCount; }

protected:
    CD3DUnknown() = default;
    virtual ~CD3DUnknown();

private:
    uint32_t m_RefCount = 1;
};

class IDirect3DSurface9 : public CD3DUnknown {
public:
    virtual HRESULT GetDesc(D3DSURFACE_DESC* desc) = 0;
    // Whole surface when rect is null. Only surfaces with a memory copy can be locked: levels of
    // managed and system-memory textures, and the back buffer (its pixels are read back).
    virtual HRESULT LockRect(D3DLOCKED_RECT* locked, const D3DRECT* rect, uint32_t flags) = 0;
    virtual HRESULT UnlockRect() = 0;
};

class IDirect3DTexture9 : public CD3DUnknown {
public:
    virtual uint32_t GetLevelCount() = 0;
    virtual HRESULT GetLevelDesc(uint32_t level, D3DSURFACE_DESC* desc) = 0;
    virtual HRESULT GetSurfaceLevel(uint32_t level, IDirect3DSurface9** surface) = 0;
    virtual HRESULT LockRect(uint32_t level, D3DLOCKED_RECT* locked, const D3DRECT* rect,
                             uint32_t flags) = 0;
    virtual HRESULT UnlockRect(uint32_t level) = 0;
    virtual HRESULT AddDirtyRect(const D3DRECT* rect) = 0;
};

// Shader-driven drawing. The classes below are opened by the shader, vertex-buffer and
// index-buffer support of the device (see docs/graphics.md); the 2-D road does not use them.
class IDirect3DVertexShader9 : public CD3DUnknown {};
class IDirect3DPixelShader9 : public CD3DUnknown {};
// Buffers: Lock hands out the bytes of [offset, offset + size) (the whole buffer when both are
// 0) until Unlock.
class IDirect3DVertexBuffer9 : public CD3DUnknown {
public:
    virtual HRESULT Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags) = 0;
    virtual HRESULT Unlock() = 0;
};
class IDirect3DIndexBuffer9 : public CD3DUnknown {
public:
    virtual HRESULT Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags) = 0;
    virtual HRESULT Unlock() = 0;
};
class IDirect3DVertexDeclaration9 : public CD3DUnknown {};

// How often each kind of device call was made: tests check that the engine's caches skip the
// calls that would change nothing.
struct SDeviceCallCounts {
    uint64_t setRenderState = 0;
    uint64_t setTextureStageState = 0;
    uint64_t setSamplerState = 0;
    uint64_t setTexture = 0;
    uint64_t setFVF = 0;
    uint64_t setVertexShader = 0;
    uint64_t setPixelShader = 0;
    uint64_t setTransform = 0;
    uint64_t setViewport = 0;
    uint64_t setRenderTarget = 0;
    uint64_t drawPrimitive = 0;
    uint64_t clear = 0;
    uint64_t present = 0;
    uint64_t reset = 0;
    uint64_t createTexture = 0;
    uint64_t createSurface = 0;
};

class IDirect3DDevice9 : public CD3DUnknown {
public:
    // Device state.
    virtual HRESULT TestCooperativeLevel() = 0;
    virtual HRESULT Reset(D3DPRESENT_PARAMETERS* parameters) = 0;
    virtual HRESULT Present() = 0;
    virtual HRESULT BeginScene() = 0;
    virtual HRESULT EndScene() = 0;
    virtual HRESULT GetDeviceCaps(D3DCAPS9* caps) = 0;
    virtual uint32_t GetAvailableTextureMem() = 0;
    virtual HRESULT EvictManagedResources() = 0;
    virtual HRESULT GetBackBuffer(uint32_t swapChain, uint32_t index, D3DBACKBUFFER_TYPE type,
                                  IDirect3DSurface9** surface) = 0;

    // Clears the viewport area of the render target, its depth buffer, or both.
    virtual HRESULT Clear(uint32_t rectCount, const D3DRECT* rects, uint32_t flags, D3DCOLOR color,
                          float z, uint32_t stencil) = 0;
    virtual HRESULT SetViewport(const D3DVIEWPORT9* viewport) = 0;
    virtual HRESULT GetViewport(D3DVIEWPORT9* viewport) = 0;
    virtual HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) = 0;
    virtual HRESULT GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) = 0;

    virtual HRESULT SetRenderState(D3DRENDERSTATETYPE state, uint32_t value) = 0;
    virtual HRESULT GetRenderState(D3DRENDERSTATETYPE state, uint32_t* value) = 0;
    virtual HRESULT SetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE type,
                                         uint32_t value) = 0;
    virtual HRESULT GetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE type,
                                         uint32_t* value) = 0;
    virtual HRESULT SetSamplerState(uint32_t sampler, D3DSAMPLERSTATETYPE type, uint32_t value) = 0;
    virtual HRESULT GetSamplerState(uint32_t sampler, D3DSAMPLERSTATETYPE type,
                                    uint32_t* value) = 0;
    // Texture units 0..7 (the engine's caches cover 0..3).
    virtual HRESULT SetTexture(uint32_t stage, IDirect3DTexture9* texture) = 0;
    virtual HRESULT SetFVF(uint32_t fvf) = 0;
    virtual HRESULT SetVertexShader(IDirect3DVertexShader9* shader) = 0;
    virtual HRESULT SetPixelShader(IDirect3DPixelShader9* shader) = 0;

    // Draws vertices from the caller's memory in the current vertex format.
    virtual HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, uint32_t primitiveCount,
                                    const void* vertices, uint32_t stride) = 0;

    // Resources.
    virtual HRESULT CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                                  D3DFORMAT format, D3DPOOL pool,
                                  IDirect3DTexture9** texture) = 0;
    virtual HRESULT CreateRenderTarget(uint32_t width, uint32_t height, D3DFORMAT format,
                                       D3DMULTISAMPLE_TYPE multiSample, uint32_t quality,
                                       int32_t lockable, IDirect3DSurface9** surface) = 0;
    virtual HRESULT CreateDepthStencilSurface(uint32_t width, uint32_t height, D3DFORMAT format,
                                              D3DMULTISAMPLE_TYPE multiSample, uint32_t quality,
                                              int32_t discard, IDirect3DSurface9** surface) = 0;
    virtual HRESULT SetRenderTarget(uint32_t index, IDirect3DSurface9* surface) = 0;
    virtual HRESULT GetRenderTarget(uint32_t index, IDirect3DSurface9** surface) = 0;
    virtual HRESULT SetDepthStencilSurface(IDirect3DSurface9* surface) = 0;
    // Copies a system-memory texture into a default-pool texture of the same size and format.
    virtual HRESULT UpdateTexture(IDirect3DTexture9* source, IDirect3DTexture9* destination) = 0;
    // Copies a rectangle (whole source when null) between two surfaces of the same format, to the
    // point (x, y) of the destination.
    virtual HRESULT UpdateSurface(IDirect3DSurface9* source, const D3DRECT* sourceRect,
                                  IDirect3DSurface9* destination, int32_t x, int32_t y) = 0;

    // Shader-driven drawing: D3DERR_NOTAVAILABLE until the shader and buffer support of the
    // device provides them.
    virtual HRESULT CreateVertexShader(const void* code, size_t size,
                                       IDirect3DVertexShader9** shader);
    virtual HRESULT CreatePixelShader(const void* code, size_t size,
                                      IDirect3DPixelShader9** shader);
    virtual HRESULT SetVertexShaderConstantF(uint32_t start, const float* data, uint32_t count4);
    virtual HRESULT SetPixelShaderConstantF(uint32_t start, const float* data, uint32_t count4);
    virtual HRESULT CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements,
                                            IDirect3DVertexDeclaration9** declaration);
    virtual HRESULT SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration);
    virtual HRESULT CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, D3DPOOL pool,
                                       IDirect3DVertexBuffer9** buffer);
    virtual HRESULT CreateIndexBuffer(uint32_t length, uint32_t usage, D3DFORMAT format,
                                      D3DPOOL pool, IDirect3DIndexBuffer9** buffer);
    virtual HRESULT SetStreamSource(uint32_t stream, IDirect3DVertexBuffer9* buffer,
                                    uint32_t offset, uint32_t stride);
    virtual HRESULT SetIndices(IDirect3DIndexBuffer9* buffer);
    virtual HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, int32_t baseVertex,
                                         uint32_t minIndex, uint32_t vertexCount,
                                         uint32_t startIndex, uint32_t primitiveCount);
    virtual HRESULT SetSoftwareVertexProcessing(int32_t on);

    const SDeviceCallCounts& GetCallCounts() const { return m_CallCounts; }
    void ResetCallCounts() { m_CallCounts = SDeviceCallCounts(); }

protected:
    SDeviceCallCounts m_CallCounts;
};

// The adapter side: display modes, formats, capabilities and device creation.
class IDirect3D9 : public CD3DUnknown {
public:
    virtual HRESULT GetAdapterIdentifier(uint32_t adapter, uint32_t flags,
                                         D3DADAPTER_IDENTIFIER9* identifier) = 0;
    virtual uint32_t GetAdapterModeCount(uint32_t adapter, D3DFORMAT format) = 0;
    virtual HRESULT EnumAdapterModes(uint32_t adapter, D3DFORMAT format, uint32_t mode,
                                     D3DDISPLAYMODE* displayMode) = 0;
    virtual HRESULT GetAdapterDisplayMode(uint32_t adapter, D3DDISPLAYMODE* displayMode) = 0;
    virtual HRESULT CheckDeviceFormat(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat,
                                      uint32_t usage, D3DRESOURCETYPE resourceType,
                                      D3DFORMAT checkFormat) = 0;
    virtual HRESULT GetDeviceCaps(uint32_t adapter, D3DDEVTYPE type, D3DCAPS9* caps) = 0;
    // The focus window is the main window; the device draws into it (OpenGL needs an SDL window
    // created with SDL_WINDOW_OPENGL, see D3D9_PrepareWindowAttributes).
    virtual HRESULT CreateDevice(uint32_t adapter, D3DDEVTYPE type, SWindowHandle* focusWindow,
                                 uint32_t behaviourFlags, D3DPRESENT_PARAMETERS* parameters,
                                 IDirect3DDevice9** device) = 0;
};

// Creates the adapter object: the OpenGL one, or the null one after D3D9_UseNullDevice(true).
// Null when the SDK version is not 32.
IDirect3D9* Direct3DCreate9(uint32_t sdkVersion);

// Headless runs: every adapter object created afterwards makes null devices, which keep the
// bookkeeping of a device without a window or any drawing.
void D3D9_UseNullDevice(bool on);
bool D3D9_IsNullDevice();

// Sets the OpenGL window attributes (version 3.3 core, double buffer, depth buffer) that the
// device needs; the window layer calls it before it creates the main window. Needs SDL video.
void D3D9_PrepareWindowAttributes();

// Bytes per pixel of the formats the device stores (0 for the others).
int D3D9_FormatBytesPerPixel(D3DFORMAT format);
