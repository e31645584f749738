/*
 * Manages device surfaces and the sets of render-target textures that the engine draws into. Each
 * CSurface links itself into g_SurfaceList, so that Eng_ReleaseSurfaces and Eng_RestoreSurfaces
 * can reach it around a device reset; its size, format and kind flags outlive the device surface
 * and are what it is rebuilt from. The render-target entries pair a texture with its level-0
 * surface, are filled only while their texture is null, and are emptied as a pair. Making one
 * current goes through Eng_SetRenderTargetEntry, which also clears it.
 */
#include "engine/graphics/surface.h"

#include "engine/debug_log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/rect_copy.h"

SRenderTargetEntry g_ScreenRenderTarget;
SRenderTargetEntry g_WorkRenderTargets[2];
SRenderTargetEntry g_RenderTargets[2][kIndexedRenderTargets];

namespace {

// A 256 × 256 (or given) render-target texture and its level-0 surface.
void FillEntry(SRenderTargetEntry& entry, int width, int height)
{
    entry.texture = CTexture::CreateRenderTarget(width, height, true, nullptr);
    entry.surface = nullptr;
    // The texture object is expected even when creation failed, and IsLoaded tells the cases
    // apart. A failed entry keeps its texture with a null surface, and as the create functions
    // test only the texture, it is not tried again until it has been emptied.
    if (entry.texture->IsLoaded() && entry.texture->GetDeviceTexture())
        entry.texture->GetDeviceTexture()->GetSurfaceLevel(0, &entry.surface);
}

void EmptyEntry(SRenderTargetEntry& entry)
{
    if (entry.texture)
        entry.texture->Release();
    // GetSurfaceLevel handed out a reference of its own, so the surface is released separately
    // from the texture.
    if (entry.surface)
        entry.surface->Release();
    entry.texture = nullptr;
    entry.surface = nullptr;
}

} // namespace

CSurface::CSurface()
{
    // A surface has to be created with new, because the Release that drops its last reference
    // deletes it.
    Eng_InsertResourceFront(&g_SurfaceList, this);
    Eng_DebugLog("? CreateSurface / ID [0x%08X] / ", Eng_LogId(this));
}

CSurface::~CSurface()
{
    if (m_DeviceSurface)
        m_DeviceSurface->Release();
    m_DeviceSurface = nullptr;
    // Only surfaces with a kind flag were counted in the estimate. The flags survive
    // ReleaseDeviceObjects, so the size is also taken back when the device surface is already
    // gone: 640 × 480 at 2 bytes per pixel gives back 614400 bytes.
    if (m_RenderTarget || m_DepthBuffer)
        Eng_AddVideoMemory(-(Eng_FormatBytesPerPixel(m_Format) * m_Height * m_Width));
    // Keeps the global from pointing at a deleted surface.
    if (g_CurrentDepthBuffer == this)
        g_CurrentDepthBuffer = nullptr;
    Eng_DebugLog("? ReleaseSurface / ID [0x%08X] / [VRAM %.3lfMB]\n", Eng_LogId(this), Eng_VideoMemoryMegabytes());
}

CSurface* CSurface::CreateDepthBuffer(int width, int height, TextureProgressFn progress)
{
    auto* surface = new CSurface();
    surface->m_Width = width;
    surface->m_Height = height;
    surface->m_Format = D3DFMT_D16;
    // A missing device or a size of 0 or less takes the same failure path as a failed device call;
    // a negative size would otherwise become a huge unsigned one.
    HRESULT hr = g_Device && width > 0 && height > 0
                     ? g_Device->CreateDepthStencilSurface(uint32_t(width), uint32_t(height),
                                                           D3DFMT_D16, D3DMULTISAMPLE_NONE, 0, 0,
                                                           &surface->m_DeviceSurface)
                     : D3DERR_INVALIDCALL;
    if (D3D_FAILED(hr) || !surface->m_DeviceSurface) {
        surface->m_DeviceSurface = nullptr;
        Eng_DebugLog("Error Can't Create DepthBuffer\n");
        // The caller gets an object even on failure and has to ask IsValid, not test the pointer
        // for null.
        return surface;
    }
    if (progress)
        progress(0);
    Eng_AddVideoMemory(Eng_FormatBytesPerPixel(D3DFMT_D16) * height * width);
    Eng_DebugLog("[%dx%d] / [%s] / %u ByteUse / Complete! [VRAM %.3lfMB]\n", width, height,
                 Eng_FormatName(D3DFMT_D16), 52u, Eng_VideoMemoryMegabytes());
    surface->m_DepthBuffer = 1;
    surface->m_Valid = 1;
    return surface;
}

