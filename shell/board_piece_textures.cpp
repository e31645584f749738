/*
 * Loads, lists and releases the pictures and planes of the board and its pieces, all kept in
 * global slots. Each loader first fetches a texture and then builds the plane from it, so the
 * order within a pair matters. The list functions name the same pictures in the same order as the
 * loaders and have to change together with them. Releasing is split more finely than loading: one
 * loader's slots may be spread over two release functions, and both are needed to free everything
 * it made.
 */
#include "shell/board_piece_textures.h"

#include <cstdio>

#include "engine/graphics/model.h"
#include "engine/graphics/texture.h"
#include "shell/texture_registry.h"

CTexture* g_FieldSnowBackdrop = nullptr;
CModel* g_FieldSnowBackdropModel = nullptr;
CTexture* g_WhiteMaskBackdrop = nullptr;
CModel* g_WhiteMaskBackdropModel = nullptr;
CTexture* g_AuroraBackdrop = nullptr;
CModel* g_AuroraBackdropModel = nullptr;

CTexture* g_PanelTextures[kPanelTextureSlots] = {};
CModel* g_PanelModels[kPanelTextureSlots] = {};

CTexture* g_HomeMarkTextures[kHomeMarkSlots] = {};
CModel* g_HomeMarkModels[kHomeMarkSlots] = {};
CTexture* g_HomeMarkShadow = nullptr;
CModel* g_HomeMarkShadowModel = nullptr;

CTexture* g_NolletEmblem = nullptr;
CModel* g_NolletEmblemModel = nullptr;
CTexture* g_NolletEmblemBase = nullptr;
CModel* g_NolletEmblemBaseModel = nullptr;

CTexture* g_DiceTextures[kDiceSkinCount] = {};
CTexture* g_NoticePictures[kHomeMarkIds] = {};

CTexture* g_NoSelectMark = nullptr;
CTexture* g_CenterCard = nullptr;
CModel* g_CenterCardModel = nullptr;
CTexture* g_BoardArrow = nullptr;
CModel* g_BoardArrowModel = nullptr;
CModel* g_CardPlanes[3] = {};
CModel* g_SmallCardModel = nullptr;
CTexture* g_CardSwitch = nullptr;
CTexture* g_SpyCardPicture = nullptr;
CModel* g_SpyCardModel = nullptr;
CTexture* g_HyperCardBack = nullptr;

CTexture* g_PlayerRings[6] = {};
CModel* g_PlayerRingModels[5] = {};

// In load order: the check panels, the battle panels (with the level-2 battle panel), the draw,
// bonus, drop and warp panels and their level-2 forms, base, mask, the four arrows and the rest.
const SPanelTextureEntry g_PanelTextureEntries[kPanelTextureCount] = {
    {4, "field/mass_common0", 64.0f},     {8, "field/mass_check0", 64.0f},
    {9, "field/mass_check1", 64.0f},      {10, "field/mass_check2", 64.0f},
    {11, "field/mass_check3", 64.0f},     {12, "field/mass_encount0", 64.0f},
    {13, "field/mass_encount1", 64.0f},   {80, "field/mass_encountL2", 64.0f},
    {16, "field/mass_draw0", 64.0f},      {20, "field/mass_bonus0", 64.0f},
    {24, "field/mass_drop0", 64.0f},      {28, "field/mass_warp0", 64.0f},
    {32, "field/mass_drawL2", 64.0f},     {36, "field/mass_bonusL2", 64.0f},
    {40, "field/mass_dropL2", 64.0f},     {44, "field/mass_base0", 76.0f},
    {64, "field/mass_mask", 64.0f},       {68, "field/arrow_left", 74.0f},
    {69, "field/arrow_up", 74.0f},        {70, "field/arrow_right", 74.0f},
    {71, "field/arrow_down", 74.0f},      {84, "field/mass_move0", 64.0f},
    {88, "field/mass_moveL2", 64.0f},     {92, "field/mass_warpmove0", 64.0f},
    {96, "field/mass_warpmoveL2", 64.0f}, {100, "field/mass_snow0", 64.0f},
    {104, "field/mass_ice0", 64.0f},      {108, "field/mass_heal", 64.0f},
    {112, "field/mass_healL2", 64.0f},    {116, "field/mass_minigame", 64.0f},
    {120, "field/mass_aoe", 64.0f},       {124, "field/mass_boss", 64.0f},
};

