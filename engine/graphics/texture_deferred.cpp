/*
 * Keeps the switches, frame counter and byte figures that deferred textures share, and runs the
 * pass that frees unused pixels. The pass walks g_TextureList and compares last-use stamps with a
 * given frame, leaving the freeing to each texture. When a pass finds nothing held, later ones
 * return at once until Eng_NoteTextureDeviceMade is called. Nothing here locks, so the calls
 * belong on one thread.
 */
#include "engine/graphics/texture_deferred.h"

#include <algorithm>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"

namespace {

bool s_Deferral = false;
bool s_Unseen = false;
// Starts above the 0 of a new texture's last-use stamp, so a texture never used counts as older
// than the first frame.
uint32_t s_Frame = 1;
// False only while no texture can hold its file's pixels (see Eng_ReleaseTexturePixelsUnusedSince).
bool s_PixelsMayBeHeld = true;
STexturePixelStats s_Stats;

bool IsBound(const CTexture* texture)
{
    for (int stage = 0; stage < kCachedStages; ++stage)
        if (g_BoundTextures[stage] == texture)
            return true;
    return false;
}

} // namespace

void Eng_SetTextureDeferral(bool on)
{
    s_Deferral = on;
}

bool Eng_IsTextureDeferralOn()
{
    return s_Deferral;
}

void Eng_SetUnseenPictures(bool on)
{
    s_Unseen = on;
}

bool Eng_ArePicturesUnseen()
{
    return s_Unseen;
}

void Eng_AdvanceTextureFrame()
{
    ++s_Frame;
}

uint32_t Eng_GetTextureFrame()
{
    return s_Frame;
}

int Eng_ReleaseTexturePixelsUnusedSince(uint32_t frame)
{
    if (!s_PixelsMayBeHeld)
        return 0;
    int released = 0;
    bool held = false;
    for (CListBase* item = g_TextureList.first; item; item = item->GetNext()) {
        auto* texture = static_cast<CTexture*>(item);
        if (!texture->HasFilePixels())
            continue;
        // With frame 10, a stamp of 10 stays and 9 goes unless bound. Only textures kept here can
        // still hold pixels, so they alone decide the flag.
        if (texture->GetLastUseFrame() >= frame || IsBound(texture)) {
            held = held || texture->HoldsFilePixels();
            continue;
        }
        if (texture->ReleaseFilePixels())
            ++released;
    }
    s_PixelsMayBeHeld = held;
    return released;
}

void Eng_NoteTextureDeviceMade()
{
    s_PixelsMayBeHeld = true;
}

STexturePixelStats Eng_GetTexturePixelStats()
{
    return s_Stats;
}

size_t Eng_TexturePlanBytes(const SD3DXTexturePlan& plan)
{
    const size_t bpp = size_t(std::max(0, Eng_FormatBytesPerPixel(plan.format)));
    uint32_t w = std::max(1u, plan.width), h = std::max(1u, plan.height);
    size_t bytes = size_t(w) * h * bpp;
    // Mip levels 0: the whole chain down to 1 x 1.
    for (uint32_t level = 1; plan.mipLevels == 0 ? (w > 1 || h > 1) : level < plan.mipLevels;
         ++level) {
        // The shorter side stays at 1 while the longer halves: 4 x 2 at 4 bytes a pixel gives 32 +
        // 8 + 4 = 44.
        w = std::max(1u, w / 2);
        h = std::max(1u, h / 2);
        bytes += size_t(w) * h * bpp;
    }
    return bytes;
}

void Eng_CountTexturePixels(long long pixelBytes, int made, int released)
{
    // Added as signed and floored at 0, because a negative total would wrap to a huge size_t and
    // spoil the peak.
    s_Stats.pixelBytes = size_t(std::max(0LL, (long long)s_Stats.pixelBytes + pixelBytes));
    s_Stats.peakPixelBytes = std::max(s_Stats.peakPixelBytes, s_Stats.pixelBytes);
    s_Stats.made += made;
    s_Stats.released += released;
}
