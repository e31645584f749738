/*
 * Turns inventory calls into asynchronous requests and keeps a local list of stacks in step with
 * their answers. A public sending method subscribes, expires late requests, asks the services for
 * a result handle and records the request under it. OnResultReady later finds the request by that
 * handle, updates `items`, runs the callbacks and frees the result. Merging uses the same path: a
 * finished refresh starts the queued jobs, each transfer's callback starts the next, and the
 * emptied queue leads to a closing refresh. Callbacks may call back into the object, so handlers
 * work on copies of the request.
 */
#include "shop/inventory/steam_inventory.h"

#include <algorithm>
#include <variant>

#include "engine/debug_log.h"
#include "online/steam/steam_services.h"
#include "platform/steam/steam_platform.h"
#include "platform/steam/steam_services.h"

// Jobs hold copies of their stacks, so a refresh that rebuilds `items` leaves them intact. The
// queue is not part of the object, so Reset has to clear it as well.
std::vector<SInventoryStackMerge> g_InventoryMergeQueue;

namespace {

constexpr int32_t kPartyItemDefinitions[] = {11001, 11002, 11003, 11004, 11020, 11021, 11030, 11040};
constexpr int32_t kCurrencyDefinitions[] = {11000, 10000, 10002, 10001};
// Keeps the negated amount stored as a change within int32_t: 65535 becomes -65535.
constexpr uint32_t kMaxStackQuantity = 0xFFFF;

CInventoryItem ToItem(const SSteamItem& s)
{
    return {s.definition, s.quantity, s.instanceId};
}

} // namespace

// The subscribed lambda holds a raw `this`, so the listener must be withdrawn before the object
// goes, and from the same source it was registered with, which m_ListeningOnTest remembers.
CSteamInventory::~CSteamInventory()
{
    if (!m_Listening)
        return;
    if (m_ListeningOnTest && m_TestServices)
        m_TestServices->Unsubscribe(m_Listener);
    else if (!m_ListeningOnTest)
        Steam_Unsubscribe(m_Listener);
}

ISteamServices* CSteamInventory::Services() const
{
    return m_TestServices ? m_TestServices : Net_GetSteamServices();
}

// The player's notifications come through the platform's own list, which outlives a restart of
// the services; a test's services are listened to directly.
void CSteamInventory::Listen()
{
    if (m_Listening)
        return;
    auto listener = [this](const SSteamEvent& event) {
        if (const auto* ready = std::get_if<SSteamInventoryResultReady>(&event))
            OnResultReady(ready->handle, ready->result);
    };
    if (m_TestServices) {
        m_Listener = m_TestServices->Subscribe(listener);
        m_ListeningOnTest = true;
    } else {
        m_Listener = Steam_Subscribe(listener);
        m_ListeningOnTest = false;
    }
    m_Listening = true;
}

void CSteamInventory::UseServices(ISteamServices* services)
{
    // A test's services may be gone already: only the player's listener is taken back.
    if (m_Listening && !m_ListeningOnTest)
        Steam_Unsubscribe(m_Listener);
    m_Listening = false;
    // The pointer is set before Listen, which picks its source by it, and m_Listening is cleared
    // first because Listen would otherwise return at once.
    m_TestServices = services;
    Listen();
}

void CSteamInventory::Reset()
{
    available = false;
    loaded = false;
    mergeRequested = false;
    items.clear();
    requests.clear();
    refreshListeners.clear();
    g_InventoryMergeQueue.clear();
}

void CSteamInventory::UpdateAvailability()
{
    Listen();
    ISteamServices* services = Services();
    available = services && services->IsRunning() && services->IsLoggedOn();
}

void CSteamInventory::Refuse(const CInventoryCallback& callback)
{
    if (callback)
        callback(2, CInventoryHandle(), {});
}

void CSteamInventory::Record(int32_t handle, EInventoryRequestType type, CInventoryCallback callback,
                             int32_t definition, std::vector<SInventoryQuantityChange> changes)
{
    // OnResultReady recognises its answers by this key. A sent request that was not recorded would
    // be taken for another owner's, so its callback would not run and its result would not be
    // released here.
    CInventoryHandle& r = requests[handle];
    r.resultHandle = handle;
    r.requestType = type;
    r.callback = std::move(callback);
    r.itemDefinition = definition;
    r.changes = std::move(changes);
    ISteamServices* services = Services();
    r.sentAt = services ? services->GetServerRealTime() : 0;
}