void CSurface::ReleaseDeviceObjects()
{
    // Render targets and depth buffers live in the default memory pool, which Direct3D 9 requires
    // to be released before a device reset. The estimate is left alone, since the restore makes a
    // surface of the same size.
    if ((m_RenderTarget || m_DepthBuffer) && m_DeviceSurface) {
        m_DeviceSurface->Release();
        m_DeviceSurface = nullptr;
    }
}

void CSurface::RestoreDeviceObjects()
{
    // A surface that still has its device object is skipped, because creating another would
    // overwrite the pointer and leak the first.
    if ((!m_RenderTarget && !m_DepthBuffer) || m_DeviceSurface || !g_Device)
        return;
    HRESULT hr;
    // The 1 before the output pointer makes the render target lockable, which Lock depends on.
    if (m_RenderTarget)
        hr = g_Device->CreateRenderTarget(uint32_t(m_Width), uint32_t(m_Height), m_Format,
                                          D3DMULTISAMPLE_NONE, 0, 1, &m_DeviceSurface);
    else
        hr = g_Device->CreateDepthStencilSurface(uint32_t(m_Width), uint32_t(m_Height), m_Format,
                                                 D3DMULTISAMPLE_NONE, 0, 0, &m_DeviceSurface);
    if (D3D_FAILED(hr)) {
        if (m_DeviceSurface)
            m_DeviceSurface->Release();
        m_DeviceSurface = nullptr;
        // The surface no longer counts in the estimate once it lost its kind.
        Eng_AddVideoMemory(-(Eng_FormatBytesPerPixel(m_Format) * m_Height * m_Width));
        // With both flags cleared the destructor does not subtract the same size a second time,
        // and later restores pass this surface by.
        m_RenderTarget = 0;
        m_DepthBuffer = 0;
        m_Valid = 0;
    }
}

int CSurface::GetWidth() const
{
    return m_Width;
}

int CSurface::GetHeight() const
{
    return m_Height;
}

D3DFORMAT CSurface::GetFormat() const
{
    return m_Format;
}

bool CSurface::SetAsRenderTarget()
{
    if (!m_RenderTarget || !g_Device)
        return false;
    HRESULT hr = g_Device->SetRenderTarget(0, m_DeviceSurface);
    if (D3D_FAILED(hr)) {
        Eng_DebugLog("  ERROR Can't set RenderTarget [%s]\n", Eng_ErrorText(hr));
        return false;
    }
    return true;
}

bool CSurface::SetAsDepthBuffer()
{
    if (!m_DepthBuffer)
        return false;
    // Only records the choice; no device call is made here.
    g_CurrentDepthBuffer = this;
    return true;
}

bool CSurface::Lock(void** bits, int* pitch)
{
    if (!m_Valid || !m_DeviceSurface)
        return false;
    D3DLOCKED_RECT locked{};
    // The result is kept so that Unlock reaches the device only after a lock that worked. Call
    // Unlock before locking again: LockRect fails on a locked surface, which would set m_Locked to
    // 0 and make Unlock skip the first lock. On failure the caller's bits and pitch are not
    // written.
    m_Locked = D3D_SUCCEEDED(m_DeviceSurface->LockRect(&locked, nullptr, 0)) ? 1 : 0;
    if (m_Locked) {
        if (bits)
            *bits = locked.pBits;
        if (pitch)
            *pitch = locked.Pitch;
    }
    return m_Locked != 0;
}

void CSurface::Unlock()
{
    if (m_Locked && m_DeviceSurface)
        m_DeviceSurface->UnlockRect();
    m_Locked = 0;
}

void CSurface::CopyRectToRenderTarget(int x, int y, int l, int t, int r, int b)
{
    if (!m_Valid || !g_Device)
        return;
    IDirect3DSurface9* target = nullptr;
    if (D3D_FAILED(g_Device->GetRenderTarget(0, &target)))
        return;
    D3DSURFACE_DESC desc{};
    target->GetDesc(&desc);
    // The limits are those of the destination, here the render target; the two copies into this
    // surface pass m_Width and m_Height instead. The clipped values come back through the
    // parameters themselves.
    Eng_ClipRectCopy(x, y, l, t, r, b, int(desc.Width), int(desc.Height));
    Eng_CopySurfaceRect(m_DeviceSurface, target, x, y, l, t, r, b);
    target->Release();
}

void CSurface::CopyRectFromRenderTarget(int x, int y, int l, int t, int r, int b)
{
    if (!m_Valid || !g_Device)
        return;
    IDirect3DSurface9* target = nullptr;
    if (D3D_FAILED(g_Device->GetRenderTarget(0, &target)))
        return;
    Eng_ClipRectCopy(x, y, l, t, r, b, m_Width, m_Height);
    Eng_CopySurfaceRect(target, m_DeviceSurface, x, y, l, t, r, b);
    // GetRenderTarget added a reference, which would keep the target alive if it were not given
    // back.
    target->Release();
}

