// What a purchase grants, by item id: the save bytes, statistics, owned lists and counters it
// changes, the help line that confirms it and the state the shop goes to next.
#pragma once

#include <cstdint>

// Shop states.
enum EShopState : int32_t {
    SHOP_STATE_OPENING = 50,
    SHOP_STATE_BROWSING = 100,
    SHOP_STATE_CONFIRMING = 150,
    SHOP_STATE_CARD_REVEAL = 200,
    SHOP_STATE_CARD_SHOWN = 210,
    SHOP_STATE_DICE_SHOWN = 220,
    SHOP_STATE_CRATE_WAITING = 300,
    SHOP_STATE_CRATE_OPENED = 350,
    SHOP_STATE_WAITING = 400,
    SHOP_STATE_LEAVING = 900,
};

extern int32_t g_ShopState;
extern int32_t g_ShopStateFrames;
extern int32_t g_ShopSelectedIndex;
extern int32_t g_ShopRevealCardId;
extern bool g_ShopRevealCardIsNew;
// The last help line the shop asked for (-1 none); the scene shows it.
extern int32_t g_ShopHelpLine;

// Pays for the selected item of g_ShopItems and grants it. An item granted only through the
// inventory, committed without that grant, is neither paid nor granted.
void Shop_CommitPurchase(bool grantedThroughSteam);
// Items granted by the inventory (the pets) and items paid by consuming event currency.
bool Shop_IsInventoryGrantItem(int32_t index);
bool Shop_IsEventCurrencyItem(int32_t index, bool withExchanged);
