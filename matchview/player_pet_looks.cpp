/*
 * Passes the match view's pet calls on to the function pointers in s_Pets. Each call tests its own
 * pointer, so a partly filled table works: drawing and attaching do nothing, and questions answer
 * false.
 */
#include "matchview/player_pet_looks.h"

namespace {

SPlayerPetLookHooks s_Pets;

} // namespace

void View_SetPlayerPetLookHooks(const SPlayerPetLookHooks& hooks)
{
    // The whole table is replaced, so a pointer left null switches its call off even if it was set
    // before.
    s_Pets = hooks;
}

void View_AttachPetGraphics(int32_t slot, int32_t petId)
{
    if (s_Pets.attachPetGraphics)
        s_Pets.attachPetGraphics(slot, petId);
}

bool View_IsPetFloating(int32_t slot)
{
    return s_Pets.isPetFloating && s_Pets.isPetFloating(slot);
}

bool View_PetSlotHasGraphics(int32_t player)
{
    return s_Pets.petSlotHasGraphics && s_Pets.petSlotHasGraphics(player);
}

void View_DrawPetOnModel(int32_t player, CModel* model, int32_t pose, int32_t variant)
{
    if (s_Pets.drawPetOnModel)
        s_Pets.drawPetOnModel(player, model, pose, variant);
}

void View_DrawPetInRect(const SFigureRect& destination, int32_t slot, int32_t pose, uint32_t colour,
                        int blendMode, float depth)
{
    if (s_Pets.drawPetInRect)
        s_Pets.drawPetInRect(destination, slot, pose, colour, blendMode, depth);
}

bool View_RoomWindowsShowPets()
{
    return s_Pets.roomWindowsShowPets && s_Pets.roomWindowsShowPets();
}
