// Stand-in for the inventory's item drop, until the inventory wrapper offers it (docs/stubs.md): a
// drop asked from a drop list while the inventory is available gets a handle and is recorded; it
// is not answered by itself: tests call the listener with the items the drop made.
#pragma once

#include <cstdint>
#include <vector>

#include "shop/steam_inventory_stub.h"

using ItemDropListener = void (*)(int32_t result, int32_t handle, const std::vector<SInventoryItem>& items);

struct SItemDropRequest {
    int32_t handle = 0;
    int32_t dropList = 0;
    ItemDropListener listener = nullptr;
};
extern std::vector<SItemDropRequest> g_ItemDropRequests;

// The request's handle; 0 when the inventory is not available (no answer then comes).
int32_t Shop_TriggerItemDrop(CSteamInventory& inventory, int32_t dropList, ItemDropListener listener);
