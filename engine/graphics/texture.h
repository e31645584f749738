// The engine's 2-D image resource: a device texture loaded from a (scrambled) texture file in the
// archives or made empty as a render target, able to draw itself as a screen-space quad in twelve
// ways.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/render_states.h"
#include "engine/graphics/resource_list.h"
#include "platform/d3d9/d3d9.h"

// How CTexture::LoadFromArchive finds and reads a texture file.
struct STextureLoadOptions {
    std::string path;              // virtual path without extension
    int reserved0 = 0;             // not read
    std::string extension = ".dat";
    int descrambleMode = 1;        // 0 plain image, 1 scrambled with key A, 2 with key B
    bool powerOfTwoCheck = false;  // refuse sizes other than 128, 256, 512, 1024, 2048
    int mipLevels = 1;             // 1 or less: one level; 2 or more: a full chain
    int reserved1 = 0;             // not read
    bool destroyOnFailure = false; // a texture that did not load is deleted and null returned

    STextureLoadOptions() = default;
    explicit STextureLoadOptions(std::string virtualPath) : path(std::move(virtualPath)) {}
};

using TextureProgressFn = void (*)(int);

struct STextureDecodeJob;
struct STextureFile;

class CTexture : public CListBase {
public:
    // A new texture: every field 0, one reference, at the front of g_TextureList.
    CTexture();
    ~CTexture() override;

    // Loads path + extension through the archive layer. Returns the texture, loaded or not; null
    // only when it did not load and the options ask for that.
    static CTexture* LoadFromArchive(STextureLoadOptions options);
    // Loads a texture from image bytes already in memory (descrambled by the caller), with the
    // same rules as LoadFromArchive; `name` is only logged.
    static CTexture* LoadFromMemory(const void* bytes, size_t size, const std::string& name,
                                    int mipLevels = 1, bool powerOfTwoCheck = false);
    // An empty render target of w × h (A8R8G8B8 when argb, else the back-buffer format). Never
    // null: a failed creation returns a texture that reports not loaded.
    static CTexture* CreateRenderTarget(int width, int height, bool argb,
                                        TextureProgressFn progress = nullptr);

    virtual void ReleaseDeviceObjects();
    virtual void RestoreDeviceObjects();
    virtual bool CreateSystemCopy();
    // Copies a device surface into the system copy (scaled when the sizes differ) and uploads it.
    // Null on success, else an error text.
    virtual const char* CopyFromSurface(IDirect3DSurface9* surface);
    virtual int GetWidth() const;
    virtual int GetHeight() const;
    virtual int GetImageWidth() const;
    virtual int GetImageHeight() const;
    virtual float GetInvWidth() const;
    virtual float GetInvHeight() const;
    virtual D3DFORMAT GetFormat() const;
    virtual IDirect3DTexture9* GetDeviceTexture() const;
    virtual bool IsContentLost() const;
    virtual void ClearContentLost();
    // Render targets only: makes level 0 render target 0 (Eng_SetBackBufferRenderTarget goes back).
    virtual bool SetAsRenderTarget();
    virtual bool Lock(void** bits, int* pitch);
    virtual void Unlock();
    virtual void UploadSystemCopy();
    virtual void CopyRectToRenderTarget(int x, int y, int l, int t, int r, int b);
    virtual void CopyRectFromRenderTarget(int x, int y, int l, int t, int r, int b);
    virtual void CopyRectFromBackBuffer(int x, int y, int l, int t, int r, int b);
    virtual void CopyRectFromSurface(int x, int y, int l, int t, int r, int b,
                                     class CSurface* surface);

    // The twelve quad draws: (destination, depth, source, ...). Depth 65536 is z = 1. Integer
    // rectangles are left, top, right, bottom. Angles are 16-bit (65536 = a full turn); px, py are
    // the pivot as fractions of the destination (0.5, 0.5 = centre). The unnamed int is not read.
    virtual void Draw(const CRect& dest, float depth, const CRect& src, uint32_t color, int blend);
    virtual void DrawRect(int dl, int dt, int dr, int db, float depth, int sl, int st, int sr,
                          int sb, uint32_t color, int blend);
    virtual void DrawRotated(const CRect& dest, float depth, const CRect& src, int angle,
                             uint32_t color, int blend, int unused, float px, float py);
    virtual void DrawRectRotated(int dl, int dt, int dr, int db, float depth, int sl, int st,
                                 int sr, int sb, int angle, uint32_t color, int blend, int unused,
                                 float px, float py);
    virtual void DrawCorners(const CPoint& topLeft, const CPoint& topRight,
                             const CPoint& bottomRight, const CPoint& bottomLeft, float depth,
                             const CRect& src, uint32_t color, int blend);
    virtual void DrawCornersInt(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3,
                                float depth, int sl, int st, int sr, int sb, uint32_t color,
                                int blend);
    virtual void DrawExact(const CRect& dest, float depth, const CRect& src, uint32_t color,
                           int blend);
    virtual void DrawRectInclusive(int dl, int dt, int dr, int db, float depth, int sl, int st,
                                   int sr, int sb, uint32_t color, int blend);
    virtual void DrawRectMasked(int dl, int dt, int dr, int db, float depth, int sl, int st,
                                int sr, int sb, uint32_t color, int blend, CTexture* t1,
                                CTexture* t2, CTexture* t3);
    virtual void DrawRotatedExact(const CRect& dest, float depth, const CRect& src, int angle,
                                  uint32_t color, int blend, int unused, float px, float py);
    virtual void DrawRectRotatedInclusive(int dl, int dt, int dr, int db, float depth, int sl,
                                          int st, int sr, int sb, int angle, uint32_t color,
                                          int blend, int unused, float px, float py);
    virtual void DrawRectRotatedMasked(int dl, int dt, int dr, int db, float depth, int sl, int st,
                                       int sr, int sb, int angle, uint32_t color, int blend,
                                       CTexture* t1, CTexture* t2, CTexture* t3, int unused,
                                       float px, float py);

