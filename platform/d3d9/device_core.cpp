/*
 * Keeps the state of a Direct3D 9 style device in plain members and leaves pixels and drawing to
 * the Backend functions. Start makes the back buffer and the default states, and Reset does both
 * again once the default-pool objects are gone. Setters for state such as transforms, render
 * states and samplers flush the backend before a changed value is stored, so waiting draws keep
 * the state they were issued with. Textures and surfaces register with the device on construction
 * and hold a plain pointer back to it, which OrphanObjects clears so that they can outlive it.
 */
#include "platform/d3d9/internal/device_core.h"

#include <algorithm>
#include <cstring>

namespace {

// Depth formats and unknown formats have a size of 0 here, so CreateTexture refuses them.
bool IsStoredFormat(D3DFORMAT format)
{
    return D3D9_FormatBytesPerPixel(format) > 0;
}

// Both formats take 4 bytes per pixel, which the locks of back buffers and render targets count on
// when they compute rows as width * 4.
bool IsRenderTargetFormat(D3DFORMAT format)
{
    return format == D3DFMT_A8R8G8B8 || format == D3DFMT_X8R8G8B8;
}

bool IsDepthFormat(D3DFORMAT format)
{
    switch (format) {
    case D3DFMT_D16:
    case D3DFMT_D16_LOCKABLE:
    case D3DFMT_D24S8:
    case D3DFMT_D24X8:
    case D3DFMT_D32:
        return true;
    default:
        return false;
    }
}

// Counts the levels down to 1x1. A size of 8x2 goes 4x1, 2x1, 1x1 and gives 4; the clamp keeps the
// shorter side at 1 while the longer one still shrinks.
uint32_t FullChainLevels(uint32_t width, uint32_t height)
{
    uint32_t levels = 1;
    while (width > 1 || height > 1) {
        width = std::max(1u, width / 2);
        height = std::max(1u, height / 2);
        ++levels;
    }
    return levels;
}

// Adds up all levels, widening to 64 bits before multiplying. A 4x4 texture of 4 bytes per pixel
// with 3 levels takes 64 + 16 + 4 = 84 bytes.
uint64_t TextureBytes(const CDeviceTexture& t)
{
    uint64_t bytes = 0;
    for (uint32_t level = 0; level < t.levels; ++level)
        bytes += uint64_t(t.LevelWidth(level)) * t.LevelHeight(level) *
                 uint64_t(D3D9_FormatBytesPerPixel(t.format));
    return bytes;
}

D3DMATRIX Identity()
{
    // The braces zero the whole matrix, so only the diagonal is left to set.
    D3DMATRIX m{};
    for (int i = 0; i < 4; ++i)
        m.m[i][i] = 1.0f;
    return m;
}

} // namespace

// The result 0 means that the format has no pixel storage here. Callers use it as a refusal, so a
// new format must be added here before textures can have it.
int D3D9_FormatBytesPerPixel(D3DFORMAT format)
{
    switch (format) {
    case D3DFMT_A8R8G8B8:
    case D3DFMT_X8R8G8B8:
        return 4;
    case D3DFMT_R5G6B5:
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5:
    case D3DFMT_A4R4G4B4:
    case D3DFMT_X4R4G4B4:
        return 2;
    case D3DFMT_A8:
    case D3DFMT_L8:
        return 1;
    default:
        return 0;
    }
}

// Swaps the first and third byte of each pixel: 10 20 30 40 becomes 30 20 10 40, or 30 20 10 255
// when opaque. The buffers must not be the same, because byte 0 is overwritten before it is read
// for byte 2.
void D3D9_BgraToRgba(const uint8_t* bgra, uint8_t* rgba, size_t pixels, bool opaque)
{
    for (size_t i = 0; i < pixels; ++i) {
        rgba[i * 4 + 0] = bgra[i * 4 + 2];
        rgba[i * 4 + 1] = bgra[i * 4 + 1];
        rgba[i * 4 + 2] = bgra[i * 4 + 0];
        rgba[i * 4 + 3] = opaque ? 0xFF : bgra[i * 4 + 3];
    }
}

// ---------------------------------------------------------------------------------------------
// Reference counting

CD3DUnknown::~CD3DUnknown() = default;

uint32_t CD3DUnknown::AddRef()
{
    return ++m_RefCount;
}

uint32_t CD3DUnknown::Release()
{
    // The count is kept in a local because the object, with its member, is gone after the delete.
    uint32_t left = --m_RefCount;
    if (left == 0)
        delete this;
    return left;
}

// ---------------------------------------------------------------------------------------------
// Textures

CDeviceTexture::CDeviceTexture(CDeviceCore* owner, uint32_t w, uint32_t h, uint32_t levelCount,
                               uint32_t use, D3DFORMAT fmt, D3DPOOL where)
    : device(owner), width(w), height(h), levels(levelCount), usage(use), format(fmt), pool(where)
{
    // Registering reads pool, format, size and levels, so it relies on the initialisers above
    // having set them.
    device->ObjectCreated(this);
    // One copy of the pixels: the device's, for a managed texture when the backend stores pixels.
    lockOnly = pool == D3DPOOL_MANAGED && device->BackendStoresPixels() &&
               D3D9_FormatBytesPerPixel(format) == 4;
    // Holds level 0 only, which is why locks of other levels are refused. A default-pool texture
    // gets no memory.
    if ((pool == D3DPOOL_MANAGED && !lockOnly) || pool == D3DPOOL_SYSTEMMEM ||
        pool == D3DPOOL_SCRATCH)
        memory.assign(size_t(Pitch()) * height, 0);
    // System-memory and scratch textures exist only as bytes on this side and get no backend
    // texture.
    if (pool != D3DPOOL_SYSTEMMEM && pool != D3DPOOL_SCRATCH)
        device->BackendCreateTexture(*this);
}

CDeviceTexture::~CDeviceTexture()
{
    // The backend is told about every texture here, including those for which BackendCreateTexture
    // was not called. An orphaned texture skips both calls.
    if (device) {
        device->BackendDestroyTexture(*this);
        device->ObjectDestroyed(this);
    }
}

// Halves per level but never below 1: a width of 5 gives 5, 2, 1, 1 for levels 0 to 3.
uint32_t CDeviceTexture::LevelWidth(uint32_t level) const
{
    return std::max(1u, width >> level);
}

uint32_t CDeviceTexture::LevelHeight(uint32_t level) const
{
    return std::max(1u, height >> level);
}

// Bytes per row of level 0, without padding. Locks, the memory size and the row copies in
// UpdateSurface all use it, so they must change together.
uint32_t CDeviceTexture::Pitch() const
{
    return width * uint32_t(D3D9_FormatBytesPerPixel(format));
}

HRESULT CDeviceTexture::GetLevelDesc(uint32_t level, D3DSURFACE_DESC* desc)
{
    if (!desc || level >= levels)
        return D3DERR_INVALIDCALL;
    desc->Format = format;
    desc->Type = D3DRTYPE_SURFACE;
    desc->Usage = usage;
    desc->Pool = pool;
    desc->MultiSampleType = D3DMULTISAMPLE_NONE;
    desc->MultiSampleQuality = 0;
    desc->Width = LevelWidth(level);
    desc->Height = LevelHeight(level);
    return D3D_OK;
}

