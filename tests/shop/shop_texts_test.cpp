// The shop's texts when a language lacks some: an empty text object, and the currency window's
// own offline caption.
#include <gtest/gtest.h>

#include "shop/shop_catalogue.h"
#include "shop/shop_texts.h"

namespace {

TEST(ShopTexts, AMissingTextIsEmptyAndTheOfflineCaptionHasItsOwnDefault)
{
    const TextObjectMap saved = g_ShopTexts;
    g_ShopTexts.clear();
    EXPECT_TRUE(Shop_GetText(kShopTextCrateContents).text.empty());
    EXPECT_EQ(Shop_GetOfflineText(), "No Steam Connection");
    STextObject offline;
    offline.text = "Offline";
    g_ShopTexts[kShopTextOffline] = offline;
    EXPECT_EQ(Shop_GetOfflineText(), "Offline");
    g_ShopTexts = saved;
}

} // namespace
