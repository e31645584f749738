#include "shop/shop_item_row_stub.h"

#include <map>

const SShopItem* Shop_FindShopItem(int32_t itemId)
{
    static std::map<int32_t, SShopItem> records;
    // The notices show fields the shop does not sell too (215, 217): every id of the item range.
    if (itemId < 0 || (itemId > 999 && !Shop_IsKnownItemId(itemId)))
        return nullptr;
    SShopItem& record = records[itemId];
    Shop_MakeItem(record, {itemId, 0, 0});
    return &record;
}

void Shop_ReleaseShopItemImage(SShopItem& item)
{
    if (item.image)
        item.image->Release();
}

void CShopItemWindowItem::Draw(int, int) {}