// Each call makes a new surface object, so two calls for the same level return different pointers
// to the same pixels.
HRESULT CDeviceTexture::GetSurfaceLevel(uint32_t level, IDirect3DSurface9** surface)
{
    if (!surface || level >= levels)
        return D3DERR_INVALIDCALL;
    auto* s = new CDeviceSurface(device, CDeviceSurface::TextureLevel, LevelWidth(level),
                                 LevelHeight(level), format, pool);
    s->texture = this;
    s->level = level;
    // Only level 0 can be locked, and only if its pixels are in memory or can be fetched from the
    // device for the lock.
    s->lockable = level == 0 && (HasMemory() || lockOnly);
    // The surface keeps its texture alive, even when the caller releases the texture first. The
    // surface's destructor gives this reference back.
    AddRef();
    *surface = s;
    return D3D_OK;
}

// One lock at a time, on level 0 only. The returned pointer goes into memory and is valid until
// UnlockRect, which may hand that memory back to the device.
HRESULT CDeviceTexture::LockRect(uint32_t level, D3DLOCKED_RECT* lockedRect, const D3DRECT* rect,
                                 uint32_t flags)
{
    if (!device || !lockedRect || level != 0 || (!HasMemory() && !lockOnly) || locked)
        return D3DERR_INVALIDCALL;
    int bpp = D3D9_FormatBytesPerPixel(format);
    size_t offset = 0;
    if (rect) {
        // The rectangle excludes its right and bottom edges and must be non-empty and inside the
        // texture.
        if (rect->x1 < 0 || rect->y1 < 0 || rect->x2 > int32_t(width) ||
            rect->y2 > int32_t(height) || rect->x1 >= rect->x2 || rect->y1 >= rect->y2)
            return D3DERR_INVALIDCALL;
        // In a 64-pixel wide texture of 4 bytes per pixel, a rectangle starting at x 2, y 3 begins
        // at 3 * 256 + 2 * 4 = 776.
        offset = size_t(rect->y1) * Pitch() + size_t(rect->x1) * size_t(bpp);
    }
    if (lockOnly) {
        // The pixels for the lock, in the device's room for locks (kept from lock to lock, so
        // that a lock allocates nothing once it has grown): read back from the device, unless
        // the caller writes them all.
        memory.swap(device->LockMemory());
        // Resizing keeps bytes left by an earlier lock. A discard lock may show them, so its
        // caller must write each pixel.
        memory.resize(size_t(Pitch()) * height);
        if (!(flags & D3DLOCK_DISCARD) && !device->BackendReadTexture(*this, memory.data())) {
            // The borrowed room goes back on failure too, or the texture would keep it without
            // being locked.
            memory.swap(device->LockMemory());
            return D3DERR_INVALIDCALL;
        }
        // Remembered for UnlockRect, which receives no flags.
        readOnlyLock = (flags & D3DLOCK_READONLY) != 0;
    }
    lockedRect->Pitch = int32_t(Pitch());
    lockedRect->pBits = memory.data() + offset;
    locked = true;
    return D3D_OK;
}

HRESULT CDeviceTexture::UnlockRect(uint32_t level)
{
    if (level != 0 || !locked)
        return D3DERR_INVALIDCALL;
    locked = false;
    // The whole level is uploaded, whatever rectangle was locked. A read-only lock of a texture
    // without its own memory changed nothing worth sending.
    if (pool == D3DPOOL_MANAGED && device && !(lockOnly && readOnlyLock))
        device->BackendUploadTexture(*this);
    if (lockOnly) {
        if (device) {
            memory.swap(device->LockMemory()); // back to the device's room
            // The room keeps what the locks of small pictures need; a large picture's pixels
            // (a fill of a whole sheet) go back.
            if (device->LockMemory().capacity() > kKeptLockMemory)
                std::vector<uint8_t>().swap(device->LockMemory());
        } else {
            // The device went away during the lock, so there is no room to return to and the
            // texture frees the pixels itself.
            std::vector<uint8_t>().swap(memory);
        }
    }
    return D3D_OK;
}

HRESULT CDeviceTexture::AddDirtyRect(const D3DRECT*)
{
    // Nothing is tracked, since the upload at the unlock takes no rectangle.
    return D3D_OK;
}

// ---------------------------------------------------------------------------------------------
// Surfaces

CDeviceSurface::CDeviceSurface(CDeviceCore* owner, EKind k, uint32_t w, uint32_t h,
                               D3DFORMAT fmt, D3DPOOL where)
    : device(owner), kind(k), width(w), height(h), format(fmt), pool(where)
{
    device->ObjectCreated(this);
    // Only these two kinds have backend storage of their own. The back buffer is sized by
    // BackendResizeBackBuffer, and a texture level uses the storage of its texture.
    if (kind == RenderTarget || kind == DepthStencil)
        device->BackendCreateSurface(*this);
}

CDeviceSurface::~CDeviceSurface()
{
    if (device) {
        if (kind == RenderTarget || kind == DepthStencil)
            device->BackendDestroySurface(*this);
        device->ObjectDestroyed(this);
    }
    // Done even when the device is gone, because the reference taken in GetSurfaceLevel does not
    // depend on it. This may destroy the texture, so nothing touches it afterwards.
    if (texture)
        texture->Release();
}

// A texture level qualifies only as level 0 of a texture created for rendering. Depth surfaces
// never do.
bool CDeviceSurface::CanBeRenderTarget() const
{
    switch (kind) {
    case BackBuffer:
    case RenderTarget:
        return true;
    case TextureLevel:
        return texture && texture->IsRenderTarget() && level == 0;
    default:
        return false;
    }
}

HRESULT CDeviceSurface::GetDesc(D3DSURFACE_DESC* desc)
{
    if (!desc)
        return D3DERR_INVALIDCALL;
    desc->Format = format;
    desc->Type = D3DRTYPE_SURFACE;
    desc->Usage = kind == DepthStencil ? D3DUSAGE_DEPTHSTENCIL
                                       : (CanBeRenderTarget() ? D3DUSAGE_RENDERTARGET : 0);
    desc->Pool = pool;
    desc->MultiSampleType = D3DMULTISAMPLE_NONE;
    desc->MultiSampleQuality = 0;
    desc->Width = width;
    desc->Height = height;
    return D3D_OK;
}