namespace {

// One backdrop: the addresses of its two global slots and what is needed to fill them. Holding
// addresses lets one table drive loading, listing and releasing.
struct SBackdrop {
    CTexture** texture;
    CModel** model;
    const char* path;
    float textureScale;
};
const SBackdrop kBackdrops[3] = {
    {&g_FieldSnowBackdrop, &g_FieldSnowBackdropModel, "officialfieldtextures/snow", 20.0f},
    {&g_WhiteMaskBackdrop, &g_WhiteMaskBackdropModel, "system/whitemask", 28.0f / 3.0f},
    {&g_AuroraBackdrop, &g_AuroraBackdropModel, "officialfieldtextures/aurora", 1.0f},
};

// Indexed by skin id minus 4, so the order is part of the id scheme: moving a name gives another
// skin's picture to an id. Id 26 is entry 22, "sakura".
const char* const kDiceSkinNames[30] = {
    "custard",     "earth",      "rocket",       "wallet",        "vorn",
    "blue",        "green",      "yellow",       "gold",          "greenMarble",
    "purpleMarble", "vornMarble", "wood",        "choco",         "heart",
    "water",       "pumpkin",    "wrenna",       "bell",          "gingerbread",
    "vday2018_1",  "vday2018_2", "sakura",       "pencil",        "cipher",
    "beachball",   "sun",        "sandcastle",   "snow",          "ice",
};

// The single pictures of the pieces that have a path, in load order.
const char* const kNoSelectPath = "system/noselect";
const char* const kCenterCardPath = "system/center_card";
const char* const kBoardArrowPath = "system/arrow";
const char* const kCardSwitchPath = "system/card_switch";
const char* const kSpyCardPath = "cards/evilspyexec128";
const char* const kHyperCardBackPath = "cards/back_hyper";
const char* const kEmblemPath = "system/nollet";
const char* const kEmblemBasePath = "system/nollet_base";
const char* const kHomeMarkShadowPath = "field/homemark_shadow";

// A square plane with flat lighting, the form shared by the panels and most pieces. The texture
// must be loaded before the call.
CModel* Plane(CTexture* texture, float size, ERegistryPlaneKind kind = REGISTRY_PLANE)
{
    return Game_BuildTexturePlane(texture, size, size, kRegistryLightingFlat, kind);
}

} // namespace

// The id is padded to two digits and the variant is not: id 7, variant 2 gives
// "field/homemark_07_2". The picture files have to follow this pattern.
std::string Game_GetHomeMarkPath(int id, int variant)
{
    char path[40];
    std::snprintf(path, sizeof path, "field/homemark_%02d_%d", id, variant);
    return path;
}

std::string Game_GetNoticePicturePath(int index)
{
    char path[40];
    std::snprintf(path, sizeof path, "system/homemark_notice_%02d", index);
    return path;
}

// The bounds check lets callers pass an index that may be out of range; they must expect null for
// it, and also before the pictures are loaded.
CTexture* Game_GetNoticePicture(int index)
{
    return index >= 0 && index < kHomeMarkIds ? g_NoticePictures[index] : nullptr;
}