void CSteamInventory::RefreshItems(CInventoryCallback callback)
{
    Listen();
    ExpireRequests();
    ISteamServices* services = Services();
    // While merge jobs wait, a refresh is refused if anything is pending, so none can cut into a
    // running chain of transfers. With jobs queued and nothing pending it is sent, since a refresh
    // is what starts the chain. The closing refresh passes too, because the queue is already empty
    // by then.
    if (!available || !services || (!g_InventoryMergeQueue.empty() && !requests.empty())) {
        Refuse(callback);
        return;
    }
    const int32_t handle = services->GetAllItems();
    if (handle == kSteamNoItemResult) {
        Refuse(callback);
        return;
    }
    Record(handle, InventoryRequestRefreshAll, std::move(callback), 0, {});
}

void CSteamInventory::AddRefreshListener(const std::string& name, CInventoryCallback callback)
{
    if (!callback || refreshListeners.count(name))
        return;
    refreshListeners.emplace(name, std::move(callback));
    Eng_DebugLog("Inventory: Added refresh callback [%s]\n", name.c_str());
}

bool CSteamInventory::ConsumeItem(int32_t definition, uint32_t quantity, CInventoryCallback callback)
{
    Listen();
    ExpireRequests();
    ISteamServices* services = Services();
    const CInventoryItem* stack = nullptr;
    // One stack has to hold the whole quantity; amounts are not gathered from several. With stacks
    // of 3 and 4, asking for 5 passes the total check (7) but finds no stack, so `stack` stays
    // null and the request is refused.
    if (available && services && quantity > 0 && quantity <= kMaxStackQuantity && GetItemCount(definition) >= quantity)
        for (const CInventoryItem& i : items)
            if (i.definition == definition && i.quantity >= quantity) {
                stack = &i;
                break;
            }
    const int32_t handle = stack ? services->ConsumeItem(stack->instanceId, quantity) : kSteamNoItemResult;
    if (handle == kSteamNoItemResult) {
        Refuse(callback);
        return false;
    }
    // The change is only remembered here. The listed quantity drops when a successful answer
    // reaches ApplyChanges, so until then GetItemCount still reports the old amount.
    Record(handle, InventoryRequestConsume, std::move(callback), definition,
           {{stack->instanceId, -int32_t(quantity)}});
    return true;
}

void CSteamInventory::ConsumeStack(CInventoryItem stack, CInventoryCallback callback)
{
    Listen();
    ExpireRequests();
    ISteamServices* services = Services();
    const int32_t handle = available && services && stack.quantity > 0 && stack.quantity <= kMaxStackQuantity &&
                                   stack.definition != 0
                               ? services->ConsumeItem(stack.instanceId, stack.quantity)
                               : kSteamNoItemResult;
    if (handle == kSteamNoItemResult) {
        Refuse(callback);
        return;
    }
    Record(handle, InventoryRequestConsume, std::move(callback), stack.definition,
           {{stack.instanceId, -int32_t(stack.quantity)}});
}

void CSteamInventory::ExchangeItems(int32_t destroyDefinition, uint32_t destroyQuantity, int32_t generateDefinition,
                                    uint32_t generateQuantity, CInventoryCallback callback)
{
    Listen();
    ExpireRequests();
    ISteamServices* services = Services();
    // The upper limit is 20000 * 65535 = 1310700000, below the int32_t maximum of 2147483647, so
    // each negated `take` below fits its change. The count check guarantees that the loop can
    // gather the full quantity.
    if (!available || !services || destroyQuantity == 0 || destroyQuantity > kMaxInventoryResultItems * kMaxStackQuantity ||
        GetItemCount(destroyDefinition) < destroyQuantity) {
        Refuse(callback);
        return;
    }
    std::vector<uint64_t> instances;
    std::vector<uint32_t> amounts;
    std::vector<SInventoryQuantityChange> changes;
    uint32_t needed = destroyQuantity;
    // Takes whole stacks until the rest is covered. For 6 out of stacks of 3 and 5 it takes 3 and
    // 3, leaving 2 in the second once the answer is applied.
    for (const CInventoryItem& i : items) {
        if (needed == 0)
            break;
        if (i.definition != destroyDefinition || i.quantity == 0)
            continue;
        const uint32_t take = std::min(i.quantity, needed);
        instances.push_back(i.instanceId);
        amounts.push_back(take);
        changes.push_back({i.instanceId, -int32_t(take)});
        needed -= take;
    }
    const int32_t handle = services->ExchangeItems({generateDefinition}, {generateQuantity}, instances, amounts);
    if (handle == kSteamNoItemResult) {
        Refuse(callback);
        return;
    }
    Record(handle, InventoryRequestExchange, std::move(callback), 0, std::move(changes));
}

