#include "shop/shop_item_row_stub.h"

#include <map>

#include "engine/graphics/texture.h"

namespace {

constexpr int32_t kLastItemId = 999;

} // namespace

const SShopItem* Shop_FindShopItem(int32_t itemId)
{
    static std::map<int32_t, SShopItem> records;
    if (itemId < 0 || itemId > kLastItemId)
        return nullptr;
    SShopItem& record = records[itemId];
    record.itemId = itemId;
    return &record;
}

void Shop_ReleaseShopItemImage(SShopItem& item)
{
    if (item.image)
        item.image->Release();
    item.image = nullptr;
}

void CShopItemWindowItem::Draw(int, int) {}
