// What the OpenGL device and the null device share: the state the device holds (render states,
// texture stages, samplers, bound textures, transforms, viewport, render target), the objects it
// makes, the lost and reset protocol and the call counts. The backend hooks at the end are where
// the OpenGL device turns that state into pixels; the null device leaves them empty.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "platform/d3d9/d3d9.h"
#include "platform/d3d9/internal/device_3d.h"

class CDeviceCore;

constexpr uint32_t kDeviceRenderStates = 256;
constexpr uint32_t kDeviceStageStates = 33;
constexpr uint32_t kDeviceSamplerStates = 14;
constexpr uint32_t kDeviceTextureUnits = 8;
// The most the room for locks keeps between locks (the pixels of a 512 x 512 picture).
constexpr size_t kKeptLockMemory = size_t(1) << 20;

class CDeviceTexture final : public IDirect3DTexture9 {
public:
    CDeviceTexture(CDeviceCore* device, uint32_t width, uint32_t height, uint32_t levels,
                   uint32_t usage, D3DFORMAT format, D3DPOOL pool);
    ~CDeviceTexture() override;

    uint32_t GetLevelCount() override { return levels; }
    HRESULT GetLevelDesc(uint32_t level, D3DSURFACE_DESC* desc) override;
    HRESULT GetSurfaceLevel(uint32_t level, IDirect3DSurface9** surface) override;
    HRESULT LockRect(uint32_t level, D3DLOCKED_RECT* locked, const D3DRECT* rect,
                     uint32_t flags) override;
    HRESULT UnlockRect(uint32_t level) override;
    HRESULT AddDirtyRect(const D3DRECT* rect) override;

    uint32_t LevelWidth(uint32_t level) const;
    uint32_t LevelHeight(uint32_t level) const;
    uint32_t Pitch() const;
    // A copy of level 0 in memory that stays (system-memory textures, and managed ones on a
    // device that keeps no pixels of its own).
    bool HasMemory() const { return !memory.empty() && !lockOnly; }
    bool IsRenderTarget() const { return (usage & D3DUSAGE_RENDERTARGET) != 0; }

    CDeviceCore* device;
    uint32_t width, height, levels, usage;
    D3DFORMAT format;
    D3DPOOL pool;
    // Level 0 in the texture's own format, for system-memory textures and for managed ones on a
    // device without pixels of its own (the levels below are made from it on upload). A managed
    // texture of 4-byte pixels on the OpenGL device has only the device's copy: its memory holds
    // level 0 only while it is locked (lockOnly), read back unless the lock discards.
    std::vector<uint8_t> memory;
    bool lockOnly = false;
    bool readOnlyLock = false;
    bool locked = false;
    // OpenGL objects (0 on the null device): the texture, and for render targets the frame
    // buffer with its own depth buffer.
    uint32_t glTexture = 0;
    uint32_t glFramebuffer = 0;
    uint32_t glDepthBuffer = 0;
    bool contentsUploaded = false;
};

class CDeviceSurface final : public IDirect3DSurface9 {
public:
    enum EKind { TextureLevel, RenderTarget, DepthStencil, BackBuffer };

    CDeviceSurface(CDeviceCore* device, EKind kind, uint32_t width, uint32_t height,
                   D3DFORMAT format, D3DPOOL pool);
    ~CDeviceSurface() override;

    HRESULT GetDesc(D3DSURFACE_DESC* desc) override;
    HRESULT LockRect(D3DLOCKED_RECT* locked, const D3DRECT* rect, uint32_t flags) override;
    HRESULT UnlockRect() override;

    bool CanBeRenderTarget() const;

    CDeviceCore* device;
    EKind kind;
    uint32_t width, height;
    D3DFORMAT format;
    D3DPOOL pool;
    bool lockable = false;
    // Level surfaces hold a reference to their texture.
    CDeviceTexture* texture = nullptr;
    uint32_t level = 0;
    // Pixels while locked (the back buffer and render targets are read back for a lock).
    std::vector<uint8_t> lockMemory;
    bool locked = false;
    // OpenGL objects of a stand-alone render target or depth surface (0 on the null device).
    uint32_t glTexture = 0;
    uint32_t glFramebuffer = 0;
    uint32_t glDepthBuffer = 0;
};

