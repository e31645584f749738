/*
 * Passes the match's two pet requests on to installed callbacks. The set is copied, so the
 * caller's struct need not outlive the call.
 */
#include "match/pet_inventory_calls.h"

namespace {

SPetInventoryCalls g_PetInventoryCalls;

} // namespace

void Match_SetPetInventoryCalls(const SPetInventoryCalls& calls)
{
    g_PetInventoryCalls = calls;
}

void Match_ReleasePetGraphics(int keep)
{
    if (g_PetInventoryCalls.releasePetGraphics)
        g_PetInventoryCalls.releasePetGraphics(keep);
}

void Match_RefreshPetInventory()
{
    if (g_PetInventoryCalls.refreshInventory)
        g_PetInventoryCalls.refreshInventory();
}