// Ids fall into runs, each with its own file name pattern, and an id outside them gives an empty
// path. Id 2 gives "system/dice_02", id 35 "system/dice_coop_01" and id 43
// "system/dice_coop_boss01".
std::string Game_GetDiceSkinPath(int id)
{
    if (id >= 0 && id <= 3)
        return "system/dice_0" + std::to_string(id);
    if (id >= 4 && id <= 33)
        return std::string("system/dice_") + kDiceSkinNames[id - 4];
    if (id >= 34 && id <= 37)
        return "system/dice_coop_0" + std::to_string(id - 34);
    // The leading 1 belongs to the name, not to the computed digit: id 38 gives "dice_coop_10" and
    // id 41 "dice_coop_13".
    if (id >= 38 && id <= 41)
        return "system/dice_coop_1" + std::to_string(id - 38);
    if (id >= 42 && id <= 44)
        return "system/dice_coop_boss0" + std::to_string(id - 42);
    // Ids 46 to 48 carry on the three coop series above by one picture each. Their ids are not
    // adjacent to those runs, so they cannot be computed from them and are spelled out.
    switch (id) {
    case 45:
        return "system/dice_pearl";
    case 46:
        return "system/dice_coop_04";
    case 47:
        return "system/dice_coop_14";
    case 48:
        return "system/dice_coop_boss03";
    default:
        return {};
    }
}

// The file numbers start at 1 while the index starts at 0: index 0 gives "playerring1" and index 3
// "playerring4". The enemy ring and the mask follow at 4 and 5, and other indexes give an empty
// path.
std::string Game_GetPlayerRingPath(int index)
{
    if (index >= 0 && index <= 3)
        return "system/playerring" + std::to_string(index + 1);
    if (index == 4)
        return "system/enemyring";
    if (index == 5)
        return "system/playerringmask";
    return {};
}

// The backdrops are the planes here built with lit shading and a texture scale of their own; each
// is 3584 units on a side.
void Game_LoadFieldBackdrops()
{
    for (const SBackdrop& b : kBackdrops) {
        *b.texture = Game_LoadRegistryTexture(b.path);
        *b.model = Game_BuildTexturePlane(*b.texture, 3584.0f, 3584.0f, kRegistryLightingLit,
                                          REGISTRY_PLANE, 28, 28, b.textureScale);
    }
}

// Fills the panel slots from the table and the home mark slots from their ids. The panel slots are
// overwritten without being released, so anything loaded before must first go through
// Game_ReleasePanelTextures, and the home marks through Game_ReleaseHomeMarks.
void Game_LoadPanelAndHomeMarkTextures()
{
    // Slots without a table entry must be null, because the plane loop below uses null to tell
    // which ones to skip.
    for (int i = 0; i < kPanelTextureSlots; ++i) {
        g_PanelTextures[i] = nullptr;
        g_PanelModels[i] = nullptr;
    }
    for (const SPanelTextureEntry& e : g_PanelTextureEntries)
        g_PanelTextures[e.index] = Game_LoadRegistryTexture(e.path);
    // The planes in ascending index order; the table's order differs only in the level-2 battle
    // panel, which is loaded with the battle panels.
    for (int i = 0; i < kPanelTextureSlots; ++i) {
        // Covers both indexes the table does not use and pictures that gave no texture; neither
        // gets a plane.
        if (!g_PanelTextures[i])
            continue;
        // The table is not indexed by slot, so the entry is searched for its plane size: slot 44
        // finds 76 and slots 68 to 71 find 74, against 64 for the others.
        for (const SPanelTextureEntry& e : g_PanelTextureEntries)
            if (e.index == i)
                g_PanelModels[i] = Plane(g_PanelTextures[i], e.planeSize);
    }

    for (int id = 0; id < kHomeMarkIds; ++id)
        for (int v = 0; v < kHomeMarkVariants; ++v) {
            // The variants of one id lie side by side, so whoever reads these arrays must use the
            // same formula, id * kHomeMarkVariants + variant.
            const int n = id * kHomeMarkVariants + v;
            g_HomeMarkTextures[n] = Game_LoadRegistryTexture(Game_GetHomeMarkPath(id, v));
            g_HomeMarkModels[n] = Plane(g_HomeMarkTextures[n], 94.0f, REGISTRY_PLANE_VERTEX_0);
        }
    // One shadow of the same size and plane kind as the marks serves them all.
    g_HomeMarkShadow = Game_LoadRegistryTexture(kHomeMarkShadowPath);
    g_HomeMarkShadowModel = Plane(g_HomeMarkShadow, 94.0f, REGISTRY_PLANE_VERTEX_0);
}