int32_t CSteamInventory::AddPromoItem(int32_t definition, CInventoryCallback callback)
{
    Listen();
    ExpireRequests();
    ISteamServices* services = Services();
    const int32_t handle = available && services ? services->AddPromoItem(definition) : kSteamNoItemResult;
    if (handle == kSteamNoItemResult) {
        Refuse(callback);
        return 0;
    }
    Record(handle, InventoryRequestPromoItem, std::move(callback), definition, {});
    return handle;
}

int32_t CSteamInventory::TriggerItemDrop(int32_t dropListDefinition, CInventoryCallback callback)
{
    Listen();
    ExpireRequests();
    ISteamServices* services = Services();
    const int32_t handle = available && services ? services->TriggerItemDrop(dropListDefinition) : kSteamNoItemResult;
    if (handle == kSteamNoItemResult) {
        Refuse(callback);
        return 0;
    }
    Record(handle, InventoryRequestItemDrop, std::move(callback), dropListDefinition, {});
    return handle;
}

uint32_t CSteamInventory::GetItemCount(int32_t definition) const
{
    if (definition == 0)
        return 0;
    // Summed in 64 bits and capped: two stacks of 3000000000 give 4294967295 instead of wrapping
    // around.
    uint64_t total = 0;
    for (const CInventoryItem& i : items)
        if (i.definition == definition)
            total += i.quantity;
    return uint32_t(std::min<uint64_t>(total, UINT32_MAX));
}

// Unlike GetItemCount it is false while the services are unavailable, and it skips stacks used up
// to 0, which stay listed until a refresh.
bool CSteamInventory::HasItem(int32_t definition) const
{
    return available && std::any_of(items.begin(), items.end(), [definition](const CInventoryItem& i) {
               return i.definition == definition && i.quantity > 0;
           });
}

std::vector<CInventoryItem> CSteamInventory::GetStacks(int32_t definition) const
{
    std::vector<CInventoryItem> out;
    for (const CInventoryItem& i : items)
        if (i.definition == definition)
            out.push_back(i);
    return out;
}

int32_t CSteamInventory::GetStackCount(int32_t definition) const
{
    return int32_t(GetStacks(definition).size());
}

// True from the moment a job is queued, before any transfer is sent, and false again during the
// closing refresh.
bool CSteamInventory::IsMerging() const
{
    return available && !g_InventoryMergeQueue.empty();
}

CInventoryHandle CSteamInventory::GetRequest(int32_t resultHandle) const
{
    auto it = requests.find(resultHandle);
    return it == requests.end() ? CInventoryHandle() : it->second;
}

void CSteamInventory::ReleaseResult(int32_t resultHandle)
{
    ISteamServices* services = Services();
    if (!available || !services)
        return;
    services->DestroyResult(resultHandle);
    requests.erase(resultHandle);
}

// Quantities never go below 0, whatever a change says about a stack listed again since.
void CSteamInventory::ApplyChanges(const std::vector<SInventoryQuantityChange>& changes)
{
    for (const SInventoryQuantityChange& c : changes)
        for (CInventoryItem& i : items)
            if (i.instanceId == c.instanceId) {
                // The sum needs a signed 64-bit value, as unsigned arithmetic would wrap: a stack
                // of 5 with a change of -8 ends at 0.
                const int64_t q = int64_t(i.quantity) + c.change;
                i.quantity = uint32_t(std::clamp<int64_t>(q, 0, UINT32_MAX));
            }
}

