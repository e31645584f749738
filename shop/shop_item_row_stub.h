// Stand-in for the shop's list rows and catalogue lookup, until the shop is built (docs/stubs.md):
// a row keeps the record it was built from and draws nothing; the lookup knows every item id of
// the catalogue's range and gives a record without an image.
#pragma once

#include <cstdint>

class CTexture;

// The shop's record of one item (the fields the front end reads).
struct SShopItem {
    int32_t itemId = 0;
    CTexture* image = nullptr; // loaded by the shop when a row shows it
};

// The catalogue's record of the item, null for an id outside the catalogue.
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
