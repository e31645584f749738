/*
 * Uses up surplus stacks of six event pet items; the refresh does nothing.
 */
#include "shop/pet_table_stub.h"

#include "shop/inventory/steam_inventory.h"

void Shop_RemoveDuplicateEventPetStacks()
{
    CSteamInventory& inventory = Shop_GetSteamInventory();
    if (!inventory.loaded || inventory.IsMerging())
        return;
    for (int32_t definition : {8006, 8012, 8024, 8030, 8018, 8036}) {
        std::vector<CInventoryItem> stacks = inventory.GetStacks(definition);
        // Consumes from the back, so the first listed stack is the one left.
        while (stacks.size() > 1) {
            inventory.ConsumeStack(stacks.back());
            stacks.pop_back();
        }
    }
}

void Shop_RefreshPets() {}
