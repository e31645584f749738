// What the confirmation shows of the item: the four preview figures dressed in the looks it
// grants, a crate's contents box, and the preview pictures and crate frames the shop loads while
// it is open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/unit_figure_poses.h"
#include "database/unit_look.h"

class CTexture;

// The figures the shop shows, held by the screens above it: 1..4 the previews, 0 the crate's
// prize.
constexpr int kShopCrateFigure = 0;
constexpr int kShopPreviewFigures = 4;

// One figure's change for a preview: cleared or not, and dressed when `unitId` is not 0 (a look
// list of the unit with the look and the partner look).
struct SShopPreviewFigure {
    bool clear = false;
    int32_t unitId = 0;
    SUnitLook look;
    SUnitLook partnerLook;
};

// What the figures the shop shows are asked to do; the start-up installs them. Unset calls do
// nothing.
struct SShopFigureCalls {
    void (*clear)(int figure) = nullptr;
    void (*dress)(int figure, int32_t unitId, const SUnitLook& look, const SUnitLook& partnerLook) = nullptr;
    // Draws the figure into (l, t)-(r, b), mirrored when l > r, in the pose (-1 each look's own).
    void (*draw)(int figure, int l, int t, int r, int b, int pose) = nullptr;
    // The cells' figures, one per item picture that shows a unit (`key`): loaded with the
    // picture's looks, drawn from the source into the destination in the pose, released with the
    // picture.
    void (*loadItemFigure)(const void* key, const std::vector<SUnitLookEntry>& looks) = nullptr;
    void (*drawItemFigure)(const void* key, const SFigureRect& source, const SFigureRect& destination,
                           int pose) = nullptr;
    void (*releaseItemFigure)(const void* key) = nullptr;
};

extern SShopFigureCalls g_ShopFigureCalls;

// The preview pictures: the six card packs' (items 11, 12, 15..18), the three discounts' (100,
// 102, 104), and the star.
constexpr int kShopPreviewPictures = 9;
extern CTexture* g_ShopPreviewTextures[kShopPreviewPictures];
extern CTexture* g_ShopStarTexture;
// The crates' opening frames: crate k's frame j at k * 38 + j, loaded on the first preview of the
// crate.
extern std::vector<CTexture*> g_ShopCrateFrames;
// The crate contents box's text, "" when no crate is previewed.
extern std::string g_ShopCrateContents;

// The changes to figures 1..4 (index 0..3) the preview of the item makes; figures the item does
// not name are left as they are.
void Shop_GetPreviewFigures(int32_t itemId, SShopPreviewFigure (&figures)[kShopPreviewFigures]);
// Dresses the figures for the item, or fills the crate contents box for a crate.
void Shop_ShowItemPreview(int32_t itemId);
// The text of crate kind k's contents: the heading, then a line per prize with its chance, or the
// mystery line for crate 2.
std::string Shop_BuildCrateContents(int32_t kind);

// Crate kind k's 38 frames (a missing picture leaves its place empty), once.
void Shop_LoadCrateFrames(int32_t kind);
void Shop_LoadPreviewGraphics();
// The item pictures, the previews, the star and the crate frames.
void Shop_ReleaseGraphics();