void CSteamInventory::OnResultReady(int32_t handle, int32_t result)
{
    const bool known = requests.count(handle) != 0;
    // A copy, because a callback may remove the entry from `requests`, for example through
    // ReleaseResult, while this function still needs it.
    const CInventoryHandle request = GetRequest(handle);
    // While its callbacks run the request stays listed, but is no longer late.
    const int32_t outer = m_Handling;
    m_Handling = handle;
    ISteamServices* services = Services();
    std::vector<SSteamItem> read;
    bool readable = result == 1 && services && services->GetResultItems(handle, &read) &&
                    read.size() <= kMaxInventoryResultItems;
    // An exchange or consume names the stacks it changed and made: an empty answer is no answer.
    if (readable && read.empty() &&
        (request.requestType == InventoryRequestExchange || request.requestType == InventoryRequestConsume))
        readable = false;
    if (result == 1 && !readable) {
        Eng_DebugLog("Inventory: the result %d could not be read\n", int(handle));
        result = 2;
    }
    // An answer that arrives after its request has expired also takes this branch, since
    // ExpireRequests removed the handle.
    if (!known) {
        // Another part of the program asked: its new stacks are listed, nobody is called, and
        // the result stays for its owner to release.
        if (result == 1)
            for (const SSteamItem& s : read)
                if (s.quantity > 0 && s.definition < kInventoryHiddenDefinitions &&
                    std::none_of(items.begin(), items.end(),
                                 [&s](const CInventoryItem& i) { return i.instanceId == s.instanceId; }))
                    items.push_back(ToItem(s));
        m_Handling = outer;
        return;
    }
    if (result != 1) {
        if (request.callback)
            request.callback(result, request, {});
    } else if (request.requestType == InventoryRequestRefreshAll) {
        items.clear();
        items.reserve(read.size());
        for (const SSteamItem& s : read) {
            if (s.definition < kInventoryHiddenDefinitions) {
                items.push_back(ToItem(s));
                continue;
            }
            // `services` cannot be null here, because a result of 1 survives only if its items
            // were read. The consumption is recorded without a callback so that its answer is
            // known and its result gets destroyed; unrecorded, it would be left for another owner.
            const int32_t consume = services->ConsumeItem(s.instanceId, s.quantity);
            if (consume != kSteamNoItemResult)
                Record(consume, InventoryRequestConsume, {}, 0, {});
        }
        if (request.callback)
            request.callback(1, request, items);
        for (const auto& [name, listener] : refreshListeners)
            listener(1, request, items);
        // Merges start only now that `items` is fresh. The flag is cleared first, so the closing
        // refresh of the chain does not start another round unless one was requested meanwhile.
        // With an empty queue, StartStackMerges does nothing here.
        if (mergeRequested) {
            mergeRequested = false;
            StartStackMerges({});
        }
        // Set after the callbacks, so those of the very first refresh still see IsLoaded() as
        // false.
        loaded = true;
        Eng_DebugLog("Inventory: refreshed, %zu stacks, loaded\n", items.size());
    } else {
        std::vector<CInventoryItem> resultItems;
        // The callback receives each stack of the answer, including used-up and hidden ones, while
        // `items` gains only new visible stacks. A stack already listed keeps its quantity here,
        // and the request's own changes then adjust it.
        for (const SSteamItem& s : read) {
            resultItems.push_back(ToItem(s));
            if (s.quantity > 0 && s.definition < kInventoryHiddenDefinitions &&
                std::none_of(items.begin(), items.end(),
                             [&s](const CInventoryItem& i) { return i.instanceId == s.instanceId; }))
                items.push_back(ToItem(s));
        }
        ApplyChanges(request.changes);
        // A promotion that is not due yet is answered with no stacks: the log tells the two apart.
        if (request.requestType == InventoryRequestPromoItem)
            Eng_DebugLog("Inventory: promotion %d granted %zu stacks\n", int(request.itemDefinition), read.size());
        if (request.callback)
            request.callback(1, request, resultItems);
    }
    // Done last, so the callbacks run while the request is still listed. After a failure
    // `services` can be null.
    if (services)
        services->DestroyResult(handle);
    requests.erase(handle);
    m_Handling = outer;
}

void CSteamInventory::ExpireRequests()
{
    if (requests.empty())
        return;
    ISteamServices* services = Services();
    if (!services)
        return;
    const uint32_t now = services->GetServerRealTime();
    std::vector<int32_t> late;
    // The first comparison keeps the unsigned subtraction from wrapping if the server time moves
    // back. A request sent at 100 is kept at 129 and expires at 130. Handles are gathered first
    // because the callbacks below may change `requests`.
    for (const auto& [handle, request] : requests)
        if (handle != m_Handling && now >= request.sentAt && now - request.sentAt >= kInventoryRequestTimeoutSeconds)
            late.push_back(handle);
    for (int32_t handle : late) {
        auto it = requests.find(handle);
        if (it == requests.end())
            continue; // a callback before it answered it already
        const CInventoryHandle request = it->second;
        // Removed before its callback runs, so a nested ExpireRequests cannot answer it twice. The
        // copy above keeps the callback alive.
        requests.erase(it);
        services->DestroyResult(handle);
        Eng_DebugLog("Inventory: no answer to request %d (type %d); it failed\n", int(handle),
                     int(request.requestType));
        if (request.callback)
            request.callback(2, request, {});
    }
}

