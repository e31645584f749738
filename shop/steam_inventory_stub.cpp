/*
 * Keeps a single in-memory inventory, handed out by Shop_GetSteamInventory; consume and promo
 * requests are appended to its vectors and leave the owned list as it was. Item counts and
 * exchanges bypass those vectors and go to the object from Net_GetSteamItemInventory, which is
 * asked for on each call because it can be null.
 */
#include "shop/steam_inventory_stub.h"

#include "online/steam/steam_services.h"

bool CSteamInventory::CheckAvailable()
{
    return Net_IsSteamRunning();
}

void CSteamInventory::RefreshItems(void (*)())
{
    ++housekeepingCalls;
}

void CSteamInventory::ConsolidateItemStacks()
{
    ++housekeepingCalls;
}

void CSteamInventory::ConsolidatePartyItemStacks()
{
    ++housekeepingCalls;
}

void CSteamInventory::ConsolidateCurrencyStacks()
{
    ++housekeepingCalls;
}

void CSteamInventory::AddPromoItem(int32_t definition, InventoryPromoListener listener)
{
    promoRequests.push_back(definition);
    if (listener)
        lastListener = listener;
}

std::vector<SInventoryItem> CSteamInventory::GetOwnedInstances(int32_t definition) const
{
    std::vector<SInventoryItem> out;
    for (const SInventoryItem& item : owned)
        if (item.definition == definition)
            out.push_back(item);
    return out;
}

void CSteamInventory::RequestConsume(int32_t definition, int32_t quantity, uint64_t instanceId)
{
    consumeRequests.push_back({definition, quantity, instanceId});
}

CSteamInventory& Shop_GetSteamInventory()
{
    static CSteamInventory inventory;
    return inventory;
}

void Shop_ConsumeDuplicateItems()
{
    CSteamInventory& inventory = Shop_GetSteamInventory();
    for (int32_t definition : {8006, 8012, 8018, 8024, 8030, 8036}) {
        const std::vector<SInventoryItem> items = inventory.GetOwnedInstances(definition);
        // Starting at 1 keeps the first instance: of three, two are requested, each for its whole
        // quantity. Nothing leaves the owned list, so another call records the same requests
        // again.
        for (size_t i = 1; i < items.size(); ++i)
            inventory.RequestConsume(definition, items[i].quantity, items[i].instanceId);
    }
}

void Shop_RefreshPets() {}

int32_t CSteamInventory::GetItemCount(int32_t definition)
{
    CSteamItemInventory* items = Net_GetSteamItemInventory();
    return items ? items->GetItemCount(definition) : 0;
}

void CSteamInventory::ExchangeItems(int32_t give, int32_t take, ExchangeResultHandler handler)
{
    CSteamItemInventory* items = Net_GetSteamItemInventory();
    // Without an inventory the handler is called before this method returns, with 2 and an empty
    // list.
    if (!items) {
        if (handler)
            handler(2, {});
        return;
    }
    // The lambda holds its own copy of the handler pointer, so it does not depend on this call's
    // parameters still existing.
    items->ExchangeItems(give, take, [handler](bool ok, const std::vector<SItemStack>& made) {
        std::vector<SExchangedItem> out;
        for (const SItemStack& i : made)
            out.push_back({i.definition, i.quantity});
        if (handler)
            handler(ok ? 1 : 2, out);
    });
}
