// The player's item inventory on the platform services: how many items of a definition the player
// holds, and the exchange of one item of a definition for one of another, which the item schema
// must allow. An exchange always answers: through the services' notification when they took it,
// at once as a failure when they could not be asked.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/steam/steam_services.h"

struct SItemStack {
    int32_t definition = 0;
    int32_t quantity = 0;
};
// ok, and the items of the asked definition that were made.
using ItemExchangeAnswer = std::function<void(bool ok, const std::vector<SItemStack>& made)>;

class CSteamItemInventory {
public:
    CSteamItemInventory();
    ~CSteamItemInventory();
    CSteamItemInventory(const CSteamItemInventory&) = delete;
    CSteamItemInventory& operator=(const CSteamItemInventory&) = delete;

    // The quantity over every stack of the definition; 0 when the services cannot be asked.
    int32_t GetItemCount(int32_t definition);
    // Makes one item of `give` from one item of `take`. A request still waiting is answered as
    // a failure first.
    void ExchangeItems(int32_t give, int32_t take, ItemExchangeAnswer answer);

private:
    void OnEvent(const SSteamEvent& event);
    bool AllItems(std::vector<SSteamItem>& items);

    int m_Listener = 0;
    SteamItemResult m_Pending = kSteamNoItemResult;
    int32_t m_PendingGive = 0;
    ItemExchangeAnswer m_Answer;
};

// The started services' inventory; null while they are not started.
CSteamItemInventory* Net_GetSteamItemInventory();
