// Plain device surfaces (depth buffers and render-target surfaces that are not textures) and the
// engine's sets of render-target textures that screens draw into and then draw from.
#pragma once

#include <cstdint>

#include "engine/graphics/resource_list.h"
#include "engine/graphics/texture.h"
#include "platform/d3d9/d3d9.h"

class CSurface : public CListBase {
public:
    // A new surface: every field 0, one reference, at the front of g_SurfaceList.
    CSurface();
    ~CSurface() override;

    // A 16-bit depth buffer of w × h. Never null: a failed creation returns an invalid surface.
    static CSurface* CreateDepthBuffer(int width, int height, TextureProgressFn progress = nullptr);

    virtual void ReleaseDeviceObjects();
    virtual void RestoreDeviceObjects();
    virtual int GetWidth() const;
    virtual int GetHeight() const;
    virtual D3DFORMAT GetFormat() const;
    virtual bool SetAsRenderTarget();
    // Depth buffers only: records the surface as g_CurrentDepthBuffer (the device keeps its own).
    virtual bool SetAsDepthBuffer();
    virtual bool Lock(void** bits, int* pitch);
    virtual void Unlock();
    virtual void CopyRectToRenderTarget(int x, int y, int l, int t, int r, int b);
    virtual void CopyRectFromRenderTarget(int x, int y, int l, int t, int r, int b);
    virtual void CopyRectFromBackBuffer(int x, int y, int l, int t, int r, int b);
    virtual bool IsValid() const;

    bool IsDepthBuffer() const { return m_DepthBuffer != 0; }
    IDirect3DSurface9* GetDeviceSurface() const { return m_DeviceSurface; }

private:
    int m_RenderTarget = 0;
    int m_DepthBuffer = 0;
    int m_Locked = 0;
    int m_Valid = 0;
    IDirect3DSurface9* m_DeviceSurface = nullptr;
    int m_Width = 0, m_Height = 0;
    D3DFORMAT m_Format = D3DFMT_UNKNOWN;
};

// Device loss steps for g_SurfaceList.
void Eng_ReleaseSurfaces();
void Eng_RestoreSurfaces();

// A render-target texture with its level-0 surface (kept referenced).
struct SRenderTargetEntry {
    CTexture* texture = nullptr;
    IDirect3DSurface9* surface = nullptr;
};

constexpr int kIndexedRenderTargets = 16;

extern SRenderTargetEntry g_ScreenRenderTarget;
extern SRenderTargetEntry g_WorkRenderTargets[2];
extern SRenderTargetEntry g_RenderTargets[2][kIndexedRenderTargets];

// The screen-sized target and the two 256 × 256 work targets.
void Eng_CreateScreenRenderTargets(int width, int height);
CTexture* Eng_GetScreenRenderTarget();
CTexture* Eng_GetWorkRenderTarget(int i);
// Make the entry render target 0 and clear it to colour 0.
void Eng_SetScreenRenderTarget();
void Eng_SetWorkRenderTarget(int i);
void Eng_ReleaseScreenRenderTargets();

// The two lists of sixteen 256 × 256 targets indexed by player.
void Eng_EnsureIndexedRenderTarget(int n, bool both);
CTexture* Eng_GetIndexedRenderTarget(int n, bool list1);
void Eng_SetIndexedRenderTarget(int n, bool list1);
void Eng_SetRenderTargetEntry(SRenderTargetEntry* entry);
int Eng_ReleaseIndexedRenderTargets();
void Eng_ReleaseRenderTargets();
