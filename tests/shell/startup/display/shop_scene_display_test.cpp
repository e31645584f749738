// The shop scene as the start-up wires it, on the OpenGL device with the kit's sheets and fonts,
// at 1280 x 720 and 800 x 600: the misc tab's cells with prices, an owned mark and a level badge, in the list window that leaves 96
// by 236 px of the screen and sits 22 px above the middle. Frames go to
// build/frames/Sizes_ShopSceneDisplay.ShopMisc_<width>.png.
#include <string>
#include <vector>

#include "shell/interface_sheets.h"
#include "shell/save_data.h"
#include "shop/currency_window.h"
#include "shop/shop_item_window_build.h"
#include "shop/shop_purchase_grants.h"
#include "shop/shop_scene.h"
#include "shop/shop_scene_draw.h"
#include "shop/shop_texts.h"
#include "tests/frontend/display/frontend_display_fixture.h"

namespace {

constexpr uint32_t kWood = 0x7A4A28u;  // the cell frame's border
constexpr uint32_t kTick = 0x50C85Au;  // the owned mark
constexpr uint32_t kBadge = 0x5A96E6u; // the level badge

struct SSize {
    int w, h;
};

class ShopSceneDisplay : public FrontendDisplay, public ::testing::WithParamInterface<SSize> {
protected:
    void SetUp() override
    {
        const SSize s = GetParam();
        Open(s.w, s.h);
        QZAFileOp().Mount(testsupport::GameDir() + "/data/shop.pak", "shop", false);
        Game_LoadLoginMenuAndShopSheets();
        Shop_LoadTexts();
        g_SaveData = SSaveData();
        g_SaveData.Stars = 2500;
        g_ShopItems.clear();
        for (int32_t id = 1000; id <= 1003; ++id) {
            SShopItem item;
            item.id = id;
            item.categories = {SHOP_CATEGORY_MISC};
            item.unlocked = true;
            item.stock = 1;
            item.currency = 0;
            item.price = 2500 + 500 * (id - 1000);
            g_ShopItems.push_back(item);
        }
        g_ShopItems[1].stock = 0;          // owned
        g_ShopItems[2].requiredLevel = 12; // a level badge
        g_ShopItems.push_back(g_ShopItems[0]);
        g_ShopItems.back().id = 50; // a card, on the cards tab
        g_ShopItems.back().categories = {SHOP_CATEGORY_CARDS};
        g_ShopState = SHOP_STATE_BROWSING;
        g_ShopSelectedIndex = -1;
        Shop_BuildItemWindow();
        Shop_CreateCurrencyWindow();
        g_ShopItemWindow->GetHeader()->SelectTab(SHOP_CATEGORY_MISC);
    }
    void TearDown() override
    {
        Shop_ReleaseItemWindow();
        g_ShopCurrencyWindow.reset();
        g_ShopItems.clear();
        Game_ReleaseLoginAndMenuSheets();
        Game_ReleaseShopAndTitleSheets();
        g_ShopSystemTexture = nullptr;
        g_ShopPictTexture = nullptr;
        Close();
    }
    // Pixels of a row that are near the colour.
    int Count(int x0, int x1, int y, uint32_t rgb, int tolerance = 30) const
    {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            n += Near(Rgb(x, y), rgb, tolerance);
        return n;
    }
};

TEST_P(ShopSceneDisplay, ShopMisc)
{
    const int W = GetParam().w, H = GetParam().h;
    Shop_DrawScene();
    Capture();

    // The window from (48, H / 2 - (H - 236) / 2 - 22) across W - 96: its frame differs from the
    // background just inside its left edge, not just outside.
    const SIntRect r = g_ShopItemWindow->GetRect();
    EXPECT_EQ(r.right - r.left, W - 96);
    EXPECT_EQ(r.top, H / 2 - (H - 236) / 2 - 22);
    const int midY = (r.top + r.bottom) / 2;
    EXPECT_FALSE(Near(Rgb(r.left + 6, midY), Rgb(r.left - 6, midY), 12))
        << std::hex << Rgb(r.left + 6, midY) << " " << Rgb(r.left - 6, midY);

    const std::vector<SIntRect> cells = g_ShopItemWindow->GetFocusedView()->GetCellRects();
    ASSERT_EQ(cells.size(), 4u);
    const float s = g_ShopItemWindow->GetFocusedView()->GetPages()[0].GetRows()[0].GetItems().size() == 4
                        ? static_cast<CShopItemWindowItem*>(
                              g_ShopItemWindow->GetFocusedView()->GetPages()[0].GetRows()[0].GetItems()[0])
                              ->GetScale()
                        : 0.0f;
    for (const SIntRect& c : cells) {
        // The frame is 154 x scale wide: its wooden border at both ends of the price plate's row.
        EXPECT_EQ(c.right - c.left, int(154 * s + 0.5f));
        const int y = c.top + (c.bottom - c.top) * 160 / 186;
        EXPECT_GT(Count(c.left, c.left + 4, y, kWood), 0) << c.left;
        EXPECT_GT(Count(c.right - 4, c.right, y, kWood), 0) << c.right;
    }
    // The owned mark on the second cell, near its top left; the level badge on the third, top right.
    const SIntRect& owned = cells[1];
    const int mx = owned.left + int(20 * s), my = owned.top + int(20 * s);
    EXPECT_TRUE(Near(Rgb(mx, my + int(12 * s)), kTick, 40) || Near(Rgb(mx - int(10 * s), my), kTick, 40))
        << std::hex << Rgb(mx, my + int(12 * s));
    EXPECT_EQ(Count(cells[0].left, cells[0].left + int(40 * s), my, kTick, 40), 0);
    const SIntRect& level = cells[2];
    const int lx = level.right - int(16 * s), ly = level.top + int(10 * s);
    EXPECT_GT(Count(lx - int(10 * s), lx + int(10 * s), ly, kBadge, 40), 0) << std::hex << Rgb(lx, ly);
    EXPECT_EQ(Count(cells[3].right - int(26 * s), cells[3].right - int(6 * s), ly, kBadge, 40), 0);
}

// A die's confirmation on its green banner, the buttons 60 px lower than for a card; then the card
// reveal, which hides the pointer while the card flies, and the shown card's rosette and NEW burst.
TEST_P(ShopSceneDisplay, ShopConfirmAndReveal)
{
    const int W = GetParam().w, H = GetParam().h, cx = W / 2, cy = H / 2;
    g_ShopState = SHOP_STATE_CONFIRMING;
    g_ShopStateFrames = 30;
    g_ShopSelectedIndex = 4;
    Shop_DrawScene();
    Capture("_card");
    const uint32_t cardButton = Rgb(cx - 120, cy + 180);
    g_ShopSelectedIndex = 0; // dice 1000
    Shop_DrawScene();
    Capture("_dice");
    // The banner's upper part in green at cy - 60, its grey lines at cy - 120 and cy + 120.
    EXPECT_TRUE(Near(Rgb(8, cy - 60), 0xC0FFC0, 6)) << std::hex << Rgb(8, cy - 60);
    EXPECT_TRUE(Near(Rgb(8, cy - 120), 0x646464, 6)) << std::hex << Rgb(8, cy - 120);
    EXPECT_TRUE(Near(Rgb(8, cy + 120), 0x646464, 6)) << std::hex << Rgb(8, cy + 120);
    EXPECT_FALSE(Near(Rgb(8, cy + 126), 0x646464, 6));
    EXPECT_TRUE(Near(Rgb(cx - 120, cy + 240), cardButton, 8))
        << std::hex << Rgb(cx - 120, cy + 240) << " " << cardButton;
    EXPECT_FALSE(Near(Rgb(cx - 120, cy + 180), cardButton, 8));

    g_ShopSelectedIndex = 4;
    g_ShopRevealCardId = 50;
    g_ShopRevealCardIsNew = true;
    g_ShopFrameCounter = 120;
    g_ShopState = SHOP_STATE_CARD_SHOWN;
    Shop_DrawScene();
    Capture("_shown");
    const uint32_t withPointer = Rgb(3, 8);
    // The rosette into (cx + 120, cy - 220)-(cx + 320, cy - 20); the burst's red around its word.
    EXPECT_FALSE(Near(Rgb(cx + 220, cy - 134), Rgb(8, cy - 134), 20)) << std::hex << Rgb(cx + 220, cy - 134);
    const int bx = H < 700 ? cx - 220 : cx - 343, by = H < 700 ? cy - 170 : cy - 231;
    const SPixel burst = At(bx - 45, by);
    EXPECT_GT(int(burst.r), int(burst.g) + 60) << int(burst.r) << " " << int(burst.g);
    g_ShopState = SHOP_STATE_CARD_REVEAL;
    g_ShopStateFrames = 10;
    Shop_DrawScene();
    Capture("_flying");
    EXPECT_FALSE(Near(Rgb(3, 8), withPointer, 10)) << "no pointer while the card flies";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShopSceneDisplay, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         [](const auto& info) { return std::to_string(info.param.w); });

} // namespace