// A texture level passes the lock on to its texture; other lockable kinds work on a temporary copy
// of the whole surface.
HRESULT CDeviceSurface::LockRect(D3DLOCKED_RECT* lockedRect, const D3DRECT* rect, uint32_t flags)
{
    if (!device || !lockedRect || locked)
        return D3DERR_INVALIDCALL;
    if (kind == TextureLevel) {
        HRESULT hr = texture->LockRect(level, lockedRect, rect, flags);
        // Mirrors the texture's state, so that UnlockRect is passed on only after a lock that
        // succeeded.
        locked = D3D_SUCCEEDED(hr);
        return hr;
    }
    if (!lockable)
        return D3DERR_INVALIDCALL;
    // The back buffer and lockable render targets: read the pixels back for the lock, write them
    // again at the unlock.
    lockMemory.assign(size_t(width) * height * 4, 0);
    D3DRECT whole{0, 0, int32_t(width), int32_t(height)};
    device->BackendReadRect(*this, whole, lockMemory.data());
    size_t offset = 0;
    if (rect) {
        if (rect->x1 < 0 || rect->y1 < 0 || rect->x2 > int32_t(width) ||
            rect->y2 > int32_t(height) || rect->x1 >= rect->x2 || rect->y1 >= rect->y2)
            return D3DERR_INVALIDCALL;
        // In a 640-pixel wide surface, a rectangle starting at x 10, y 2 begins at 2 * 640 * 4 +
        // 10 * 4 = 5160.
        offset = size_t(rect->y1) * width * 4 + size_t(rect->x1) * 4;
    }
    lockedRect->Pitch = int32_t(width * 4);
    lockedRect->pBits = lockMemory.data() + offset;
    locked = true;
    return D3D_OK;
}

HRESULT CDeviceSurface::UnlockRect()
{
    if (!locked)
        return D3DERR_INVALIDCALL;
    locked = false;
    // Comes before the device check because the texture handles a missing device itself and still
    // has to end its own lock.
    if (kind == TextureLevel)
        return texture->UnlockRect(level);
    if (!device)
        return D3DERR_INVALIDCALL;
    D3DRECT whole{0, 0, int32_t(width), int32_t(height)};
    // Writes back the whole surface even for a locked rectangle. Pixels outside it return as they
    // were read, so drawing done between lock and unlock would be overwritten.
    device->BackendWriteRect(*this, whole, lockMemory.data());
    lockMemory.clear();
    return D3D_OK;
}

// ---------------------------------------------------------------------------------------------
// The device

CDeviceCore::CDeviceCore(const D3DPRESENT_PARAMETERS& parameters, uint32_t behaviourFlags)
    : m_Parameters(parameters), m_BehaviourFlags(behaviourFlags), m_Limits(D3D9_CurrentLimits())
{
    // No back buffer exists yet; Start makes it and must succeed before the device is drawn with.
    m_View = m_Projection = m_World = Identity();
}

CDeviceCore::~CDeviceCore()
{
    OrphanObjects();
}

// Cuts the ties between the device and the objects that others still hold. The flag makes a second
// call harmless, so this can run before the destructor calls it again.
void CDeviceCore::OrphanObjects()
{
    if (m_Orphaned)
        return;
    // Bindings go first, while the objects still know their device: those that die here unregister
    // in the normal way and are not visited below.
    ReleaseBindings();
    if (m_BackBuffer)
        m_BackBuffer->Release();
    m_BackBuffer = nullptr;
    // Objects that outlive the device keep working as empty shells.
    std::vector<CDeviceTexture*> textures(m_LiveTextures.begin(), m_LiveTextures.end());
    for (CDeviceTexture* t : textures) {
        BackendDestroyTexture(*t);
        // With no device, the later destructor calls neither the backend nor the live sets.
        t->device = nullptr;
    }
    std::vector<CDeviceSurface*> surfaces(m_LiveSurfaces.begin(), m_LiveSurfaces.end());
    for (CDeviceSurface* s : surfaces) {
        if (s->kind == CDeviceSurface::RenderTarget || s->kind == CDeviceSurface::DepthStencil)
            BackendDestroySurface(*s);
        s->device = nullptr;
    }
    m_LiveTextures.clear();
    Orphan3DResources();
    m_LiveSurfaces.clear();
    m_Orphaned = true;
}

bool CDeviceCore::Start()
{
    if (!MakeBackBuffer())
        return false;
    ApplyDefaultStates();
    return true;
}

// Needs m_Parameters to be up to date and m_BackBuffer to be already released, since it overwrites
// the pointer. A zero width or height fails before anything is made.
bool CDeviceCore::MakeBackBuffer()
{
    if (m_Parameters.BackBufferWidth == 0 || m_Parameters.BackBufferHeight == 0)
        return false;
    // Any requested format other than A8R8G8B8 becomes X8R8G8B8, so the back buffer has 4 bytes
    // per pixel.
    D3DFORMAT format = m_Parameters.BackBufferFormat == D3DFMT_A8R8G8B8 ? D3DFMT_A8R8G8B8
                                                                        : D3DFMT_X8R8G8B8;
    BackendResizeBackBuffer(m_Parameters.BackBufferWidth, m_Parameters.BackBufferHeight);
    m_BackBuffer = new CDeviceSurface(this, CDeviceSurface::BackBuffer,
                                      m_Parameters.BackBufferWidth,
                                      m_Parameters.BackBufferHeight, format, D3DPOOL_DEFAULT);
    m_BackBuffer->lockable = (m_Parameters.Flags & D3DPRESENTFLAG_LOCKABLE_BACKBUFFER) != 0;
    // The binding takes a reference of its own beside the one in m_BackBuffer, and sets the
    // viewport to the full back buffer.
    SetRenderTargetInternal(m_BackBuffer);
    return true;
}