void CSteamInventory::QueueStackMerges(int32_t definition, const CInventoryCallback& callback)
{
    if (!available)
        return;
    const std::vector<CInventoryItem> stacks = GetStacks(definition);
    // Starts at 1 because stack 0 is the destination. Stacks A, B and C give the jobs B to A and C
    // to A, of which C to A runs first, as jobs are taken from the back. Queueing alone does not
    // set mergeRequested.
    for (size_t i = 1; i < stacks.size(); ++i) {
        const bool queued = std::any_of(g_InventoryMergeQueue.begin(), g_InventoryMergeQueue.end(),
                                        [&](const SInventoryStackMerge& m) {
                                            return m.source.instanceId == stacks[i].instanceId &&
                                                   m.destination.instanceId == stacks[0].instanceId;
                                        });
        if (!queued)
            g_InventoryMergeQueue.push_back({stacks[i], stacks[0], callback});
    }
}

void CSteamInventory::ConsolidatePetStacks()
{
    if (!available)
        return;
    // Definitions with fewer than two stacks add no job. If no job results at all, the flag set
    // below is simply cleared by the next successful refresh.
    for (int32_t d = 1; d <= kMaxPetItemDef; ++d)
        QueueStackMerges(d, {});
    mergeRequested = true;
}

void CSteamInventory::ConsolidatePartyItemStacks()
{
    if (!available)
        return;
    for (int32_t d : kPartyItemDefinitions)
        QueueStackMerges(d, {});
    mergeRequested = true;
}

void CSteamInventory::ConsolidateCurrencyStacks()
{
    if (!available)
        return;
    for (int32_t d : kCurrencyDefinitions)
        QueueStackMerges(d, {});
    mergeRequested = true;
}

void CSteamInventory::StartStackMerges(const CInventoryCallback& callback)
{
    if (!available)
        return;
    if (g_InventoryMergeQueue.empty()) {
        if (callback)
            callback(1, CInventoryHandle(), {});
        return;
    }
    TransferNextStack();
}

void CSteamInventory::TransferNextStack()
{
    ISteamServices* services = Services();
    if (g_InventoryMergeQueue.empty() || !services)
        return;
    const SInventoryStackMerge& job = g_InventoryMergeQueue.back();
    const int32_t handle =
        services->TransferItemQuantity(job.source.instanceId, job.source.quantity, job.destination.instanceId);
    const int32_t definition = job.source.definition;
    auto done = [this](int32_t r, CInventoryHandle h, const std::vector<CInventoryItem>& i) {
        OnStackTransferDone(r, std::move(h), i);
    };
    // A refused transfer goes through the same handler as an answered one, so the chain continues.
    // The handler pops the job that `job` refers to, so `job` must not be read afterwards. Each
    // step removes a job, which ends the recursion.
    if (handle == kSteamNoItemResult) {
        done(2, CInventoryHandle(), {});
        return;
    }
    Record(handle, InventoryRequestStackTransfer, done, definition, {});
}

// Whatever the result, the chain moves on; the last job's callback goes to the closing refresh.
void CSteamInventory::OnStackTransferDone(int32_t, CInventoryHandle, const std::vector<CInventoryItem>&)
{
    CInventoryCallback callback;
    if (!g_InventoryMergeQueue.empty()) {
        // The callback is moved on only when this was the last job. Popping comes before
        // RefreshItems because the transfer just answered may still be pending, and with a job
        // left in the queue the refresh would be refused.
        callback = g_InventoryMergeQueue.back().callback;
        g_InventoryMergeQueue.pop_back();
    }
    if (g_InventoryMergeQueue.empty())
        RefreshItems(std::move(callback));
    else
        TransferNextStack();
}

CSteamInventory& Shop_GetSteamInventory()
{
    static CSteamInventory inventory;
    return inventory;
}