struct SDeviceLimits {
    uint32_t textureMemory;
    uint32_t maxTextureSize;
};
SDeviceLimits D3D9_CurrentLimits();
// The capabilities a test asked for (D3D9_OverrideCaps), when it did.
bool D3D9_CapsOverride(D3DCAPS9& caps);

class CDeviceCore : public IDirect3DDevice9 {
public:
    CDeviceCore(const D3DPRESENT_PARAMETERS& parameters, uint32_t behaviourFlags);
    ~CDeviceCore() override;

    // Makes the back buffer and sets every state to its default. Called by the creator once the
    // backend is up.
    bool Start();

    HRESULT TestCooperativeLevel() override;
    HRESULT Reset(D3DPRESENT_PARAMETERS* parameters) override;
    HRESULT Present() override;
    HRESULT BeginScene() override;
    HRESULT EndScene() override;
    HRESULT GetDeviceCaps(D3DCAPS9* caps) override;
    uint32_t GetAvailableTextureMem() override;
    HRESULT EvictManagedResources() override;
    HRESULT GetBackBuffer(uint32_t swapChain, uint32_t index, D3DBACKBUFFER_TYPE type,
                          IDirect3DSurface9** surface) override;
    HRESULT Clear(uint32_t rectCount, const D3DRECT* rects, uint32_t flags, D3DCOLOR color,
                  float z, uint32_t stencil) override;
    HRESULT SetViewport(const D3DVIEWPORT9* viewport) override;
    HRESULT GetViewport(D3DVIEWPORT9* viewport) override;
    HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) override;
    HRESULT GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) override;
    HRESULT SetRenderState(D3DRENDERSTATETYPE state, uint32_t value) override;
    HRESULT GetRenderState(D3DRENDERSTATETYPE state, uint32_t* value) override;
    HRESULT SetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE type,
                                 uint32_t value) override;
    HRESULT GetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE type,
                                 uint32_t* value) override;
    HRESULT SetSamplerState(uint32_t sampler, D3DSAMPLERSTATETYPE type, uint32_t value) override;
    HRESULT GetSamplerState(uint32_t sampler, D3DSAMPLERSTATETYPE type, uint32_t* value) override;
    HRESULT SetTexture(uint32_t stage, IDirect3DTexture9* texture) override;
    HRESULT SetFVF(uint32_t fvf) override;
    HRESULT SetVertexShader(IDirect3DVertexShader9* shader) override;
    HRESULT SetPixelShader(IDirect3DPixelShader9* shader) override;
    HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, uint32_t primitiveCount, const void* vertices,
                            uint32_t stride) override;
    HRESULT CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                          D3DFORMAT format, D3DPOOL pool, IDirect3DTexture9** texture) override;
    HRESULT CreateRenderTarget(uint32_t width, uint32_t height, D3DFORMAT format,
                               D3DMULTISAMPLE_TYPE multiSample, uint32_t quality, int32_t lockable,
                               IDirect3DSurface9** surface) override;
    HRESULT CreateDepthStencilSurface(uint32_t width, uint32_t height, D3DFORMAT format,
                                      D3DMULTISAMPLE_TYPE multiSample, uint32_t quality,
                                      int32_t discard, IDirect3DSurface9** surface) override;
    HRESULT SetRenderTarget(uint32_t index, IDirect3DSurface9* surface) override;
    HRESULT GetRenderTarget(uint32_t index, IDirect3DSurface9** surface) override;
    HRESULT SetDepthStencilSurface(IDirect3DSurface9* surface) override;
    HRESULT UpdateTexture(IDirect3DTexture9* source, IDirect3DTexture9* destination) override;
    HRESULT UpdateSurface(IDirect3DSurface9* source, const D3DRECT* sourceRect,
                          IDirect3DSurface9* destination, int32_t x, int32_t y) override;

    // Test hooks.
    void SimulateLoss(int failingResets, int stillLostChecks);
    bool IsLost() const { return m_Lost; }
    uint32_t LiveDefaultPoolObjects() const { return m_LiveDefaultPoolObjects; }
    bool ReadPixels(IDirect3DSurface9* surface, std::vector<uint8_t>& rgba, int& width,
                    int& height);

    // The room the locks of textures without a memory copy use, one lock at a time.
    std::vector<uint8_t>& LockMemory() { return m_LockMemory; }

    // Bookkeeping of the objects (called by their constructors and destructors).
    void ObjectCreated(CDeviceTexture* texture);
    void ObjectDestroyed(CDeviceTexture* texture);
    void ObjectCreated(CDeviceSurface* surface);
    void ObjectDestroyed(CDeviceSurface* surface);

    // The state, read by the backend when it draws.
    const D3DPRESENT_PARAMETERS& Parameters() const { return m_Parameters; }
    uint32_t RenderState(uint32_t state) const { return m_RenderStates[state]; }
    uint32_t StageState(uint32_t stage, uint32_t type) const { return m_StageStates[stage][type]; }
    uint32_t SamplerState(uint32_t sampler, uint32_t type) const
    {
        return m_SamplerStates[sampler][type];
    }
    CDeviceTexture* BoundTexture(uint32_t stage) const { return m_Textures[stage]; }
    uint32_t FVF() const { return m_FVF; }
    IDirect3DVertexShader9* VertexShader() const { return m_VertexShader; }
    IDirect3DPixelShader9* PixelShader() const { return m_PixelShader; }
    const D3DVIEWPORT9& Viewport() const { return m_Viewport; }
    CDeviceSurface* CurrentRenderTarget() const { return m_RenderTarget; }
    CDeviceSurface* BackBufferSurface() const { return m_BackBuffer; }
    bool InScene() const { return m_InScene; }
    const D3DMATRIX& Transform(D3DTRANSFORMSTATETYPE state) const;

    // Shader-driven drawing (device_3d.cpp).
    HRESULT CreateVertexShader(const void* code, size_t size,
                               IDirect3DVertexShader9** shader) override;
    HRESULT CreatePixelShader(const void* code, size_t size, IDirect3DPixelShader9** shader) override;
    HRESULT SetVertexShaderConstantF(uint32_t start, const float* data, uint32_t count4) override;
    HRESULT SetPixelShaderConstantF(uint32_t start, const float* data, uint32_t count4) override;
    HRESULT CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements,
                                    IDirect3DVertexDeclaration9** declaration) override;
    HRESULT SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration) override;
    HRESULT CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, D3DPOOL pool,
                               IDirect3DVertexBuffer9** buffer) override;
    HRESULT CreateIndexBuffer(uint32_t length, uint32_t usage, D3DFORMAT format, D3DPOOL pool,
                              IDirect3DIndexBuffer9** buffer) override;
    HRESULT SetStreamSource(uint32_t stream, IDirect3DVertexBuffer9* buffer, uint32_t offset,
                            uint32_t stride) override;
    HRESULT SetIndices(IDirect3DIndexBuffer9* buffer) override;
    HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, int32_t baseVertex, uint32_t minIndex,
                                 uint32_t vertexCount, uint32_t startIndex,
                                 uint32_t primitiveCount) override;
    HRESULT SetSoftwareVertexProcessing(int32_t on) override;
    void Resource3DCreated(CDevice3DResource* resource);
    void Resource3DDestroyed(CDevice3DResource* resource);
    const SDevice3DState& State3D() const { return m_3D; }

    // Backend hooks (OpenGL device); the null device keeps the defaults, which do nothing.
    // Whether the backend holds the pixels of textures itself (then a managed texture needs no
    // copy in memory).
    virtual bool BackendStoresPixels() const { return false; }
    // Shader-driven drawing: an indexed draw that passed the device's checks, and the end of an
    // object whose OpenGL object the backend made.
    virtual void BackendDrawIndexed(const SIndexedDraw&) {}
    virtual void BackendDestroy3DResource(CDevice3DResource&) {}
    virtual void BackendCreateTexture(CDeviceTexture&) {}
    virtual void BackendDestroyTexture(CDeviceTexture&) {}
    // Sends the memory copy of level 0 to the device (and makes the lower levels).
    virtual void BackendUploadTexture(CDeviceTexture&) {}
    // Reads level 0 back in the texture's format (textures whose pixels only the backend holds).
    virtual bool BackendReadTexture(CDeviceTexture&, uint8_t*) { return false; }
    virtual void BackendCreateSurface(CDeviceSurface&) {}
    virtual void BackendDestroySurface(CDeviceSurface&) {}
    virtual void BackendResizeBackBuffer(uint32_t, uint32_t) {}
    virtual void BackendClear(uint32_t, D3DCOLOR, float, const D3DRECT&) {}
    virtual void BackendDraw(D3DPRIMITIVETYPE, uint32_t, const void*, uint32_t, uint32_t) {}
    virtual void BackendPresent() {}
    // Draws whatever the backend holds back (a batch of caller-memory draws). Called before
    // anything changes the state those draws were made with, before every other draw, read,
    // write, clear and present, and before an object the device draws from goes away.
    virtual void BackendFlush() {}
    // Reads or writes a rectangle of a render-target surface as pixels of its own format
    // (4 bytes per pixel), top row first. The null device has no pixels: false.
    virtual bool BackendReadRect(CDeviceSurface&, const D3DRECT&, uint8_t*) { return false; }
    virtual void BackendWriteRect(CDeviceSurface&, const D3DRECT&, const uint8_t*) {}