// Reads the depth flag and the back buffer size from m_Parameters, so Reset must store the new
// parameters before calling it. It overwrites the state arrays directly, without a flush.
void CDeviceCore::ApplyDefaultStates()
{
    m_RenderStates.fill(0);
    auto rs = [this](uint32_t s, uint32_t v) { m_RenderStates[s] = v; };
    rs(D3DRS_ZENABLE, m_Parameters.EnableAutoDepthStencil ? 1 : 0);
    rs(D3DRS_FILLMODE, D3DFILL_SOLID);
    rs(D3DRS_SHADEMODE, D3DSHADE_GOURAUD);
    rs(D3DRS_ZWRITEENABLE, 1);
    rs(D3DRS_LASTPIXEL, 1);
    rs(D3DRS_SRCBLEND, D3DBLEND_ONE);
    rs(D3DRS_DESTBLEND, D3DBLEND_ZERO);
    rs(D3DRS_CULLMODE, D3DCULL_CCW);
    rs(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
    rs(D3DRS_ALPHAFUNC, D3DCMP_ALWAYS);
    rs(D3DRS_FOGSTART, 0);
    // Float states are stored as their bit patterns; 0x3F800000 is 1.0f.
    rs(D3DRS_FOGEND, 0x3F800000u);
    rs(D3DRS_FOGDENSITY, 0x3F800000u);
    rs(D3DRS_STENCILFUNC, D3DCMP_ALWAYS);
    rs(D3DRS_STENCILMASK, 0xFFFFFFFFu);
    rs(D3DRS_STENCILWRITEMASK, 0xFFFFFFFFu);
    rs(D3DRS_STENCILFAIL, 1);
    rs(D3DRS_STENCILZFAIL, 1);
    rs(D3DRS_STENCILPASS, 1);
    rs(D3DRS_TEXTUREFACTOR, 0xFFFFFFFFu);
    rs(D3DRS_CLIPPING, 1);
    rs(D3DRS_LIGHTING, 1);
    rs(D3DRS_COLORVERTEX, 1);
    rs(D3DRS_LOCALVIEWER, 1);
    rs(D3DRS_DIFFUSEMATERIALSOURCE, 1);
    rs(D3DRS_SPECULARMATERIALSOURCE, 2);
    rs(D3DRS_POINTSIZE, 0x3F800000u);
    rs(D3DRS_MULTISAMPLEANTIALIAS, 1);
    rs(D3DRS_COLORWRITEENABLE, 0xF);
    rs(D3DRS_BLENDOP, D3DBLENDOP_ADD);
    rs(D3DRS_SRCBLENDALPHA, D3DBLEND_ONE);
    rs(D3DRS_DESTBLENDALPHA, D3DBLEND_ZERO);
    rs(D3DRS_BLENDOPALPHA, D3DBLENDOP_ADD);

    for (uint32_t stage = 0; stage < kDeviceTextureUnits; ++stage) {
        auto& t = m_StageStates[stage];
        t.fill(0);
        // Only stage 0 is active by default, multiplying texture and current colour. The later
        // stages start disabled.
        t[D3DTSS_COLOROP] = stage == 0 ? D3DTOP_MODULATE : D3DTOP_DISABLE;
        t[D3DTSS_COLORARG1] = D3DTA_TEXTURE;
        t[D3DTSS_COLORARG2] = D3DTA_CURRENT;
        t[D3DTSS_ALPHAOP] = stage == 0 ? D3DTOP_SELECTARG1 : D3DTOP_DISABLE;
        t[D3DTSS_ALPHAARG1] = D3DTA_TEXTURE;
        t[D3DTSS_ALPHAARG2] = D3DTA_CURRENT;
        // Each stage reads the texture coordinate set with its own number.
        t[D3DTSS_TEXCOORDINDEX] = stage;
        t[D3DTSS_COLORARG0] = D3DTA_CURRENT;
        t[D3DTSS_ALPHAARG0] = D3DTA_CURRENT;
        t[D3DTSS_RESULTARG] = D3DTA_CURRENT;
        auto& s = m_SamplerStates[stage];
        s.fill(0);
        s[D3DSAMP_ADDRESSU] = D3DTADDRESS_WRAP;
        s[D3DSAMP_ADDRESSV] = D3DTADDRESS_WRAP;
        s[D3DSAMP_ADDRESSW] = D3DTADDRESS_WRAP;
        s[D3DSAMP_MAGFILTER] = D3DTEXF_POINT;
        s[D3DSAMP_MINFILTER] = D3DTEXF_POINT;
        s[D3DSAMP_MIPFILTER] = D3DTEXF_NONE;
        s[D3DSAMP_MAXANISOTROPY] = 1;
    }
    m_FVF = 0;
    m_View = m_Projection = m_World = Identity();
    m_Viewport = {0, 0, m_Parameters.BackBufferWidth, m_Parameters.BackBufferHeight, 0.0f, 1.0f};
}

// Gives back the references taken by the setters and clears each pointer, so a repeated call
// releases nothing twice. The buffer and declaration bindings hold no references and are just
// cleared.
void CDeviceCore::ReleaseBindings()
{
    m_3D.ReleaseBindings();
    for (auto& t : m_Textures) {
        if (t)
            t->Release();
        t = nullptr;
    }
    if (m_VertexShader)
        m_VertexShader->Release();
    if (m_PixelShader)
        m_PixelShader->Release();
    m_VertexShader = nullptr;
    m_PixelShader = nullptr;
    if (m_DepthStencil)
        m_DepthStencil->Release();
    m_DepthStencil = nullptr;
    // A null target lets go of the old one and leaves the viewport as it is.
    SetRenderTargetInternal(nullptr);
}

void CDeviceCore::ObjectCreated(CDeviceTexture* texture)
{
    m_LiveTextures.insert(texture);
    if (texture->pool == D3DPOOL_DEFAULT)
        ++m_LiveDefaultPoolObjects;
    // System-memory and scratch textures do not count against the texture memory that
    // GetAvailableTextureMem reports.
    if (texture->pool == D3DPOOL_MANAGED || texture->pool == D3DPOOL_DEFAULT)
        m_TextureBytes += TextureBytes(*texture);
}

void CDeviceCore::ObjectDestroyed(CDeviceTexture* texture)
{
    m_LiveTextures.erase(texture);
    if (texture->pool == D3DPOOL_DEFAULT && m_LiveDefaultPoolObjects > 0)
        --m_LiveDefaultPoolObjects;
    // The smaller value is subtracted because the total is unsigned and would otherwise wrap to a
    // huge number.
    if (texture->pool == D3DPOOL_MANAGED || texture->pool == D3DPOOL_DEFAULT)
        m_TextureBytes -= std::min(m_TextureBytes, TextureBytes(*texture));
}

void CDeviceCore::ObjectCreated(CDeviceSurface* surface)
{
    m_LiveSurfaces.insert(surface);
    // The back buffer is left out because Reset releases it itself after checking the count;
    // counted, it would block each reset. Texture levels are left out because their texture is
    // already counted where its pool requires it.
    if (surface->kind == CDeviceSurface::RenderTarget ||
        surface->kind == CDeviceSurface::DepthStencil)
        ++m_LiveDefaultPoolObjects;
}

void CDeviceCore::ObjectDestroyed(CDeviceSurface* surface)
{
    m_LiveSurfaces.erase(surface);
    // Must test the same kinds as ObjectCreated, or the count drifts and Reset refuses or passes
    // wrongly.
    if ((surface->kind == CDeviceSurface::RenderTarget ||
         surface->kind == CDeviceSurface::DepthStencil) &&
        m_LiveDefaultPoolObjects > 0)
        --m_LiveDefaultPoolObjects;
}

// With failingResets 2 and stillLostChecks 1, the first TestCooperativeLevel reports a lost device
// and the next ones report that a reset is due. Two resets then fail and the third can succeed.
// Negative numbers count as 0.
void CDeviceCore::SimulateLoss(int failingResets, int stillLostChecks)
{
    m_Lost = true;
    m_FailingResets = std::max(0, failingResets);
    m_StillLostChecks = std::max(0, stillLostChecks);
}

HRESULT CDeviceCore::TestCooperativeLevel()
{
    if (!m_Lost)
        return D3D_OK;
    if (m_StillLostChecks > 0) {
        // Only these checks use up the count. Reset tests it without lowering it, so a caller that
        // never asks here stays lost.
        --m_StillLostChecks;
        return D3DERR_DEVICELOST;
    }
    return D3DERR_DEVICENOTRESET;
}

// Passes through the simulated failures, then drops all bindings, checks the default pool and
// builds a new back buffer with default states. The steps depend on this order.
HRESULT CDeviceCore::Reset(D3DPRESENT_PARAMETERS* parameters)
{
    ++m_CallCounts.reset;
    if (!parameters)
        return D3DERR_INVALIDCALL;
    if (m_Lost && m_StillLostChecks > 0)
        return D3DERR_DEVICELOST;
    if (m_Lost && m_FailingResets > 0) {
        --m_FailingResets;
        return D3DERR_DEVICELOST;
    }
    // Waiting draws are finished while the state they use is still bound.
    BackendFlush();
    // The device's own bindings (stage textures, render target, buffers) go with its state; they
    // keep nothing alive. Every default-pool object the engine holds must have been released.
    ReleaseBindings();
    // On this refusal the bindings are already gone while m_Lost and the parameters are unchanged.
    // The caller can release its objects and call again.
    if (m_LiveDefaultPoolObjects > 0)
        return D3DERR_INVALIDCALL;
    m_InScene = false;
    // Stored before MakeBackBuffer and ApplyDefaultStates, which both read the new size from here.
    m_Parameters = *parameters;
    if (m_BackBuffer)
        m_BackBuffer->Release();
    m_BackBuffer = nullptr;
    if (!MakeBackBuffer())
        return D3DERR_INVALIDCALL;
    ApplyDefaultStates();
    // Cleared only at the end, so a reset that failed on the way leaves a lost device lost.
    m_Lost = false;
    return D3D_OK;
}

HRESULT CDeviceCore::Present()
{
    ++m_CallCounts.present;
    if (m_Lost)
        return D3DERR_DEVICELOST;
    // A scene left open ends here, so that the next frame can begin.
    m_InScene = false;
    BackendPresent();
    return D3D_OK;
}

// Scenes do not nest: a second begin without an end or a Present is refused. The draw calls here
// do not test m_InScene.
HRESULT CDeviceCore::BeginScene()
{
    if (m_InScene)
        return D3DERR_INVALIDCALL;
    m_InScene = true;
    return D3D_OK;
}

HRESULT CDeviceCore::EndScene()
{
    if (!m_InScene)
        return D3DERR_INVALIDCALL;
    m_InScene = false;
    return D3D_OK;
}

HRESULT CDeviceCore::GetDeviceCaps(D3DCAPS9* caps)
{
    if (!caps)
        return D3DERR_INVALIDCALL;
    *caps = D3DCAPS9{};
    caps->DeviceType = D3DDEVTYPE_HAL;
    caps->DevCaps = D3DDEVCAPS_HWTRANSFORMANDLIGHT | D3DDEVCAPS_HWRASTERIZATION |
                    D3DDEVCAPS_PUREDEVICE;
    caps->PrimitiveMiscCaps = D3DPMISCCAPS_BLENDOP;
    caps->RasterCaps = D3DPRASTERCAPS_ANISOTROPY;
    caps->TextureCaps = D3DPTEXTURECAPS_MIPMAP | D3DPTEXTURECAPS_PROJECTED;
    // Taken from the limits that CreateTexture and the surface creators enforce, so the reported
    // size and the accepted size agree.
    caps->MaxTextureWidth = caps->MaxTextureHeight = m_Limits.maxTextureSize;
    caps->MaxAnisotropy = 16;
    caps->MaxTextureBlendStages = kDeviceTextureUnits;
    caps->MaxSimultaneousTextures = kDeviceTextureUnits;
    caps->MaxActiveLights = 8;
    caps->MaxVertexBlendMatrixIndex = 0;
    caps->MaxPointSize = 64.0f;
    caps->MaxPrimitiveCount = 0x00FFFFFF;
    caps->MaxVertexIndex = 0x00FFFFFF;
    caps->VertexShaderVersion = D3DVS_VERSION(3, 0);
    caps->MaxVertexShaderConst = 256;
    caps->PixelShaderVersion = D3DPS_VERSION(3, 0);
    // Runs last, so that an override can replace any value set above.
    D3D9_CapsOverride(*caps);
    return D3D_OK;
}

uint32_t CDeviceCore::GetAvailableTextureMem()
{
    uint64_t limit = m_Limits.textureMemory;
    // Returns 0 when the counted textures reach or exceed the limit, where the plain difference
    // would wrap.
    return m_TextureBytes >= limit ? 0 : uint32_t(limit - m_TextureBytes);
}

HRESULT CDeviceCore::EvictManagedResources()
{
    return D3D_OK;
}

HRESULT CDeviceCore::GetBackBuffer(uint32_t swapChain, uint32_t index, D3DBACKBUFFER_TYPE,
                                   IDirect3DSurface9** surface)
{
    if (!surface || swapChain != 0 || index != 0 || !m_BackBuffer)
        return D3DERR_INVALIDCALL;
    // The caller owns this reference and must release it.
    m_BackBuffer->AddRef();
    *surface = m_BackBuffer;
    return D3D_OK;
}

HRESULT CDeviceCore::Clear(uint32_t rectCount, const D3DRECT* rects, uint32_t flags,
                           D3DCOLOR color, float z, uint32_t)
{
    ++m_CallCounts.clear;
    if (!m_RenderTarget)
        return D3DERR_INVALIDCALL;
    // Clearing is confined to the viewport, here turned from origin and size into edges.
    D3DRECT area{int32_t(m_Viewport.X), int32_t(m_Viewport.Y),
                 int32_t(m_Viewport.X + m_Viewport.Width),
                 int32_t(m_Viewport.Y + m_Viewport.Height)};
    if (rectCount == 0 || !rects) {
        BackendClear(flags, color, z, area);
        return D3D_OK;
    }
    for (uint32_t i = 0; i < rectCount; ++i) {
        // Intersects the rectangle with the viewport: x 80 to 120 in a viewport of 0 to 100
        // becomes 80 to 100.
        D3DRECT r{std::max(area.x1, rects[i].x1), std::max(area.y1, rects[i].y1),
                  std::min(area.x2, rects[i].x2), std::min(area.y2, rects[i].y2)};
        // A rectangle wholly outside the viewport ends up with its edges crossed and is skipped.
        if (r.x1 < r.x2 && r.y1 < r.y2)
            BackendClear(flags, color, z, r);
    }
    return D3D_OK;
}

HRESULT CDeviceCore::SetViewport(const D3DVIEWPORT9* viewport)
{
    ++m_CallCounts.setViewport;
    if (!viewport)
        return D3DERR_INVALIDCALL;
    // The stored viewport must not change before waiting draws are done. An identical one costs no
    // flush.
    if (std::memcmp(&m_Viewport, viewport, sizeof m_Viewport) != 0)
        BackendFlush();
    m_Viewport = *viewport;
    return D3D_OK;
}

HRESULT CDeviceCore::GetViewport(D3DVIEWPORT9* viewport)
{
    if (!viewport)
        return D3DERR_INVALIDCALL;
    *viewport = m_Viewport;
    return D3D_OK;
}

// Shared by SetTransform and GetTransform. Any state other than view and projection yields the
// world matrix, so GetTransform reports that for them.
const D3DMATRIX& CDeviceCore::Transform(D3DTRANSFORMSTATETYPE state) const
{
    switch (state) {
    case D3DTS_VIEW:
        return m_View;
    case D3DTS_PROJECTION:
        return m_Projection;
    default:
        return m_World;
    }
}

HRESULT CDeviceCore::SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix)
{
    ++m_CallCounts.setTransform;
    if (!matrix)
        return D3DERR_INVALIDCALL;
    if (std::memcmp(&Transform(state), matrix, sizeof *matrix) != 0)
        BackendFlush();
    switch (state) {
    case D3DTS_VIEW:
        m_View = *matrix;
        return D3D_OK;
    case D3DTS_PROJECTION:
        m_Projection = *matrix;
        return D3D_OK;
    case D3DTS_WORLD:
        m_World = *matrix;
        return D3D_OK;
    // Other transform states are accepted but not stored.
    default:
        return D3D_OK;
    }
}

