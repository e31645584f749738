// Stand-ins for the shop's pet ownership and pet graphics slots, until the shop and the pets are
// built (docs/stubs.md): the inventory is never loaded, so every pet but 287 counts as owned; a
// display slot only remembers which pet it was pointed at.
#pragma once

#include <cstdint>
#include <set>

#include "database/unit_figure_poses.h"

// True for -1 and pet 0, false for pet 287, otherwise true (the inventory is not loaded).
bool Shop_IsPetOwned(int32_t petId);
// Points the display slot (-2 is the local player's) at the pet; ids outside 0..286 and
// 8000..8005 detach it.
void Shop_AttachPetGraphics(int32_t slot, int32_t petId);
// The pet the slot points at, -1 when detached.
int32_t Shop_GetAttachedPet(int32_t slot);
// True when the slot's pet is one of g_FloatingPets.
bool Shop_IsPetFloating(int32_t slot);

// Whether the player's pet slot has loaded graphics (never: no pet graphics exist yet).
bool Shop_PetSlotHasGraphics(int32_t player);
// Draws the player's pet on a unit model in the frame of the pose (nothing yet).
void Shop_DrawPetOnModel(int32_t player, class CModel* model, int32_t pose, int32_t variant);

// The pets that float (none until the pet data exists; tests add some).
extern std::set<int32_t> g_FloatingPets;

// The pet's own floating flag (one of g_FloatingPets).
bool Shop_IsPetIdFloating(int32_t petId);
// Draws a pet into a screen rectangle (nothing yet: no pet graphics exist); the last request and
// their count are kept for tests.
void Shop_DrawPetPreview(int32_t petId, const SFigureRect& destination, int32_t variant, uint32_t colour,
                         int blendMode);
struct SPetPreviewRequest {
    int32_t petId = -1;
    SFigureRect destination;
    int32_t variant = 0;
};
extern SPetPreviewRequest g_LastPetPreview;
extern int g_PetPreviewCount;

// The shop cell's pet icon: recorded only, until the pet drawing is built.
struct SPetIconRequest {
    int32_t petId = -1;
    int left = 0, top = 0, right = 0, bottom = 0;
    float zoomX = 0, zoomY = 0;
};
extern SPetIconRequest g_LastPetIcon;
void Shop_DrawPetIconById(int32_t petId, int left, int top, int right, int bottom, float zoomX, float zoomY);
