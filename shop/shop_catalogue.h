// The shop's catalogue: one record per item the shop offers, kept in g_ShopItems in ascending order
// of id, with its picture, tabs, currency, price, stock and whether it may be bought now.
//
// Ownership is never stored here: every build reads it again from the save image, the owned dice,
// the player's statistics and the inventory. The save image's tables the catalogue reads:
//   - the stock list: g_SaveData.ObtainedCards (item id, countdown, stock);
//   - owned unit cards: g_SaveData.OwnedCards;
//   - hat slot s of roster place r: HatUnlocks[r][s] at the hat marker;
//   - colour rows: ColourUnlocks[row][colour] at the colour marker;
//   - hair colours: HairColourUnlocks[r][colour] at the hair marker;
//   - the winter outfit (colour 15): UnitExtraUnlocks[r] at the extra marker;
//   - poses: PoseUnlocks[r][pose] at the pose marker;
//   - fields: FieldUnlocks[field index - 11] at the field marker;
//   - the shop's flag bytes 0..5: UnlockMark1..UnlockMark6 (Shop_GetShopFlagByte);
//   - candies: ShopCurrency2 (autumn), ShopCurrency3 (winter).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "shell/save_data.h"
#include "text/text_object.h"

class CTexture;

// What an item shows: a picture (kind 0) or a unit figure (kind 1). A figure is the unit in the
// look, given twice; the screens that draw it keep the figure itself.
struct SShopItemImage {
    int32_t kind = 0;
    bool loaded = false;
    std::string path; // "shop/<name>", without the extension
    int32_t unitId = 0;
    SUnitLook look;
    CTexture* texture = nullptr; // owned

    void Load();
    void Release();
    std::vector<SUnitLookEntry> GetLooks() const;
};

struct SShopItem {
    int32_t id = 0;
    int32_t basePrice = 99999;
    int32_t price = 99999;
    int32_t stock = 0;
    bool unlocked = false;
    SShopItemImage* image = nullptr; // an entry of g_ShopItemImages, not owned
    std::vector<int32_t> categories;
    int32_t currency = 0;
    int32_t summaryUnitId = 0;
    int32_t unitId = 0;
    bool skipUnitCheck = false;
    std::string label = "-";
    bool needsLevel = false;
    int32_t requiredLevel = 0;
    int32_t cellWidth = 1;
    int32_t homeCategory = -1;
    bool noBadges = false;
    std::string extraText;
    bool extraFlag = false;

    bool HasCategory(int32_t category) const;
    bool IsUnitReady() const;
};

// Tabs of the shop.
enum EShopCategory : int32_t {
    SHOP_CATEGORY_HOME = 0,
    SHOP_CATEGORY_CARDS = 1,
    SHOP_CATEGORY_CHARACTERS = 2,
    SHOP_CATEGORY_CHALLENGES = 3,
    SHOP_CATEGORY_FIELDS = 4,
    SHOP_CATEGORY_AUTUMN = 5,
    SHOP_CATEGORY_WINTER = 6,
    SHOP_CATEGORY_PIGS = 7,
    SHOP_CATEGORY_MISC = 8,
    SHOP_CATEGORY_PETS = 10,
    SHOP_CATEGORY_ARCADE = 11,
    SHOP_CATEGORY_ALL = 12,
};

// Currencies: -1 not for sale, 0 stars, 1 vorns, 2 autumn candies, 3 winter candies, 4 the
// currency of event 6 (inventory item 10001), 5 the currency of event 7.
constexpr int32_t kShopEventCurrencyItem = 10001;
constexpr int32_t kShopMaxStars = 99999;
constexpr int32_t kShopMaxAutumnCandies = 999;
constexpr int32_t kShopMaxWinterCandies = 9999;

extern std::vector<SShopItem> g_ShopItems;
extern std::map<int32_t, SShopItemImage> g_ShopItemImages;
// The player's level as the shop read it (statistic 3); 0 or -1 without the platform.
extern int32_t g_ShopPlayerLevel;
// The shop's texts by id (the home tiles take their captions from it).
extern std::map<int, STextObject> g_ShopTexts;

// Item table: the unit an item concerns, the dice of a dice item, the field of a field item, and
// whether an id is one the catalogue knows.
int32_t Shop_GetItemUnitId(int32_t itemId);
int32_t Shop_GetDiceIdForItem(int32_t itemId);
int32_t Shop_GetFieldIndexForItem(int32_t itemId);
bool Shop_IsKnownItemId(int32_t itemId);
int32_t Shop_GetItemBasePrice(int32_t itemId);
void Shop_AssignItemCategories(SShopItem& item);
void Shop_BuildItemImages();

// Save bytes the shop reads and writes. A season pack's flag byte (1 autumn, 3 winter) holds the
// offer mark while its event offers it, and the mark of the look it unlocks once bought.
constexpr int8_t kShopPackOffered = -6;
int8_t& Shop_GetShopFlagByte(int index); // 0..5
bool Shop_IsHatSlotGranted(int32_t rosterIndex, int slot);
void Shop_GrantHatSlot(int32_t rosterIndex, int slot);

// Building.
void Shop_EnsureStockEntries();
void Shop_MakeItem(SShopItem& item, const SObtainedCard& entry);
void Shop_UpdateItemAvailability(SShopItem& item, const SObtainedCard& entry);
void Shop_BuildCatalogue();
void Shop_RefreshProgressLabels();
bool Shop_IsItemComplete(const SShopItem& item, bool byUnit);
bool Shop_CompareItemIds(const SShopItem& a, const SShopItem& b);
// The first record of the id in g_ShopItems, or null.
SShopItem* Shop_FindCatalogueItem(int32_t itemId);

// Money.
int Shop_GetDiscountPercent();
void Shop_SetItemPrice(SShopItem& item, int percent);
void Shop_RefreshPrices();
// The held amount of a currency; -1 when its event does not exist.
int32_t Shop_GetCurrencyHeld(int32_t currency);
bool Shop_CanAfford(const SShopItem& item);
void Shop_PayForItem(const SShopItem& item);

// Called after labels or prices change; the list window installs itself here.
extern void (*g_ShopRowLabelsChanged)();
