// The shop's texts when a language lacks some: an empty text object, and the currency window's
// own offline caption.
#include <gtest/gtest.h>

#include "shop/shop_catalogue.h"
#include "shop/shop_texts.h"

namespace {

// The text map is global, so it is copied first and put back at the end. With the map empty a
// plain lookup gives an empty text, while the offline caption falls back to its built-in English
// one; an entry in the map takes precedence.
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

#include "shop/shop_window_setup.h"

namespace {

// At 1280 x 720 the box is 1280 - 96 = 1184 wide and 484 high from top 96, so its middle is at
// 338, above the window's 360. At 1281 x 721 both sizes grow by two and the top moves up to 95,
// while the horizontal centre still equals half the window width in whole pixels.
TEST(ShopWindowSetup, TheBoxKeepsItsMarginsAndSitsAboveTheMiddle)
{
    struct Row {
        int w, h;
        int width, height, top;
    };
    const Row rows[] = {{1280, 720, 1184, 484, 96}, {800, 600, 704, 364, 96}, {1281, 721, 1186, 486, 95}};
    for (const Row& r : rows) {
        const SShopRect rect = Shop_GetItemWindowRect(r.w, r.h);
        EXPECT_EQ(rect.right - rect.left, r.width) << r.w;
        EXPECT_EQ(rect.bottom - rect.top, r.height) << r.h;
        EXPECT_EQ(rect.top, r.top) << r.h;
        EXPECT_EQ((rect.left + rect.right) / 2, r.w / 2);
    }
}

// Without the event the list is one tab shorter. Position 7 then holds id 8, so position and id
// must not be used for one another.
TEST(ShopWindowSetup, ThePigTabOnlyWithItsEvent)
{
    EXPECT_EQ(Shop_ListTabs(true).size(), 12u);
    const std::vector<SShopTabEntry> tabs = Shop_ListTabs(false);
    ASSERT_EQ(tabs.size(), 11u);
    EXPECT_EQ(tabs[7].id, 8);
    EXPECT_EQ(tabs.back().labelId, 773);
}

} // namespace

#include "online/steam/steam_services.h"
#include "shop/currency_window.h"
#include "tests/shop/shop_fixture.h"

namespace {

class CurrencyWindow : public shoptest::ShopTest {};

TEST_F(CurrencyWindow, TheLevelSlotIsOfflineWithoutAPositiveLevel)
{
    const TextObjectMap saved = g_ShopTexts;
    const TextObjectMap savedLevel = g_ShopLevelTexts;
    g_ShopTexts.clear();
    g_ShopLevelTexts.clear();
    g_SaveData.Stars = 1234;
    // Built before the test Steam starts, so the constructor already has to fill in the offline
    // caption.
    CCurrencyWindow window;
    EXPECT_EQ(window.levelText.text, "No Steam Connection");
    EXPECT_EQ(window.starsText.text, "1234");
    testsupport::StartTestSteam();
    g_ShopPlayerLevel = 0;
    window.Refresh();
    EXPECT_EQ(window.levelText.text, "No Steam Connection") << "level 0 counts as offline";
    testsupport::SetTestStat(3, 7);
    g_ShopPlayerLevel = 7;
    // Captions are looked up on each refresh: the level stands alone while its caption is missing,
    // and becomes "Level 7" once the map has one.
    window.Refresh();
    EXPECT_EQ(window.levelText.text, "7");
    STextObject caption;
    caption.text = "Level";
    g_ShopLevelTexts[kShopTextLevel] = caption;
    window.Refresh();
    EXPECT_EQ(window.levelText.text, "Level 7");
    g_ShopTexts = saved;
    g_ShopLevelTexts = savedLevel;
}

} // namespace