void CSurface::CopyRectFromBackBuffer(int x, int y, int l, int t, int r, int b)
{
    if (!m_Valid)
        return;
    IDirect3DSurface9* back = nullptr;
    // The device is not tested here; the method relies on Eng_GetBackBuffer returning false when
    // it has no surface to give.
    if (!Eng_GetBackBuffer(&back))
        return;
    Eng_ClipRectCopy(x, y, l, t, r, b, m_Width, m_Height);
    Eng_CopySurfaceRect(back, m_DeviceSurface, x, y, l, t, r, b);
    back->Release();
}

bool CSurface::IsValid() const
{
    return m_Valid != 0;
}

void Eng_ReleaseSurfaces()
{
    // Only device surfaces are dropped, no list element is deleted, so reading the next link after
    // the call is valid.
    for (CListBase* item = g_SurfaceList.first; item; item = item->GetNext())
        static_cast<CSurface*>(item)->ReleaseDeviceObjects();
}

void Eng_RestoreSurfaces()
{
    for (CListBase* item = g_SurfaceList.first; item; item = item->GetNext())
        static_cast<CSurface*>(item)->RestoreDeviceObjects();
}

// ---------------------------------------------------------------------------------------------
// Render-target sets

void Eng_CreateScreenRenderTargets(int width, int height)
{
    // The size counts only while the entry is empty: after a call with 640 × 480, one with 1280 ×
    // 720 changes nothing until Eng_ReleaseScreenRenderTargets has run.
    if (!g_ScreenRenderTarget.texture)
        FillEntry(g_ScreenRenderTarget, width, height);
    for (SRenderTargetEntry& entry : g_WorkRenderTargets)
        if (!entry.texture)
            FillEntry(entry, 256, 256);
}

CTexture* Eng_GetScreenRenderTarget()
{
    return g_ScreenRenderTarget.texture;
}

CTexture* Eng_GetWorkRenderTarget(int i)
{
    return (i == 0 || i == 1) ? g_WorkRenderTargets[i].texture : nullptr;
}

void Eng_SetScreenRenderTarget()
{
    Eng_SetRenderTargetEntry(&g_ScreenRenderTarget);
}

void Eng_SetWorkRenderTarget(int i)
{
    if (i == 0 || i == 1)
        Eng_SetRenderTargetEntry(&g_WorkRenderTargets[i]);
}

void Eng_ReleaseScreenRenderTargets()
{
    EmptyEntry(g_ScreenRenderTarget);
    for (SRenderTargetEntry& entry : g_WorkRenderTargets)
        EmptyEntry(entry);
}

void Eng_EnsureIndexedRenderTarget(int n, bool both)
{
    if (n < 0 || n >= kIndexedRenderTargets)
        return;
    if (!g_RenderTargets[0][n].texture)
        FillEntry(g_RenderTargets[0][n], 256, 256);
    if (both && !g_RenderTargets[1][n].texture)
        FillEntry(g_RenderTargets[1][n], 256, 256);
}

CTexture* Eng_GetIndexedRenderTarget(int n, bool list1)
{
    if (n < 0 || n >= kIndexedRenderTargets)
        return nullptr;
    return g_RenderTargets[list1 ? 1 : 0][n].texture;
}

void Eng_SetIndexedRenderTarget(int n, bool list1)
{
    if (n < 0 || n >= kIndexedRenderTargets)
        return;
    SRenderTargetEntry& entry = g_RenderTargets[list1 ? 1 : 0][n];
    // Passing true fills both lists, so the wanted entry is covered whichever list was asked for;
    // with false an entry of list 1 would stay empty. It is filled in place, so the reference
    // taken above sees the new texture.
    if (!entry.texture)
        Eng_EnsureIndexedRenderTarget(n, true);
    Eng_SetRenderTargetEntry(&entry);
}

void Eng_SetRenderTargetEntry(SRenderTargetEntry* entry)
{
    if (!entry || !g_Device)
        return;
    // An entry without a surface fails at the device without effect.
    if (D3D_FAILED(g_Device->SetRenderTarget(0, entry->surface)))
        return;
    // Selecting a target wipes it to colour 0, so its earlier picture is lost each time. The
    // return above on failure matters because the clear would otherwise hit the target that is
    // still bound.
    g_Device->Clear(0, nullptr, D3DCLEAR_TARGET, 0, 0.0f, 0);
}

int Eng_ReleaseIndexedRenderTargets()
{
    for (auto& list : g_RenderTargets)
        for (SRenderTargetEntry& entry : list)
            EmptyEntry(entry);
    return 0;
}

void Eng_ReleaseRenderTargets()
{
    // Both calls leave null entries behind, so running this twice does no harm and the next create
    // call builds the targets anew.
    Eng_ReleaseIndexedRenderTargets();
    Eng_ReleaseScreenRenderTargets();
}
