// Pets drawn from stacked, tinted layers: each kind's pictures per pose (white base shapes, shades
// and a line drawing, 256 x 256, loaded on first use), each pet id's layer recipe (which picture in
// which colour, multiplied or not), the display slots through which the screens and the match draw
// pets, the draws and the release of the pictures.
#pragma once

#include <cstdint>
#include <vector>

#include "database/unit_figure_poses.h"

class CTexture;
class CModel;

constexpr int kPetPoses = 6;
// The display slots: the local player's pet in the menus, the pet panel's preview, the draws by id.
constexpr int32_t kPetSlotLocal = -2;
constexpr int32_t kPetSlotPanel = -1;
constexpr int32_t kPetSlotScratch = -999;

struct SPetTextureSet {
    bool loaded = false;
    // A picture that failed to load stays as a null entry, so the recipes' indices hold.
    std::vector<CTexture*> lines, bases, shades;
};

struct SPetLayer {
    bool multiply = false;
    CTexture* texture = nullptr;
    uint32_t colour = 0xFFFFFFFFu;
    std::vector<CTexture*> frames; // an animated layer shows one of these instead of its texture
};

struct SPetRecord {
    int32_t petId = -1;
    int32_t kind = -1;
    int32_t rarity = 0;
    bool floating = false;
    int32_t iconX = 0, iconY = 0, iconWidth = 0, iconHeight = 0;
    float offsetX = 0.0f, offsetY = 0.0f;
    std::vector<SPetLayer> layers[kPetPoses];

    void Init(int32_t id);
    // Loads the kind's pictures of the pose when needed and builds the pose's layers once.
    void EnsurePose(int32_t pose, bool clearFirst);
    void BuildLayers(int32_t pose);
    void ClearLayers();
};

// The picture a layer shows at a step: its texture, or for an animated layer frame step modulo
// the frame count.
CTexture* Shop_GetPetLayerFrame(const SPetLayer& layer, int32_t step);

// The record of a pet id, made on first use (an id outside the table gets one without a kind).
SPetRecord& Shop_GetPetRecord(int32_t petId);
// The kind's picture set of a pose (made empty on first look-up); null outside 0..5.
SPetTextureSet* Shop_GetPetTextureSet(int32_t kind, int32_t pose);
void Shop_LoadPetPose(int32_t kind, int32_t pose);

// One layer of a pet's recipe: which picture (b, s or l with its index), colour and multiply; an
// animated layer steps through the line pictures `index` .. `index + frames - 1`.
struct SPetLayerRecipe {
    char group = 'b';
    int32_t index = 0;
    uint32_t colour = 0xFFFFFFFFu;
    bool multiply = false;
    int32_t frames = 0;
};
std::vector<SPetLayerRecipe> Shop_GetPetLayerRecipe(int32_t petId, int32_t pose);

// Display slots. Ids outside 0..286 and 8000..8005 detach the slot.
void Shop_AttachPetGraphics(int32_t slot, int32_t petId);
int32_t Shop_GetPetInSlot(int32_t slot);
bool Shop_HasPetInSlot(int32_t slot);
bool Shop_IsPetFloating(int32_t slot);

// The draws (pose taken modulo 6; nothing without a record in the slot or without the pet shader).
void Shop_DrawPetLayers(int32_t slot, float sourceX, float sourceY, float sourceWidth, float sourceHeight,
                        float left, float top, float right, float bottom, int32_t pose, uint32_t colour,
                        int blendMode);
// Into a rectangle from the kind's 256 x 256 window shifted by its picture offset; nothing for
// colour 0.
void Shop_DrawPetInRect(const SFigureRect& destination, int32_t slot, int32_t pose, uint32_t colour,
                        int blendMode, float depth = 0.0f);
void Shop_DrawPetByIdInRect(int32_t petId, const SFigureRect& destination, int32_t pose, uint32_t colour,
                            int blendMode);
// The part of the pictures around the kind's icon area, zoomed.
void Shop_DrawPetIcon(int32_t slot, int left, int top, int right, int bottom, int32_t pose, float zoomX,
                      float zoomY, uint32_t colour, int blendMode);
void Shop_DrawPetIconById(int32_t petId, int left, int top, int right, int bottom, float zoomX, float zoomY);
// The base layers only (no multiply), first frames, centred on (x, y), the pictures' middle quarter.
void Shop_DrawPetSprite(int32_t slot, int32_t pose, float x, float y, float z, float width, float height,
                        float depth, float rotation, uint32_t colour);
// For the match's board: every layer on the billboard model the caller has placed.
void Shop_DrawPetInBatch(int32_t slot, CModel* model, int32_t pose, uint32_t colour);
// The match's calls: whether the player's slot holds a pet, and its draw on the player's model.
bool Shop_PetSlotHasGraphics(int32_t player);
void Shop_DrawPetOnModel(int32_t player, CModel* model, int32_t pose, int32_t variant);

// Detaches every slot and frees the layers and pictures of every pet but the saved one (all of
// them when `all` is set).
void Shop_ReleasePetGraphics(int all);

// What the last rectangle draw was asked, and how many were asked (for the screens' tests).
struct SPetDrawRequest {
    SFigureRect destination;
    int32_t slot = 0;
    int32_t pose = 0;
    uint32_t colour = 0;
    int blendMode = 0;
    float depth = 0.0f;
};
extern SPetDrawRequest g_LastPetDraw;
extern int g_PetDrawCount;