protected:
    // Unbinds every buffer and declaration and leaves the objects of shader-driven drawing
    // without their device.
    void Orphan3DResources();
    SDevice3DState m_3D;

    // Releases the device's own references and leaves every object still alive without its
    // device (the backend's objects are destroyed). The backend's destructor calls it first.
    void OrphanObjects();
    void ApplyDefaultStates();
    void SetRenderTargetInternal(CDeviceSurface* surface);
    void ReleaseBindings();
    bool MakeBackBuffer();

    D3DPRESENT_PARAMETERS m_Parameters;
    uint32_t m_BehaviourFlags;

    std::array<uint32_t, kDeviceRenderStates> m_RenderStates{};
    std::array<std::array<uint32_t, kDeviceStageStates>, kDeviceTextureUnits> m_StageStates{};
    std::array<std::array<uint32_t, kDeviceSamplerStates>, kDeviceTextureUnits> m_SamplerStates{};
    std::array<CDeviceTexture*, kDeviceTextureUnits> m_Textures{};
    uint32_t m_FVF = 0;
    IDirect3DVertexShader9* m_VertexShader = nullptr;
    IDirect3DPixelShader9* m_PixelShader = nullptr;
    D3DVIEWPORT9 m_Viewport{};
    D3DMATRIX m_View{}, m_Projection{}, m_World{};
    CDeviceSurface* m_BackBuffer = nullptr;
    CDeviceSurface* m_RenderTarget = nullptr;
    CDeviceSurface* m_DepthStencil = nullptr;
    bool m_InScene = false;

    bool m_Lost = false;
    int m_FailingResets = 0;
    int m_StillLostChecks = 0;
    uint32_t m_LiveDefaultPoolObjects = 0;
    uint64_t m_TextureBytes = 0;
    SDeviceLimits m_Limits;
    std::unordered_set<CDeviceTexture*> m_LiveTextures;
    std::unordered_set<CDeviceSurface*> m_LiveSurfaces;
    bool m_Orphaned = false;
    std::vector<uint8_t> m_LockMemory;
};

// Converts between the device's 4-byte pixels (B, G, R, A in memory) and RGBA8.
void D3D9_BgraToRgba(const uint8_t* bgra, uint8_t* rgba, size_t pixels, bool opaque);
