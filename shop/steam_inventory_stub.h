// Stand-in for the Steam inventory, until the shop is built (docs/stubs.md), but for the item count
// and the exchange, which go to the platform services' inventory: it is available while
// the Steam stand-in runs; owned instances are what tests put in; promo requests, consume requests
// and the housekeeping calls are only recorded. A promo request is not answered by itself: tests
// call the listener with the granted items.
#pragma once

#include <cstdint>
#include <vector>

struct SInventoryItem {
    int32_t definition = 0;
    int32_t quantity = 0;
    uint64_t instanceId = 0;
};

// What the results' exchange hears: 1 and the items made, or 2 and nothing.
struct SExchangedItem {
    int32_t definition = 0;
    int32_t quantity = 0;
};
using ExchangeResultHandler = void (*)(int32_t result, const std::vector<SExchangedItem>& items);

using InventoryPromoListener = void (*)(int32_t result, uint64_t handle, const std::vector<SInventoryItem>& granted);

class CSteamInventory {
public:
    // Usable when the inventory interface exists and the user is logged on (Steam is running).
    bool CheckAvailable();
    void RefreshItems(void (*listener)() = nullptr);
    void ConsolidateItemStacks();
    void ConsolidatePartyItemStacks();
    void ConsolidateCurrencyStacks();
    void AddPromoItem(int32_t definition, InventoryPromoListener listener);
    // The owned instances of a definition.
    std::vector<SInventoryItem> GetOwnedInstances(int32_t definition) const;
    void RequestConsume(int32_t definition, int32_t quantity, uint64_t instanceId);
    // These two go to the platform services' inventory. The items of the definition the player
    // holds there (0 while the services cannot be asked); one item of `give` made from one of
    // `take`, by the item schema. The handler always hears of it: 1 and the items made once the
    // services made them, 2 and nothing when they refused or could not be asked.
    int32_t GetItemCount(int32_t definition);
    void ExchangeItems(int32_t give, int32_t take, ExchangeResultHandler handler);

    // The item list has arrived (the look editor's pet button needs it); never in the stand-in
    // unless a test sets it.
    bool loaded = false;

    // The stand-in's record.
    std::vector<SInventoryItem> owned;
    std::vector<SInventoryItem> consumeRequests;
    std::vector<int32_t> promoRequests;
    InventoryPromoListener lastListener = nullptr;
    int housekeepingCalls = 0; // refresh and the three consolidations
};

CSteamInventory& Shop_GetSteamInventory();
// All but one owned instance of each of the definitions 8006, 8012, 8018, 8024, 8030 and 8036 are
// consumed (the stand-in's list is always complete, with no merges pending).
void Shop_ConsumeDuplicateItems();
// Every pet record refreshed and the pet lists rebuilt (nothing to refresh in the stand-in).
void Shop_RefreshPets();