HRESULT CDeviceCore::GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix)
{
    if (!matrix)
        return D3DERR_INVALIDCALL;
    *matrix = Transform(state);
    return D3D_OK;
}

HRESULT CDeviceCore::SetRenderState(D3DRENDERSTATETYPE state, uint32_t value)
{
    ++m_CallCounts.setRenderState;
    // The cast to unsigned also refuses a negative value, so one comparison keeps the index inside
    // the array.
    if (uint32_t(state) >= kDeviceRenderStates)
        return D3DERR_INVALIDCALL;
    // Setting the value already stored causes no flush, so redundant calls do not split up waiting
    // draws.
    if (m_RenderStates[state] != value)
        BackendFlush();
    m_RenderStates[state] = value;
    return D3D_OK;
}

HRESULT CDeviceCore::GetRenderState(D3DRENDERSTATETYPE state, uint32_t* value)
{
    if (uint32_t(state) >= kDeviceRenderStates || !value)
        return D3DERR_INVALIDCALL;
    *value = m_RenderStates[state];
    return D3D_OK;
}

HRESULT CDeviceCore::SetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE type,
                                          uint32_t value)
{
    ++m_CallCounts.setTextureStageState;
    // Both indexes are checked before the two-level array is touched; the same limits guard
    // GetTextureStageState.
    if (stage >= kDeviceTextureUnits || uint32_t(type) >= kDeviceStageStates)
        return D3DERR_INVALIDCALL;
    if (m_StageStates[stage][type] != value)
        BackendFlush();
    m_StageStates[stage][type] = value;
    return D3D_OK;
}

