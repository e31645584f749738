// The player's inventory on the platform services, through one object: the local copy of the
// stacks, every request sent to the services' inventory calls and remembered under its result
// handle, the result applied when its notification arrives (inside Net_RunSteamCallbacks), the
// requester's callback and the named refresh listeners called, and duplicate stacks merged.
//
// Only ISteamServices is used, so the embedded backend and the platform service serve it alike.
// Every request answers its callback exactly once: with the services' result, or with 2 (fail) at
// once when it could not be sent (services off, not enough items, the call refused), or with 2
// when no answer came within kInventoryRequestTimeoutSeconds.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class ISteamServices;

// One stack of the inventory.
struct CInventoryItem {
    int32_t definition = 0;
    uint32_t quantity = 0;
    uint64_t instanceId = 0;
};

// A change a request applies to the listed stacks of an instance when it succeeds.
struct SInventoryQuantityChange {
    uint64_t instanceId = 0;
    int32_t change = 0;
};

// Callers compare these numbers.
enum EInventoryRequestType : int32_t {
    InventoryRequestNone = -1,
    InventoryRequestRefreshAll = 0,
    InventoryRequestExchange = 1,
    InventoryRequestConsume = 2,
    InventoryRequestStackTransfer = 3,
    InventoryRequestItemDrop = 4,
    InventoryRequestPromoItem = 6,
};

struct CInventoryHandle;
// (result: 1 ok, 2 fail or the services' code; the request, by value; the items).
using CInventoryCallback = std::function<void(int32_t, CInventoryHandle, const std::vector<CInventoryItem>&)>;

// A pending request. An empty handle has result handle 0 and type None.
struct CInventoryHandle {
    int32_t resultHandle = 0;
    EInventoryRequestType requestType = InventoryRequestNone;
    CInventoryCallback callback;
    int32_t itemDefinition = 0;
    std::vector<SInventoryQuantityChange> changes;
    uint32_t sentAt = 0; // server time of the request
};

// One queued merge of a stack into the first stack of its definition.
struct SInventoryStackMerge {
    CInventoryItem source;
    CInventoryItem destination;
    CInventoryCallback callback;
};

constexpr uint32_t kInventoryRequestTimeoutSeconds = 30;
// Definitions from here up are never listed: a refresh consumes them.
constexpr int32_t kInventoryHiddenDefinitions = 900000;
// The last pet item; pets beyond it are never made.
constexpr int32_t kMaxPetItemDef = 232;
// A result holding more stacks is refused.
constexpr size_t kMaxInventoryResultItems = 20000;

class CSteamInventory {
public:
    CSteamInventory() = default;
    ~CSteamInventory();
    CSteamInventory(const CSteamInventory&) = delete;
    CSteamInventory& operator=(const CSteamInventory&) = delete;

    // Available while the services run and the user is logged on. The main menu calls it at
    // every start.
    void UpdateAvailability();
    void RefreshItems(CInventoryCallback callback = {});
    // A listener of every successful full refresh; the first one of a name stays.
    void AddRefreshListener(const std::string& name, CInventoryCallback callback);
    // Consumes `quantity` from the first listed stack of the definition that holds that much.
    // False, and the callback hears 2 within the call, when it cannot be sent.
    bool ConsumeItem(int32_t definition, uint32_t quantity, CInventoryCallback callback = {});
    // Consumes the stack's quantity from its instance.
    void ConsumeStack(CInventoryItem stack, CInventoryCallback callback = {});
    // Destroys `destroyQuantity` of the definition, taken from its stacks in list order, and
    // makes the generated item by the item schema.
    void ExchangeItems(int32_t destroyDefinition, uint32_t destroyQuantity, int32_t generateDefinition,
                       uint32_t generateQuantity, CInventoryCallback callback = {});
    // The request's result handle; 0 when it was not sent.
    int32_t AddPromoItem(int32_t definition, CInventoryCallback callback = {});
    int32_t TriggerItemDrop(int32_t dropListDefinition, CInventoryCallback callback = {});

    // The listed quantity of a definition, whether or not the services are available.
    uint32_t GetItemCount(int32_t definition) const;
    bool HasItem(int32_t definition) const;
    std::vector<CInventoryItem> GetStacks(int32_t definition) const;
    int32_t GetStackCount(int32_t definition) const;
    bool IsMerging() const;
    CInventoryHandle GetRequest(int32_t resultHandle) const;
    void ReleaseResult(int32_t resultHandle);

    // Stack merges: each further stack of a definition into its first; they start after the next
    // full refresh, one transfer at a time, and end in one more refresh.
    void QueueStackMerges(int32_t definition, const CInventoryCallback& callback);
    void ConsolidatePetStacks();
    void ConsolidatePartyItemStacks();
    void ConsolidateCurrencyStacks();
    void StartStackMerges(const CInventoryCallback& callback);

    // Requests without an answer for kInventoryRequestTimeoutSeconds answer 2 and are dropped.
    // Checked at every request and by the main loop after each pump of the notifications.
    void ExpireRequests();

    bool IsAvailable() const { return available; }
    bool IsLoaded() const { return loaded; }

    bool available = false;
    bool loaded = false; // a full refresh has succeeded at least once
    bool mergeRequested = false;
    std::vector<CInventoryItem> items;
    std::map<int32_t, CInventoryHandle> requests;
    std::map<std::string, CInventoryCallback> refreshListeners;

    // Tests: the services the wrapper talks to instead of the player's (null: the player's).
    void UseServices(ISteamServices* services);
    // Tests: forget everything (flags, list, requests, listeners, merge jobs).
    void Reset();

private:
    ISteamServices* Services() const;
    void Listen();
    void Record(int32_t handle, EInventoryRequestType type, CInventoryCallback callback, int32_t definition,
                std::vector<SInventoryQuantityChange> changes);
    // A request that could not be sent: its callback hears 2 at once.
    static void Refuse(const CInventoryCallback& callback);
    void OnResultReady(int32_t handle, int32_t result);
    void ApplyChanges(const std::vector<SInventoryQuantityChange>& changes);
    void TransferNextStack();
    void OnStackTransferDone(int32_t result, CInventoryHandle request, const std::vector<CInventoryItem>& items);

    ISteamServices* m_TestServices = nullptr;
    int m_Listener = 0;
    bool m_Listening = false;
    bool m_ListeningOnTest = false;
    int32_t m_Handling = 0; // the result whose callbacks run
};

// The merge jobs, processed from the back.
extern std::vector<SInventoryStackMerge> g_InventoryMergeQueue;

CSteamInventory& Shop_GetSteamInventory();