// Loads what Game_ReleaseBoardPieces and Game_ReleaseCardPieces release between them; a picture
// added here needs a line in one of those and in Game_ListPiecePictures.
void Game_LoadPieceTextures()
{
    g_NolletEmblem = Game_LoadRegistryTexture(kEmblemPath);
    g_NolletEmblemModel = Plane(g_NolletEmblem, 128.0f);
    g_NolletEmblemBase = Game_LoadRegistryTexture(kEmblemBasePath);
    g_NolletEmblemBaseModel = Plane(g_NolletEmblemBase, 152.0f);

    // The slot number is the skin id, so kDiceSkinCount and the ids known to Game_GetDiceSkinPath
    // have to grow together.
    for (int id = 0; id < kDiceSkinCount; ++id)
        g_DiceTextures[id] = Game_LoadRegistryTexture(Game_GetDiceSkinPath(id));
    for (int i = 0; i < kHomeMarkIds; ++i)
        g_NoticePictures[i] = Game_LoadRegistryTexture(Game_GetNoticePicturePath(i));

    g_NoSelectMark = Game_LoadRegistryTexture(kNoSelectPath);
    g_CenterCard = Game_LoadRegistryTexture(kCenterCardPath);
    g_CenterCardModel = Plane(g_CenterCard, 64.0f);
    g_BoardArrow = Game_LoadRegistryTexture(kBoardArrowPath);
    g_BoardArrowModel = Plane(g_BoardArrow, 64.0f);
    // The three card planes are built from the centre card's texture, which therefore has to be
    // loaded above. They are narrower than high, 51.2 by 64, so the square helper does not fit.
    // The loop takes references in order to write into the array itself.
    for (CModel*& plane : g_CardPlanes)
        plane = Game_BuildTexturePlane(g_CenterCard, 51.2f, 64.0f, kRegistryLightingFlat,
                                       REGISTRY_PLANE);
    // Also made from the centre card's texture, so there is no picture of its own to load or list.
    g_SmallCardModel = Plane(g_CenterCard, 24.0f, REGISTRY_PLANE_VERTEX_0);
    g_CardSwitch = Game_LoadRegistryTexture(kCardSwitchPath);
    g_SpyCardPicture = Game_LoadRegistryTexture(kSpyCardPath);
    g_SpyCardModel = Plane(g_SpyCardPicture, 64.0f, REGISTRY_PLANE_VERTEX_0);
    g_HyperCardBack = Game_LoadRegistryTexture(kHyperCardBackPath);

    // Five rings have a plane, but there are six pictures. The mask at index 5 is loaded after the
    // loop because g_PlayerRingModels has no slot for it.
    for (int i = 0; i < 5; ++i) {
        g_PlayerRings[i] = Game_LoadRegistryTexture(Game_GetPlayerRingPath(i));
        g_PlayerRingModels[i] = Plane(g_PlayerRings[i], 64.0f);
    }
    g_PlayerRings[5] = Game_LoadRegistryTexture(Game_GetPlayerRingPath(5));
}

// Appends the names that Game_LoadFieldBackdrops and Game_LoadPanelAndHomeMarkTextures load, in
// that order. What `out` already holds is kept, so several lists can be gathered in one vector.
void Game_ListBoardStagePictures(std::vector<std::string>& out)
{
    for (const SBackdrop& b : kBackdrops)
        out.push_back(b.path);
    for (const SPanelTextureEntry& e : g_PanelTextureEntries)
        out.push_back(e.path);
    for (int id = 0; id < kHomeMarkIds; ++id)
        for (int v = 0; v < kHomeMarkVariants; ++v)
            out.push_back(Game_GetHomeMarkPath(id, v));
    out.push_back(kHomeMarkShadowPath);
}

