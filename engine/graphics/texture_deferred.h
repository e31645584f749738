// Pictures decoded when first drawn, and their pixels let go again while they go unused.
//
// While deferral is on, a texture loaded from an archive is made from its file's header alone: its
// sizes, format, loaded flag and every log line are those of a load that decodes. Its device
// texture is made the first time anything draws, binds, copies or locks it, from the file read
// again (a file that no longer reads, has changed its size or format, or whose pixels do not
// decode is logged then as a failed creation, and the texture becomes unloaded, as a failed load
// leaves it). Eng_ReleaseTexturePixelsUnusedSince lets the device textures of such textures go
// again; they are made anew when next used. A texture whose pixels something wrote (an upload of
// its system copy, a copy into it from a render target or the back buffer) keeps them from then
// on and forgets its file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/d3dx/d3dx_texture.h"

// The file of a texture whose pixels are made when first used.
struct STextureFile {
    std::string path; // with its extension
    int descrambleMode = 1;
    int mipLevels = 1;
    SD3DXTexturePlan plan{};
};

void Eng_SetTextureDeferral(bool on);
bool Eng_IsTextureDeferralOn();

// Pictures nobody sees (a run on the null device, without a window): a deferred texture drawn,
// bound or copied from keeps its header's sizes, format and loaded flag but makes no device
// texture and decodes nothing. Only something that writes its pixels (a lock, an upload, a copy
// into it) makes them from its file first. A picture whose pixels would not decode is therefore
// not found out, and stays loaded. Nor is a draw seen: a textured quad only counts its triangles
// (texture_draw.cpp), and the text drawing counts its glyphs' the same way.
void Eng_SetUnseenPictures(bool on);
bool Eng_ArePicturesUnseen();

// Every use of a texture is stamped with the current frame number; the main loop advances it.
void Eng_AdvanceTextureFrame();
uint32_t Eng_GetTextureFrame();

// Lets go of the pixels of every deferred texture last used before `frame` (a texture bound to a
// stage counts as used). Returns how many were let go. While no texture has been given a device
// texture since a pass found none holding its file's pixels, it does not look (a run without a
// window, whose pictures never make any).
int Eng_ReleaseTexturePixelsUnusedSince(uint32_t frame);
// For CTexture: a texture was given a device texture or a file, so one may hold file pixels.
void Eng_NoteTextureDeviceMade();

// What the deferred textures hold: the bytes of pixels made now and at most (every mip level),
// and how many times pixels were made and let go.
struct STexturePixelStats {
    size_t pixelBytes = 0;
    size_t peakPixelBytes = 0;
    int made = 0;
    int released = 0;
};
STexturePixelStats Eng_GetTexturePixelStats();

// For CTexture: the bookkeeping of the figures above.
size_t Eng_TexturePlanBytes(const SD3DXTexturePlan& plan);
void Eng_CountTexturePixels(long long pixelBytes, int made, int released);