HRESULT CDeviceCore::GetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE type,
                                          uint32_t* value)
{
    if (stage >= kDeviceTextureUnits || uint32_t(type) >= kDeviceStageStates || !value)
        return D3DERR_INVALIDCALL;
    *value = m_StageStates[stage][type];
    return D3D_OK;
}

HRESULT CDeviceCore::SetSamplerState(uint32_t sampler, D3DSAMPLERSTATETYPE type, uint32_t value)
{
    ++m_CallCounts.setSamplerState;
    if (sampler >= kDeviceTextureUnits || uint32_t(type) >= kDeviceSamplerStates)
        return D3DERR_INVALIDCALL;
    // Sampler state is held per unit, not per texture, so it stays in force when another texture
    // is bound.
    if (m_SamplerStates[sampler][type] != value)
        BackendFlush();
    m_SamplerStates[sampler][type] = value;
    return D3D_OK;
}

HRESULT CDeviceCore::GetSamplerState(uint32_t sampler, D3DSAMPLERSTATETYPE type, uint32_t* value)
{
    if (sampler >= kDeviceTextureUnits || uint32_t(type) >= kDeviceSamplerStates || !value)
        return D3DERR_INVALIDCALL;
    *value = m_SamplerStates[sampler][type];
    return D3D_OK;
}

HRESULT CDeviceCore::SetTexture(uint32_t stage, IDirect3DTexture9* texture)
{
    ++m_CallCounts.setTexture;
    if (stage >= kDeviceTextureUnits)
        return D3DERR_INVALIDCALL;
    auto* t = static_cast<CDeviceTexture*>(texture);
    // A system-memory texture has no backend texture to sample from. Its pixels reach the device
    // through UpdateTexture.
    if (t && t->pool == D3DPOOL_SYSTEMMEM)
        return D3DERR_INVALIDCALL;
    // Binding the same texture again neither flushes nor changes its reference count.
    if (m_Textures[stage] == t)
        return D3D_OK;
    // Must come before the release below, which can destroy the old texture while waiting draws
    // still need it.
    BackendFlush();
    if (t)
        t->AddRef();
    if (m_Textures[stage])
        m_Textures[stage]->Release();
    m_Textures[stage] = t;
    return D3D_OK;
}

HRESULT CDeviceCore::SetFVF(uint32_t fvf)
{
    ++m_CallCounts.setFVF;
    if (m_FVF != fvf)
        BackendFlush();
    m_FVF = fvf;
    return D3D_OK;
}

// Holds a reference to the bound shader, unlike the buffer bindings. Null unbinds it, after which
// indexed draws are refused.
HRESULT CDeviceCore::SetVertexShader(IDirect3DVertexShader9* shader)
{
    ++m_CallCounts.setVertexShader;
    if (shader == m_VertexShader)
        return D3D_OK;
    BackendFlush();
    if (shader)
        shader->AddRef();
    if (m_VertexShader)
        m_VertexShader->Release();
    m_VertexShader = shader;
    return D3D_OK;
}

// Follows the order of SetVertexShader: flush, take the new reference, release the old one. Null
// is allowed, and an indexed draw does not require a pixel shader.
HRESULT CDeviceCore::SetPixelShader(IDirect3DPixelShader9* shader)
{
    ++m_CallCounts.setPixelShader;
    if (shader == m_PixelShader)
        return D3D_OK;
    BackendFlush();
    if (shader)
        shader->AddRef();
    if (m_PixelShader)
        m_PixelShader->Release();
    m_PixelShader = shader;
    return D3D_OK;
}

// Draws from the caller's memory, which must hold the computed vertex count times stride bytes;
// nothing here can check that.
HRESULT CDeviceCore::DrawPrimitiveUP(D3DPRIMITIVETYPE type, uint32_t primitiveCount,
                                     const void* vertices, uint32_t stride)
{
    ++m_CallCounts.drawPrimitive;
    if (!vertices || stride == 0 || primitiveCount == 0)
        return D3DERR_INVALIDCALL;
    uint32_t count = 0;
    // Turns primitives into vertices: 10 triangles take 30 as a list and 12 as a strip or fan. An
    // unknown type is an error even on a lost device, because this comes first.
    switch (type) {
    case D3DPT_POINTLIST:
        count = primitiveCount;
        break;
    case D3DPT_LINELIST:
        count = primitiveCount * 2;
        break;
    case D3DPT_LINESTRIP:
        count = primitiveCount + 1;
        break;
    case D3DPT_TRIANGLELIST:
        count = primitiveCount * 3;
        break;
    case D3DPT_TRIANGLESTRIP:
    case D3DPT_TRIANGLEFAN:
        count = primitiveCount + 2;
        break;
    default:
        return D3DERR_INVALIDCALL;
    }
    // Without a target or on a lost device the draw is dropped and still succeeds, so a frame in
    // progress need not handle the loss at each draw.
    if (!m_RenderTarget || m_Lost)
        return D3D_OK;
    BackendDraw(type, primitiveCount, vertices, count, stride);
    return D3D_OK;
}

