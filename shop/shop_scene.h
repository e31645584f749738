// The shop, main-loop scene 6: browsing the catalogue, confirming a purchase, the card reveal,
// the dice toss, the crate opening and the waits on the inventory, which end in an error box after
// a time-out (a success that arrives later still grants the item).
#pragma once

#include <cstdint>
#include <vector>

#include "shell/base/input_records.h"
#include "shop/shop_purchase_grants.h"
#include "shop/inventory/steam_inventory.h"

struct SShopDiceToss {
    bool active = false;
    int32_t frame = 0;
    int32_t face = 0;
    int32_t bounces = 0;
    float x = 0, y = 0, vx = 0, vy = 0;
};

struct SShopSteamResult {
    bool arrived = false;
    bool succeeded = false;
};

// What the shop asks of the screens above it (the help line, the list window, the back and OK
// buttons, the drawing); the start-up installs them. Unset calls do nothing.
struct SShopScreenCalls {
    void (*setHelpLine)(int line) = nullptr;
    // The menu title header's title (-1 none).
    void (*setMenuTitle)(int title) = nullptr;
    // The list window's update: the id of the item clicked in this update, 0 none.
    int32_t (*updateItemWindow)(SInputState& input) = nullptr;
    bool (*backButtonHovered)() = nullptr;
    // The error box's OK button, updated with the input: true when it was clicked.
    bool (*errorOkClicked)(const SInputState& input) = nullptr;
    void (*buildWindows)() = nullptr;
    void (*releaseWindows)() = nullptr;
    void (*draw)() = nullptr;
};

extern SShopScreenCalls g_ShopScreenCalls;

extern int32_t g_ShopFrameCounter;
extern int32_t g_ShopHoverIndex;
extern SInputState g_ShopInput;
extern uint64_t g_ShopLastRefreshTick;
extern SShopDiceToss g_ShopDiceToss;
extern SShopSteamResult g_ShopSteamResult;
extern int32_t g_ShopPendingIndex;
extern int32_t g_ShopConvertedCurrency;
// When the pending inventory request was sent (the frame tick).
extern uint64_t g_ShopRequestTick;

constexpr uint64_t kShopRefreshMs = 5000;
constexpr uint64_t kShopRequestTimeoutMs = 15000;

void Shop_UpdateScene();
void Shop_InitScene();
void Shop_LeaveScene();
void Shop_StartDiceToss();
bool Shop_RequestPromoItem(int32_t definition);

// The inventory's answers: to a purchase request (result 1 is success; a grant needs an item
// with a quantity), and to the scene start's exchange of event currency into vorns.
enum EShopRequestKind : int32_t { SHOP_REQUEST_CONSUME = 0, SHOP_REQUEST_EXCHANGE = 1, SHOP_REQUEST_PROMO = 2 };
void Shop_OnInventoryResult(int32_t result, int32_t requestKind, const std::vector<CInventoryItem>& items);
void Shop_OnCurrencyConverted(int32_t result, int32_t definition, int32_t consumed);
