// Stand-in for the shop's list rows, until they are built (docs/stubs.md): a row keeps the record
// it was built from and draws nothing; the lookup gives a record made from the catalogue's rules
// for every id of 0..999 and every other id the shop sells.
#pragma once

#include <cstdint>

#include "shop/shop_catalogue.h"

// The catalogue's record of the item, null for an id outside those.
const SShopItem* Shop_FindShopItem(int32_t itemId);
// Gives up the record's image, if it has one.
void Shop_ReleaseShopItemImage(SShopItem& item);

class CShopItemWindowItem {
public:
    explicit CShopItemWindowItem(const SShopItem& item) : m_Item(item) {}
    virtual ~CShopItemWindowItem() = default;
    virtual void Draw(int x, int y);
    SShopItem& GetShopItem() { return m_Item; }

private:
    SShopItem m_Item;
};