HRESULT CDeviceCore::CreateTexture(uint32_t width, uint32_t height, uint32_t levels,
                                   uint32_t usage, D3DFORMAT format, D3DPOOL pool,
                                   IDirect3DTexture9** texture)
{
    ++m_CallCounts.createTexture;
    if (!texture)
        return D3DERR_INVALIDCALL;
    *texture = nullptr;
    if (width == 0 || height == 0 || !IsStoredFormat(format))
        return D3DERR_INVALIDCALL;
    if (width > m_Limits.maxTextureSize || height > m_Limits.maxTextureSize)
        return D3DERR_INVALIDCALL;
    // Render target textures must be in the default pool and have one of the two 32-bit colour
    // formats.
    if ((usage & D3DUSAGE_RENDERTARGET) &&
        (pool != D3DPOOL_DEFAULT || !IsRenderTargetFormat(format)))
        return D3DERR_INVALIDCALL;
    // Only default-pool textures are refused while the device is lost; the other pools can still
    // be filled.
    if (m_Lost && pool == D3DPOOL_DEFAULT)
        return D3DERR_DEVICELOST;
    uint32_t full = FullChainLevels(width, height);
    // Zero asks for the full chain and larger counts are cut to it. For 256x64 the full chain has
    // 9 levels, so 0 and 20 both give 9 while 3 stays 3.
    if (levels == 0 || levels > full)
        levels = full;
    if (usage & D3DUSAGE_RENDERTARGET)
        levels = 1;
    auto* t = new CDeviceTexture(this, width, height, levels, usage, format, pool);
    *texture = t;
    return D3D_OK;
}

// The multisample arguments are ignored. The caller owns the new surface, which counts against
// Reset until it is released.
HRESULT CDeviceCore::CreateRenderTarget(uint32_t width, uint32_t height, D3DFORMAT format,
                                        D3DMULTISAMPLE_TYPE, uint32_t, int32_t lockable,
                                        IDirect3DSurface9** surface)
{
    ++m_CallCounts.createSurface;
    if (!surface)
        return D3DERR_INVALIDCALL;
    *surface = nullptr;
    if (width == 0 || height == 0 || !IsRenderTargetFormat(format) ||
        width > m_Limits.maxTextureSize || height > m_Limits.maxTextureSize)
        return D3DERR_INVALIDCALL;
    // Tested after the arguments, so a bad size or format is reported as an invalid call even on a
    // lost device.
    if (m_Lost)
        return D3DERR_DEVICELOST;
    auto* s = new CDeviceSurface(this, CDeviceSurface::RenderTarget, width, height, format,
                                 D3DPOOL_DEFAULT);
    s->lockable = lockable != 0;
    *surface = s;
    return D3D_OK;
}

// Accepts only depth formats, and the surface cannot be bound as a colour target. Like a render
// target, it must be released before Reset.
HRESULT CDeviceCore::CreateDepthStencilSurface(uint32_t width, uint32_t height, D3DFORMAT format,
                                               D3DMULTISAMPLE_TYPE, uint32_t, int32_t,
                                               IDirect3DSurface9** surface)
{
    ++m_CallCounts.createSurface;
    if (!surface)
        return D3DERR_INVALIDCALL;
    *surface = nullptr;
    if (width == 0 || height == 0 || !IsDepthFormat(format) || width > m_Limits.maxTextureSize ||
        height > m_Limits.maxTextureSize)
        return D3DERR_INVALIDCALL;
    if (m_Lost)
        return D3DERR_DEVICELOST;
    auto* s = new CDeviceSurface(this, CDeviceSurface::DepthStencil, width, height, format,
                                 D3DPOOL_DEFAULT);
    s->lockable = format == D3DFMT_D16_LOCKABLE;
    *surface = s;
    return D3D_OK;
}

void CDeviceCore::SetRenderTargetInternal(CDeviceSurface* surface)
{
    // Waiting draws belong to the old target and must reach it before the switch.
    BackendFlush();
    // The new reference is taken before the old one is released, so setting the current target
    // again cannot destroy it.
    if (surface)
        surface->AddRef();
    CDeviceSurface* old = m_RenderTarget;
    m_RenderTarget = surface;
    if (old)
        old->Release();
    // A new target resets the viewport to its full size, so a caller wanting a smaller one must
    // set it after this call.
    if (surface)
        m_Viewport = {0, 0, surface->width, surface->height, 0.0f, 1.0f};
}

HRESULT CDeviceCore::SetRenderTarget(uint32_t index, IDirect3DSurface9* surface)
{
    ++m_CallCounts.setRenderTarget;
    auto* s = static_cast<CDeviceSurface*>(surface);
    // Null is refused here; only the internal function accepts it, for releasing the bindings.
    if (index != 0 || !s || !s->CanBeRenderTarget())
        return D3DERR_INVALIDCALL;
    SetRenderTargetInternal(s);
    return D3D_OK;
}

HRESULT CDeviceCore::GetRenderTarget(uint32_t index, IDirect3DSurface9** surface)
{
    if (index != 0 || !surface || !m_RenderTarget)
        return D3DERR_INVALIDCALL;
    // The caller receives its own reference, which lets it put this target back later even if
    // another is bound meanwhile.
    m_RenderTarget->AddRef();
    *surface = m_RenderTarget;
    return D3D_OK;
}

HRESULT CDeviceCore::SetDepthStencilSurface(IDirect3DSurface9* surface)
{
    auto* s = static_cast<CDeviceSurface*>(surface);
    if (s && s->kind != CDeviceSurface::DepthStencil)
        return D3DERR_INVALIDCALL;
    // Taking the new reference first keeps the surface alive when the bound one is set again. Null
    // just unbinds.
    if (s)
        s->AddRef();
    if (m_DepthStencil)
        m_DepthStencil->Release();
    m_DepthStencil = s;
    return D3D_OK;
}

// Copies a system-memory texture to a default-pool texture of the same size and format. Nothing is
// scaled or converted.
HRESULT CDeviceCore::UpdateTexture(IDirect3DTexture9* source, IDirect3DTexture9* destination)
{
    auto* src = static_cast<CDeviceTexture*>(source);
    auto* dst = static_cast<CDeviceTexture*>(destination);
    if (!src || !dst || src->pool != D3DPOOL_SYSTEMMEM || dst->pool != D3DPOOL_DEFAULT ||
        src->width != dst->width || src->height != dst->height || src->format != dst->format)
        return D3DERR_INVALIDCALL;
    // A render target is written through a temporary surface for level 0, which is released again
    // at once.
    if (dst->IsRenderTarget()) {
        IDirect3DSurface9* level = nullptr;
        dst->GetSurfaceLevel(0, &level);
        D3DRECT whole{0, 0, int32_t(dst->width), int32_t(dst->height)};
        if (D3D9_FormatBytesPerPixel(dst->format) == 4)
            BackendWriteRect(*static_cast<CDeviceSurface*>(level), whole, src->memory.data());
        level->Release();
        return D3D_OK;
    }
    // A plain default-pool texture: the backend takes its pixels from the source copy.
    dst->memory = src->memory;
    // The upload reads its pixels from dst->memory, so the copy must be in place before it. It is
    // freed afterwards so that the texture does not hold the pixels twice.
    BackendUploadTexture(*dst);
    dst->memory.clear();
    dst->memory.shrink_to_fit();
    return D3D_OK;
}

