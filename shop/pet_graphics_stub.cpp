/*
 * Keeps the pet display slots as a map from slot to pet id and, in place of drawing, records
 * preview and icon requests in globals. Attaching writes the map; the floating query reads it back
 * through Shop_GetAttachedPet and then looks the pet up in g_FloatingPets. Each request overwrites
 * the one before it.
 */
#include "shop/pet_graphics_stub.h"

#include <map>

std::set<int32_t> g_FloatingPets;
SPetPreviewRequest g_LastPetPreview;
int g_PetPreviewCount = 0;

namespace {

std::map<int32_t, int32_t>& AttachedPets()
{
    static std::map<int32_t, int32_t> slots;
    return slots;
}

} // namespace

bool Shop_IsPetOwned(int32_t petId)
{
    if (petId == -1 || petId == 0)
        return true;
    return petId != 287;
}

void Shop_AttachPetGraphics(int32_t slot, int32_t petId)
{
    const bool known = (petId >= 0 && petId <= 286) || (petId >= 8000 && petId <= 8005);
    // Detaching stores -1 and keeps the entry, so a detached slot and one never used both read
    // back as -1.
    AttachedPets()[slot] = known ? petId : -1;
}

int32_t Shop_GetAttachedPet(int32_t slot)
{
    auto it = AttachedPets().find(slot);
    return it == AttachedPets().end() ? -1 : it->second;
}

bool Shop_IsPetFloating(int32_t slot)
{
    const int32_t pet = Shop_GetAttachedPet(slot);
    // The -1 test keeps an empty slot from floating even if the set holds -1.
    return pet != -1 && g_FloatingPets.count(pet) != 0;
}

bool Shop_PetSlotHasGraphics(int32_t)
{
    return false;
}

void Shop_DrawPetOnModel(int32_t, CModel*, int32_t, int32_t) {}

bool Shop_IsPetIdFloating(int32_t petId)
{
    return g_FloatingPets.count(petId) != 0;
}

void Shop_DrawPetPreview(int32_t petId, const SFigureRect& destination, int32_t variant, uint32_t, int)
{
    g_LastPetPreview = {petId, destination, variant};
    ++g_PetPreviewCount;
}

SPetIconRequest g_LastPetIcon;

void Shop_DrawPetIconById(int32_t petId, int left, int top, int right, int bottom, float zoomX, float zoomY)
{
    g_LastPetIcon = {petId, left, top, right, bottom, zoomX, zoomY};
}
