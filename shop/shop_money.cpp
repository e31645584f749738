// Prices, the discount and paying: the strongest owned discount applies to star prices only.
#include <algorithm>

#include "online/steam/steam_services.h"
#include "shell/seasonal_events.h"
#include "shop/shop_catalogue.h"
#include "shop/inventory/steam_inventory.h"

namespace {

// Returns a reference into the save data, so writing to it changes the balance. Currency 0 and
// unlisted values fall to Stars.
int32_t& Counter(int32_t currency)
{
    SSaveData& d = g_SaveData;
    switch (currency) {
    case 1: return d.Vorns;
    case 2: return d.ShopCurrency2;
    case 3: return d.ShopCurrency3;
    default: return d.Stars;
    }
}

} // namespace

// Gives the share still to be paid, not the reduction: 70 means 30 percent off. The strongest
// discount is tested first, and without Steam the full price applies.
int Shop_GetDiscountPercent()
{
    if (!Net_IsSteamAvailable())
        return 100;
    if (Net_GetStat(12) == 1)
        return 70;
    if (Net_GetStat(10) == 1)
        return 80;
    if (Net_GetStat(8) == 1)
        return 90;
    return 100;
}

void Shop_SetItemPrice(SShopItem& item, int percent)
{
    item.basePrice = Shop_GetItemBasePrice(item.id);
    // The product is formed in 64 bits so a large price cannot overflow, and the division rounds
    // down: 999 at 70 percent becomes 699.
    item.price = item.currency == 0 ? int32_t(int64_t(item.basePrice) * percent / 100) : item.basePrice;
}

void Shop_RefreshPrices()
{
    const int percent = Shop_GetDiscountPercent();
    for (SShopItem& item : g_ShopItems)
        Shop_SetItemPrice(item, percent);
    // Null when no list window is installed.
    if (g_ShopRowLabelsChanged)
        g_ShopRowLabelsChanged();
}

// For currencies 4 and 5, -1 means their event is absent, which is different from holding zero.
int32_t Shop_GetCurrencyHeld(int32_t currency)
{
    if (currency == 4) {
        if (!Season_GetEventById(6))
            return -1;
        return Shop_GetSteamInventory().GetItemCount(kShopEventCurrencyItem);
    }
    if (currency == 5) {
        CQZAEvent* event = Season_GetEventById(7);
        return event ? event->GetCurrencyCount() : -1;
    }
    return Counter(currency);
}

bool Shop_CanAfford(const SShopItem& item)
{
    const int32_t held = Shop_GetCurrencyHeld(item.currency);
    // The first test refuses an absent event's currency even for a price of zero.
    return held >= 0 && held >= item.price;
}

void Shop_PayForItem(const SShopItem& item)
{
    switch (item.currency) {
    case 1:
        Game_SpendVorns(item.price);
        return;
    case 4:
        return; // the inventory takes the event currency when the purchase is sent
    case 5:
        if (CQZAEvent* event = Season_GetEventById(7))
            event->SpendCurrency(item.price);
        return;
    default: {
        int32_t& counter = Counter(item.currency);
        // Never lets the balance drop below zero.
        counter = std::max(0, counter - item.price);
        return;
    }
    }
}
