// The shop's words: the text section "shop" (ids 761..825), laid out once in their fonts and boxes
// when the fonts are loaded. The level caption (774) has a map of its own.
#pragma once

#include "text/text_object.h"
#include "text/text_table.h"

constexpr int kShopTextLevel = 774;
constexpr int kShopTextOffline = 775;
constexpr int kShopTextCrateContents = 810;
constexpr int kShopTextFirstLoot = 811; // the crate's band j is 811 + j
constexpr int kShopTextFilterOwned = 824;
constexpr int kShopTextPurchaseError = 825;

// g_ShopTexts is declared with the catalogue (shop/shop_catalogue.h).
extern TextObjectMap g_ShopLevelTexts;

const TextKeyTable& Shop_GetTextKeys();
void Shop_LoadTexts();
// A copy of the text under id; an empty text when there is none.
STextObject Shop_GetText(int id);
// The offline caption of the currency window: its text, or "No Steam Connection" without one.
std::string Shop_GetOfflineText();