// Appends the names that Game_LoadPieceTextures loads. Planes add nothing, since they reuse a
// texture already named.
void Game_ListPiecePictures(std::vector<std::string>& out)
{
    out.push_back(kEmblemPath);
    out.push_back(kEmblemBasePath);
    for (int id = 0; id < kDiceSkinCount; ++id)
        out.push_back(Game_GetDiceSkinPath(id));
    for (int i = 0; i < kHomeMarkIds; ++i)
        out.push_back(Game_GetNoticePicturePath(i));
    for (const char* p : {kNoSelectPath, kCenterCardPath, kBoardArrowPath, kCardSwitchPath,
                          kSpyCardPath, kHyperCardBackPath})
        out.push_back(p);
    // Runs to 6 rather than 5 to include the mask, which has a picture but no plane.
    for (int i = 0; i < 6; ++i)
        out.push_back(Game_GetPlayerRingPath(i));
}

// Goes through the addresses in the table, so a backdrop added there is released without a change
// here.
void Game_ReleaseFieldBackdrops()
{
    for (const SBackdrop& b : kBackdrops) {
        Game_ReleaseRegistrySlot(*b.texture);
        Game_ReleaseRegistrySlot(*b.model);
    }
}

// Frees the home mark half of Game_LoadPanelAndHomeMarkTextures, with the shared shadow; the
// panels stay loaded.
void Game_ReleaseHomeMarks()
{
    for (int n = 0; n < kHomeMarkSlots; ++n) {
        Game_ReleaseRegistrySlot(g_HomeMarkTextures[n]);
        Game_ReleaseRegistrySlot(g_HomeMarkModels[n]);
    }
    Game_ReleaseRegistrySlot(g_HomeMarkShadow);
    Game_ReleaseRegistrySlot(g_HomeMarkShadowModel);
}

// Frees the panel half of the same loader. It visits every slot, including those the table never
// fills, so the release call must accept empty slots.
void Game_ReleasePanelTextures()
{
    for (int i = 0; i < kPanelTextureSlots; ++i) {
        Game_ReleaseRegistrySlot(g_PanelTextures[i]);
        Game_ReleaseRegistrySlot(g_PanelModels[i]);
    }
}

// Leaves the card planes, the small card, the spy card, the card switch and the hyper card back to
// Game_ReleaseCardPieces.
void Game_ReleaseBoardPieces()
{
    Game_ReleaseRegistrySlot(g_NolletEmblem);
    Game_ReleaseRegistrySlot(g_NolletEmblemModel);
    Game_ReleaseRegistrySlot(g_NolletEmblemBase);
    Game_ReleaseRegistrySlot(g_NolletEmblemBaseModel);
    Game_ReleaseRegistrySlots(g_DiceTextures);
    Game_ReleaseRegistrySlots(g_NoticePictures);
    Game_ReleaseRegistrySlot(g_NoSelectMark);
    Game_ReleaseRegistrySlot(g_CenterCard);
    Game_ReleaseRegistrySlot(g_CenterCardModel);
    Game_ReleaseRegistrySlot(g_BoardArrow);
    Game_ReleaseRegistrySlot(g_BoardArrowModel);
    for (int i = 0; i < 5; ++i) {
        Game_ReleaseRegistrySlot(g_PlayerRings[i]);
        Game_ReleaseRegistrySlot(g_PlayerRingModels[i]);
    }
    // The mask is released alone, matching its separate load.
    Game_ReleaseRegistrySlot(g_PlayerRings[5]);
}

// The card planes and the small card have no texture slot of their own here: they were built from
// g_CenterCard, which Game_ReleaseBoardPieces releases.
void Game_ReleaseCardPieces()
{
    Game_ReleaseRegistrySlots(g_CardPlanes);
    Game_ReleaseRegistrySlot(g_SmallCardModel);
    Game_ReleaseRegistrySlot(g_SpyCardPicture);
    Game_ReleaseRegistrySlot(g_SpyCardModel);
    Game_ReleaseRegistrySlot(g_HyperCardBack);
    Game_ReleaseRegistrySlot(g_CardSwitch);
}
