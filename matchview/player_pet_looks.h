// What the match view asks of the players' pets (shop/, the front end's pet drawer, the room): a
// display slot pointed at a player's pet, whether the slot's pet floats and has graphics, the pet
// drawn on a unit model or into a portrait's rectangle, and whether the room's portrait windows
// show the pets. The start-up installs the pets' answers (Game_InstallMatchViewHooks,
// shell/startup/match_view_hooks.h); until then no slot holds a pet, none floats or has graphics,
// nothing is drawn and the room's windows show none.
#pragma once

#include <cstdint>

#include "database/unit_figure_poses.h"

class CModel;

struct SPlayerPetLookHooks {
    // Points the display slot at the pet (ids the shop does not know detach it).
    void (*attachPetGraphics)(int32_t slot, int32_t petId) = nullptr;
    bool (*isPetFloating)(int32_t slot) = nullptr;
    bool (*petSlotHasGraphics)(int32_t player) = nullptr;
    // The player's pet on a unit model in the frame of the pose.
    void (*drawPetOnModel)(int32_t player, CModel* model, int32_t pose, int32_t variant) = nullptr;
    // The slot's pet into a screen rectangle.
    void (*drawPetInRect)(const SFigureRect& destination, int32_t slot, int32_t pose, uint32_t colour,
                          int blendMode, float depth) = nullptr;
    // In the room: whether its sub-state has reached the point (900) from which the portrait
    // windows show the pets.
    bool (*roomWindowsShowPets)() = nullptr;
};
void View_SetPlayerPetLookHooks(const SPlayerPetLookHooks& hooks);

void View_AttachPetGraphics(int32_t slot, int32_t petId);
bool View_IsPetFloating(int32_t slot);
bool View_PetSlotHasGraphics(int32_t player);
void View_DrawPetOnModel(int32_t player, CModel* model, int32_t pose, int32_t variant);
void View_DrawPetInRect(const SFigureRect& destination, int32_t slot, int32_t pose, uint32_t colour,
                        int blendMode, float depth);
bool View_RoomWindowsShowPets();
