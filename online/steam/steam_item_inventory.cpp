/*
 * Counts the player's items and trades one item for another through the platform's inventory. An
 * exchange is asynchronous and only one can wait at a time: ExchangeItems keeps the handle and the
 * caller's answer, and OnEvent calls that answer when the matching result is ready. Result handles
 * that were read are destroyed here, since the service keeps a result until told to free it.
 */
#include "online/steam/steam_item_inventory.h"

#include "engine/debug_log.h"
#include "online/steam/steam_services.h"

CSteamItemInventory::CSteamItemInventory()
{
    if (ISteamServices* services = Net_GetSteamServices())
        m_Listener = services->Subscribe([this](const SSteamEvent& event) { OnEvent(event); });
}

CSteamItemInventory::~CSteamItemInventory()
{
    if (ISteamServices* services = Net_GetSteamServices())
        services->Unsubscribe(m_Listener);
    if (m_Answer) {
        // The waiting caller still gets its answer, as a failure, because no event can reach this
        // object any more.
        const ItemExchangeAnswer answer = std::move(m_Answer);
        answer(false, {});
    }
}

bool CSteamItemInventory::AllItems(std::vector<SSteamItem>& items)
{
    items.clear();
    ISteamServices* services = Net_GetSteamServices();
    if (!services)
        return false;
    const SteamItemResult handle = services->GetAllItems();
    if (handle == kSteamNoItemResult)
        return false;
    // Read before the handle is destroyed, as the items belong to that result.
    const bool read = services->GetResultItems(handle, &items);
    services->DestroyResult(handle);
    return read;
}

// Adds up all stacks of the definition, so stacks of 2 and 3 give 5. An inventory that cannot be
// read also counts as 0.
int32_t CSteamItemInventory::GetItemCount(int32_t definition)
{
    std::vector<SSteamItem> items;
    if (!AllItems(items))
        return 0;
    int32_t count = 0;
    for (const SSteamItem& i : items)
        count += i.definition == definition ? int32_t(i.quantity) : 0;
    return count;
}

// give is the definition the player receives and take the one used up, one of each. The answer is
// called before returning if no exchange could be asked, otherwise later from OnEvent or the
// destructor.
void CSteamItemInventory::ExchangeItems(int32_t give, int32_t take, ItemExchangeAnswer answer)
{
    if (m_Answer) {
        Eng_DebugLog("  Inventory: a new exchange while one waits; the waiting one failed\n");
        const ItemExchangeAnswer waiting = std::move(m_Answer);
        m_Answer = nullptr;
        // With the handle forgotten, a late result of the replaced exchange no longer matches and
        // cannot reach the new caller.
        m_Pending = kSteamNoItemResult;
        waiting(false, {});
    }
    std::vector<SSteamItem> items;
    uint64_t instance = 0;
    // The service consumes a particular stack, not a definition, so the first non-empty stack of
    // take supplies the instance id.
    if (AllItems(items))
        for (const SSteamItem& i : items)
            if (i.definition == take && i.quantity > 0) {
                instance = i.instanceId;
                break;
            }
    ISteamServices* services = Net_GetSteamServices();
    const SteamItemResult handle =
        services && instance != 0 ? services->ExchangeItems({give}, {1}, {instance}, {1}) : kSteamNoItemResult;
    if (handle == kSteamNoItemResult) {
        Eng_DebugLog("  Inventory: no exchange of %d for %d could be asked\n", int(take), int(give));
        answer(false, {});
        return;
    }
    m_Pending = handle;
    m_PendingGive = give;
    m_Answer = std::move(answer);
}

void CSteamItemInventory::OnEvent(const SSteamEvent& event)
{
    const auto* ready = std::get_if<SSteamInventoryResultReady>(&event);
    // Results of other requests, such as those from AllItems, arrive as the same event and are
    // ignored here.
    if (!ready || !m_Answer || ready->handle != m_Pending)
        return;
    std::vector<SSteamItem> items;
    std::vector<SItemStack> made;
    ISteamServices* services = Net_GetSteamServices();
    if (services && ready->result == SteamResultOk && services->GetResultItems(ready->handle, &items))
        for (const SSteamItem& i : items)
            if (i.definition == m_PendingGive && i.quantity > 0)
                made.push_back({i.definition, int32_t(i.quantity)});
    if (services)
        services->DestroyResult(ready->handle);
    // The answer is moved out and the waiting state cleared before the call, so the callback may
    // itself start the next exchange.
    const ItemExchangeAnswer answer = std::move(m_Answer);
    m_Answer = nullptr;
    m_Pending = kSteamNoItemResult;
    answer(ready->result == SteamResultOk, made);
}

CSteamItemInventory* Net_GetSteamItemInventory()
{
    return g_SteamManager.inventory.get();
}