// Copies a rectangle through a temporary buffer, so source and destination may overlap. Each side
// uses the texture's memory where it has some and the backend otherwise.
HRESULT CDeviceCore::UpdateSurface(IDirect3DSurface9* source, const D3DRECT* sourceRect,
                                   IDirect3DSurface9* destination, int32_t x, int32_t y)
{
    auto* src = static_cast<CDeviceSurface*>(source);
    auto* dst = static_cast<CDeviceSurface*>(destination);
    if (!src || !dst || src->format != dst->format || src->kind == CDeviceSurface::DepthStencil ||
        dst->kind == CDeviceSurface::DepthStencil)
        return D3DERR_INVALIDCALL;
    int bpp = D3D9_FormatBytesPerPixel(src->format);
    if (bpp == 0)
        return D3DERR_INVALIDCALL;
    D3DRECT r = sourceRect ? *sourceRect
                           : D3DRECT{0, 0, int32_t(src->width), int32_t(src->height)};
    // The source rectangle must be non-empty and inside the source, and its full size must fit at
    // x, y in the destination. Nothing is clipped: 10 pixels placed at x 95 of a 100-pixel surface
    // are refused.
    if (r.x1 < 0 || r.y1 < 0 || r.x2 > int32_t(src->width) || r.y2 > int32_t(src->height) ||
        r.x1 >= r.x2 || r.y1 >= r.y2 || x < 0 || y < 0 ||
        x + (r.x2 - r.x1) > int32_t(dst->width) || y + (r.y2 - r.y1) > int32_t(dst->height))
        return D3DERR_INVALIDCALL;
    int w = r.x2 - r.x1, h = r.y2 - r.y1;
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * size_t(bpp));
    // Read the source rectangle.
    if (src->kind == CDeviceSurface::TextureLevel && src->texture->HasMemory() && src->level == 0) {
        const CDeviceTexture& t = *src->texture;
        for (int row = 0; row < h; ++row)
            std::memcpy(&pixels[size_t(row) * w * bpp],
                        &t.memory[size_t(r.y1 + row) * t.Pitch() + size_t(r.x1) * bpp],
                        size_t(w) * bpp);
    } else if (bpp != 4 || !BackendReadRect(*src, r, pixels.data())) {
        // Backend reads return 4 bytes per pixel, so smaller formats can be copied only from
        // texture memory.
        return D3DERR_INVALIDCALL;
    }
    // Write it to the destination.
    D3DRECT to{x, y, x + w, y + h};
    if (dst->kind == CDeviceSurface::TextureLevel && dst->texture->HasMemory() && dst->level == 0) {
        CDeviceTexture& t = *dst->texture;
        for (int row = 0; row < h; ++row)
            std::memcpy(&t.memory[size_t(y + row) * t.Pitch() + size_t(x) * bpp],
                        &pixels[size_t(row) * w * bpp], size_t(w) * bpp);
        // A managed texture has a second copy in the backend that must follow the change. A
        // system-memory texture has none.
        if (t.pool == D3DPOOL_MANAGED)
            BackendUploadTexture(t);
        return D3D_OK;
    }
    if (bpp != 4)
        return D3DERR_INVALIDCALL;
    BackendWriteRect(*dst, to, pixels.data());
    return D3D_OK;
}

// Reads the given surface, or the current render target when surface is null. On failure the
// output arguments are left unchanged.
bool CDeviceCore::ReadPixels(IDirect3DSurface9* surface, std::vector<uint8_t>& rgba, int& width,
                             int& height)
{
    auto* s = static_cast<CDeviceSurface*>(surface ? surface : m_RenderTarget);
    if (!s)
        return false;
    std::vector<uint8_t> bgra(size_t(s->width) * s->height * 4);
    D3DRECT whole{0, 0, int32_t(s->width), int32_t(s->height)};
    if (!BackendReadRect(*s, whole, bgra.data()))
        return false;
    width = int(s->width);
    height = int(s->height);
    rgba.resize(bgra.size());
    // Alpha is passed on as stored, even for a format without alpha.
    D3D9_BgraToRgba(bgra.data(), rgba.data(), size_t(width) * height, false);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Shader-driven drawing: not available until the shader and buffer support is there.

HRESULT IDirect3DDevice9::CreateVertexShader(const void*, size_t, IDirect3DVertexShader9** shader)
{
    // Clears the result even on failure, so a caller that skips the return value finds null and
    // not a stale pointer. The other creators below do the same.
    if (shader)
        *shader = nullptr;
    return D3DERR_NOTAVAILABLE;
}

HRESULT IDirect3DDevice9::CreatePixelShader(const void*, size_t, IDirect3DPixelShader9** shader)
{
    if (shader)
        *shader = nullptr;
    return D3DERR_NOTAVAILABLE;
}

HRESULT IDirect3DDevice9::SetVertexShaderConstantF(uint32_t, const float*, uint32_t)
{
    // Nothing is stored, and the error tells the caller that no registers exist.
    return D3DERR_NOTAVAILABLE;
}

HRESULT IDirect3DDevice9::SetPixelShaderConstantF(uint32_t, const float*, uint32_t)
{
    return D3DERR_NOTAVAILABLE;
}

HRESULT IDirect3DDevice9::CreateVertexDeclaration(const D3DVERTEXELEMENT9*,
                                                  IDirect3DVertexDeclaration9** declaration)
{
    if (declaration)
        *declaration = nullptr;
    return D3DERR_NOTAVAILABLE;
}

HRESULT IDirect3DDevice9::SetVertexDeclaration(IDirect3DVertexDeclaration9*)
{
    return D3DERR_NOTAVAILABLE;
}

HRESULT IDirect3DDevice9::CreateVertexBuffer(uint32_t, uint32_t, uint32_t, D3DPOOL,
                                             IDirect3DVertexBuffer9** buffer)
{
    if (buffer)
        *buffer = nullptr;
    return D3DERR_NOTAVAILABLE;
}

HRESULT IDirect3DDevice9::CreateIndexBuffer(uint32_t, uint32_t, D3DFORMAT, D3DPOOL,
                                            IDirect3DIndexBuffer9** buffer)
{
    if (buffer)
        *buffer = nullptr;
    return D3DERR_NOTAVAILABLE;
}

HRESULT IDirect3DDevice9::SetStreamSource(uint32_t, IDirect3DVertexBuffer9*, uint32_t, uint32_t)
{
    return D3DERR_NOTAVAILABLE;
}

HRESULT IDirect3DDevice9::SetIndices(IDirect3DIndexBuffer9*)
{
    return D3DERR_NOTAVAILABLE;
}

HRESULT IDirect3DDevice9::DrawIndexedPrimitive(D3DPRIMITIVETYPE, int32_t, uint32_t, uint32_t,
                                               uint32_t, uint32_t)
{
    // Every draw is refused without looking at its arguments.
    return D3DERR_NOTAVAILABLE;
}

HRESULT IDirect3DDevice9::SetSoftwareVertexProcessing(int32_t)
{
    // Reports success, unlike the calls above, so a caller may switch the mode without handling an
    // error.
    return D3D_OK;
}
