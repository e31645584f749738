/*
 * Records each accepted drop under a new handle for a later answer; an unavailable inventory
 * yields 0 and records nothing.
 */
#include "shop/item_drop_stub.h"

std::vector<SItemDropRequest> g_ItemDropRequests;

int32_t Shop_TriggerItemDrop(CSteamInventory& inventory, int32_t dropList, ItemDropListener listener)
{
    static int32_t s_NextHandle = 0;
    if (!inventory.CheckAvailable())
        return 0;
    if (++s_NextHandle <= 0)
        s_NextHandle = 1;
    g_ItemDropRequests.push_back({s_NextHandle, dropList, listener});
    return s_NextHandle;
}