    virtual int GetByteSize() const;
    virtual bool IsLoaded() const;
    virtual bool SaveAsBitmap(const char* path);
    virtual void FillColor(uint32_t color);

    bool IsRenderTarget() const { return m_RenderTarget != 0; }
    bool IsManaged() const { return m_Managed != 0; }

    // A texture loaded while pictures are decoded ahead (engine/graphics/texture_decode_ahead.h)
    // waits for its pixels until they are sent. The draws wait for them first: true when the
    // texture can be drawn.
    bool WaitUntilDrawable();
    // Sends the decoded pixels to the device texture; a decoding that failed leaves the texture
    // unloaded and is logged as a failed load.
    void ApplyDecodedPixels(STextureDecodeJob& job);

    // A texture loaded while decoding is deferred (engine/graphics/texture_deferred.h) makes its
    // pixels from its file when first used; they may be let go and made again.
    bool HasFilePixels() const { return m_File != nullptr; }
    // The frame of the last draw, bind, copy or lock (Eng_GetTextureFrame).
    uint32_t GetLastUseFrame() const { return m_LastUse; }
    // Lets the device texture of a texture that keeps its file go; false when it had none.
    bool ReleaseFilePixels();
    // Keeps its file and holds the pixels made from it (ReleaseFilePixels would let them go).
    bool HoldsFilePixels() const { return m_File && m_DeviceTexture; }

private:
    bool CreateFromBytes(const void* bytes, size_t size, int mipLevels, bool powerOfTwoCheck);
    // As CreateFromBytes, or made from the header with the pixels decoded ahead.
    // `path` and `descrambleMode` find the file again when its pixels are made later.
    bool CreateFromFileBytes(std::vector<uint8_t>& bytes, int mipLevels, bool powerOfTwoCheck,
                             const std::string& path, int descrambleMode);
    // Takes a device texture just made and checks it (sizes, video memory); false when refused.
    bool AcceptDeviceTexture(IDirect3DTexture9* texture, bool powerOfTwoCheck);
    // The size checks and bookkeeping of a picture of w x h, with or without its device texture.
    bool AcceptPicture(int width, int height, D3DFORMAT format, bool powerOfTwoCheck);
    // As CreateFromBytes, but only the header is read: the pixels are made when first used.
    bool CreateDeferred(const std::vector<uint8_t>& bytes, int mipLevels, bool powerOfTwoCheck,
                        const std::string& path, int descrambleMode);
    // Makes the device texture of a deferred texture from its file.
    void MakeFilePixels();
    // Something writes the pixels: they stay, and the file goes.
    void KeepPixels();
    // A picture whose pixels did not decode: unloaded, as a failed load leaves it.
    void BecomeUnloaded();
    void WaitForPixels() const;
    void AddToVideoMemory();
    void LogComplete();

    int m_RenderTarget = 0;
    int m_Locked = 0;
    int m_Loaded = 0;
    IDirect3DTexture9* m_DeviceTexture = nullptr;
    IDirect3DTexture9* m_SystemCopy = nullptr;
    int m_Width = 0, m_Height = 0;
    D3DFORMAT m_Format = D3DFMT_UNKNOWN;
    int m_ImageWidth = 0, m_ImageHeight = 0;
    float m_InvImageWidth = 0.0f, m_InvImageHeight = 0.0f;
    int m_Managed = 0;
    uint8_t m_ContentLost = 0;
    int m_CountedBytes = 0;
    std::shared_ptr<STextureDecodeJob> m_Pending;
    std::unique_ptr<STextureFile> m_File;
    mutable uint32_t m_LastUse = 0;
};

// The scale of the half-texel inset of the inset draws (set to 0.5 by the default states).
extern float g_TexelInset;

// Device loss: release and restore the device textures of every texture outside the managed pool.
void Eng_ReleaseTextures();
void Eng_RestoreTextures();

// Adds n bytes to the video-memory estimate and raises the peak.
void Eng_AddVideoMemory(int n);
