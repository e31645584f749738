/*
 * Holds the fixed card textures in three global arrays and fills or empties them from one list.
 * View_ListCardTextures pairs each slot's address with its path, and loading and releasing both
 * walk it, so a texture added there is covered by both. Both also empty the per-card caches first.
 */
#include "matchview/card_textures.h"

#include "engine/graphics/texture.h"

CTexture* g_CardBackTextures[kCardSizeClasses] = {};
CTexture* g_CardSystemSheets[kCardSizeClasses] = {};
CTexture* g_CardFrameTextures[kCardFrameClasses][kCardSizeClasses] = {};

namespace {

// Indexed by frame class. Classes 7 and 19 carry the same name, so that file is loaded twice, into
// two separately owned slots.
const char* const kFrameNames[kCardFrameClasses] = {
    "",           "baseHYP",    "baseBST",    "baseBTL",    "baseTRP",   "baseEVT",
    "baseGIFT",   "baseUNTVP",  "baseHYPbst", "baseHYPbtl", "baseHYPtrp", "baseHYPevt",
    "baseHYPgft", "baseUNTZP",  "baseUNTZE",  "baseUNTGP",  "baseUNTGE", "baseUNTLP",
    "baseUNTLE",  "baseUNTVP",  "baseUNTVE",  "baseUNTNEP", "baseUNTNEE", "baseUNTWR",
};

// Unit frames first, then the plain kinds, then the hyper kinds.
const int kFrameLoadOrder[] = {7, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                               1, 2,  3,  4,  5,  6,  8,  9,  10, 11, 12};

void Release(CTexture*& slot)
{
    if (slot) {
        slot->Release();
        slot = nullptr;
    }
}

} // namespace

const char* View_GetCardSizeSuffix(int sizeClass)
{
    return sizeClass == 0 ? "64" : sizeClass == 1 ? "128" : "256";
}

std::string View_GetCardFrameName(int frameClass)
{
    if (frameClass < 0 || frameClass >= kCardFrameClasses)
        return {};
    return kFrameNames[frameClass];
}

std::vector<SCardTexturePath> View_ListCardTextures()
{
    std::vector<SCardTexturePath> list;
    for (int s = 0; s < kCardSizeClasses; ++s)
        list.push_back({&g_CardBackTextures[s], std::string("cards/back") + View_GetCardSizeSuffix(s)});
    for (int s = 0; s < kCardSizeClasses; ++s)
        list.push_back(
            {&g_CardSystemSheets[s], std::string("cards/system") + View_GetCardSizeSuffix(s)});
    for (int frameClass : kFrameLoadOrder) {
        const std::string base = std::string("cards/") + kFrameNames[frameClass];
        // Class 3 starts at size 0 and gives three paths, the other 22 listed classes give two: 3
        // + 44 = 47 frames.
        for (int s = frameClass == 3 ? 0 : 1; s < kCardSizeClasses; ++s)
            list.push_back({&g_CardFrameTextures[frameClass][s], base + View_GetCardSizeSuffix(s)});
    }
    return list;
}

void View_LoadCardFrameTextures()
{
    View_ClearCardPictureCaches();
    for (const SCardTexturePath& t : View_ListCardTextures()) {
        // The slot owns its texture, so releasing it first lets the load be repeated without a
        // leak; on the first run the slot is null and nothing happens.
        Release(*t.slot);
        *t.slot = CTexture::LoadFromArchive(STextureLoadOptions(t.path));
    }
}

void View_ReleaseCardGraphics()
{
    View_ClearCardPictureCaches();
    for (const SCardTexturePath& t : View_ListCardTextures())
        Release(*t.slot);
}
