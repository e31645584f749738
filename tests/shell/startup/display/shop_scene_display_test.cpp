// The shop scene as the start-up wires it, on the OpenGL device with the kit's sheets and fonts,
// at 1280 x 720 and 800 x 600: the misc tab's cells with prices, an owned mark and a level badge, in
// the list window that leaves 96 by 236 px of the screen and sits 22 px above the middle; the home
// page's tiles with their pictures; the confirmation's previews (the die in the air, figures
// turning in, a crate with its contents); the card reveal; the crate's prize; the wait and the
// error box. Frames go to build/frames/Sizes_ShopSceneDisplay.<test>_<width>[_<what>].png.
#include <algorithm>
#include <string>
#include <vector>

#include "board/field_names.h"
#include "board/game_object.h"
#include "board/official_field_list.h"
#include "frontend/ui/tooltip.h"
#include "shell/board_piece_textures.h"
#include "shell/interface_sheets.h"
#include "shell/save_data.h"
#include "shop/crate_prize_rolls.h"
#include "shop/currency_window.h"
#include "shop/pet_graphics.h"
#include "shop/pet_ownership.h"
#include "shop/shop_catalogue.h"
#include "shop/shop_item_preview.h"
#include "shop/shop_preview_draw.h"
#include "shop/shop_item_window_build.h"
#include "shop/shop_purchase_grants.h"
#include "shop/shop_scene.h"
#include "shop/shop_scene_draw.h"
#include "shop/shop_texts.h"
#include "tests/frontend/display/frontend_display_fixture.h"
#include "tests/matchview/kit_cards.h"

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
        QZAFileOp().Mount(testsupport::GameDir() + "/data/animation.pak", "animation", false);
        // The card table, its texts and its frames, as the start-up loads them: the reveal draws a
        // real card face.
        QZAFileOp().Mount(testsupport::GameDir() + "/data/cards.pak", "cards/", false);
        kitcards::LoadCardWorld();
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
        Shop_CloseCrate();
        g_CrateOpening = SCrateOpening();
        Shop_ReleaseGraphics();
        Shop_ReleasePreviewDrawing();
        for (int n = 0; n <= kShopPreviewFigures; ++n)
            g_ShopFigureCalls.clear(n);
        g_ShopSteamResult = SShopSteamResult();
        g_ShopDiceToss = SShopDiceToss();
        Shop_ReleaseItemWindow();
        g_ShopCurrencyWindow.reset();
        g_ShopItems.clear();
        Game_ReleaseLoginAndMenuSheets();
        Game_ReleaseShopAndTitleSheets();
        g_ShopSystemTexture = nullptr;
        g_ShopPictTexture = nullptr;
        kitcards::ReleaseCardWorld();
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
    // The card's face at (cx - 180, cy), or (cx - 100, cy) at 75 % on 600 px: its picture at the
    // centre and its frame just inside its left edge differ from the banner, which shows again
    // just outside that edge.
    const bool small = H < 700;
    const int cardX = small ? cx - 100 : cx - 180;
    const int cardLeft = cardX - (small ? 135 : 180);
    const uint32_t banner = Rgb(8, cy);
    EXPECT_FALSE(Near(Rgb(cardX, cy), banner, 20)) << std::hex << Rgb(cardX, cy) << " " << banner;
    EXPECT_FALSE(Near(Rgb(cardLeft + 6, cy), banner, 20)) << std::hex << Rgb(cardLeft + 6, cy);
    EXPECT_TRUE(Near(Rgb(cardLeft - 6, cy), banner, 6)) << std::hex << Rgb(cardLeft - 6, cy);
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

// The home page of a new save's catalogue: each tile's picture fills its window (no white left at
// its middle, where the cell's backing is white) and the tiles of two and three units are 316 and
// 484 px wide at the page's scale.
TEST_P(ShopSceneDisplay, ShopHome)
{
    Shop_ReleaseItemWindow();
    g_SaveData = SSaveData();
    const uint8_t name[10] = {1, 2, 3, 0x50, 0x50, 0x50, 0x50, 0x50, 0x50, 0x50};
    Game_StartNewSave(0, 100, name);
    g_SaveData.Stars = 2500;
    g_ShopItems.clear();
    Shop_BuildItemImages();
    Shop_BuildCatalogue();
    Shop_BuildItemWindow();
    Shop_DrawScene();
    Capture();
    CShopItemWindowItemView* view = g_ShopItemWindow->GetFocusedView();
    const std::vector<SIntRect> cells = view->GetCellRects();
    ASSERT_GE(cells.size(), 8u);
    const CQZARow& row = view->GetPages()[0].GetRows()[0];
    const float s = static_cast<CShopItemWindowItem*>(row.GetItems()[0])->GetScale();
    std::vector<int> widths;
    for (const SIntRect& c : cells) {
        widths.push_back(c.right - c.left);
        const int x = (c.left + c.right) / 2, y = c.top + int(71 * s);
        EXPECT_FALSE(Near(Rgb(x, y), 0xFFFFFF, 6)) << "a tile with no picture at " << c.left << "," << c.top;
    }
    EXPECT_NE(std::find(widths.begin(), widths.end(), int(316 * s + 0.5f)), widths.end());
    EXPECT_NE(std::find(widths.begin(), widths.end(), int(484 * s + 0.5f)), widths.end());
    EXPECT_NE(std::find(widths.begin(), widths.end(), int(154 * s + 0.5f)), widths.end());
}

// The previews: the die in the air beside the mirrored avatar, a colour pack's four figures in
// the middle of their turn (frame 5, mirrored at full width) and after it, and a crate with its
// box of contents beside it.
TEST_P(ShopSceneDisplay, ShopConfirmPreviews)
{
    const int W = GetParam().w, H = GetParam().h, cx = W / 2, cy = H / 2;
    g_ShopState = SHOP_STATE_CONFIRMING;
    g_ShopSelectedIndex = 0; // dice 1000
    Shop_StartDiceToss();
    g_ShopDiceToss.active = true;
    g_ShopDiceToss.y = 40;
    g_ShopStateFrames = 30;
    Shop_DrawScene();
    Capture("_dice");
    // The die, 40 px up from its floor: inside (cx - 112, cy - 2)-(cx - 48, cy + 62).
    EXPECT_GT(Differing(cx - 104, cy + 6, cx - 56, cy + 54, Rgb(cx - 80, cy - 100), 24), 400);

    SShopItem pack = g_ShopItems[0];
    pack.id = 3000;
    pack.categories = {SHOP_CATEGORY_MISC};
    g_ShopItems.push_back(pack);
    g_ShopSelectedIndex = int32_t(g_ShopItems.size()) - 1;
    Shop_ShowItemPreview(3000);
    const uint32_t banner = 0xFFCF8A;
    for (int frames : {5, 40}) {
        g_ShopStateFrames = frames;
        Shop_DrawScene();
        Capture(frames == 5 ? "_looks_turning" : "_looks");
        // Figure n stands at x = cx - 184 + 120 (n - 1), over the banner's upper part.
        for (int n = 0; n < 4; ++n)
            EXPECT_GT(Differing(cx - 184 + 120 * n - 30, cy - 110, cx - 184 + 120 * n + 30, cy - 30, banner, 30), 200)
                << "figure " << n + 1 << " at frame " << frames;
    }

    pack.id = 7000;
    g_ShopItems.push_back(pack);
    g_ShopSelectedIndex = int32_t(g_ShopItems.size()) - 1;
    Shop_ShowItemPreview(7000);
    // The box shows once its delay is over.
    uint64_t (*clock)() = g_TooltipClock;
    g_TooltipClock = [] { return uint64_t(1) << 40; };
    g_ShopStateFrames = 40;
    Shop_DrawScene();
    Capture("_crate");
    g_TooltipClock = clock;
    // The crate's first frame: its box around (cx + 25, cy - 46); the contents box right of it.
    EXPECT_GT(Differing(cx - 20, cy - 90, cx + 60, cy - 10, banner, 30), 2000);
    ASSERT_NE(g_ShopCrateTooltip, nullptr);
    const SIntRect tip = g_ShopCrateTooltip->GetPlacedRect();
    EXPECT_GE(tip.left, cx + 125 - 1);
    EXPECT_GT(tip.bottom - tip.top, 60);
}

// The crate's prize: the avatar, the burst box and 20 vorns in digits; then the wait for the
// inventory with its nine dots, and the error box with its OK button.
TEST_P(ShopSceneDisplay, ShopCrateWaitAndError)
{
    const int W = GetParam().w, H = GetParam().h, cx = W / 2, cy = H / 2;
    Shop_LoadCrateFrames(0);
    g_CrateOpening = SCrateOpening();
    g_CrateOpening.active = true;
    g_CrateOpening.phase = 200;
    g_CrateOpening.frame = 76;
    g_CrateOpening.prizeType = CRATE_PRIZE_VORNS;
    g_CrateLastPrize = 20;
    g_ShopState = SHOP_STATE_CRATE_OPENED;
    Shop_DrawScene();
    Capture("_crate");
    const uint32_t banner = 0xFFCF8A;
    // The opened box in (cx - 56, cy - 356)-(cx + 456, cy + 156): its body around (cx + 200, cy + 30).
    EXPECT_GT(Differing(cx + 150, cy - 10, cx + 250, cy + 70, banner, 30), 3000);
    // The amount in digits over the box's middle: "20", right-aligned from cx + 29, rows cy - 33 to
    // cy - 1.
    EXPECT_GT(Differing(cx - 29, cy - 33, cx + 29, cy - 1, Rgb(cx - 29, cy - 40), 30), 300);

    g_CrateOpening = SCrateOpening();
    g_ShopState = SHOP_STATE_WAITING;
    g_ShopSelectedIndex = 0;
    g_ShopSteamResult = SShopSteamResult();
    Shop_DrawScene();
    Capture("_wait");
    const uint32_t box = Rgb(cx - 160, cy - 40);
    int dots = 0;
    for (int k = -4; k <= 4; ++k)
        dots += !Near(Rgb(cx + 25 * k, cy), box, 30);
    EXPECT_EQ(dots, 9);
    EXPECT_TRUE(Near(Rgb(cx + 12, cy), box, 30)) << "the box between the dots";

    // A pet's wait: its pink banner behind the box, the pet standing 256 x 256 scaled 1.5 with its
    // pivot at (179.2, 256) on (cx, cy + 110); a floating pet keeps its height (the shown pet's own
    // flag decides).
    SShopItem pet = g_ShopItems[0];
    pet.id = 5301;
    g_ShopItems.push_back(pet);
    g_ShopSelectedIndex = int32_t(g_ShopItems.size()) - 1;
    g_ShopStateFrames = 0;
    g_PetDrawCount = 0;
    Shop_DrawScene();
    Capture("_pet");
    EXPECT_TRUE(Near(Rgb(8, cy - 60), 0xFFB7D4, 8)) << std::hex << Rgb(8, cy - 60);
    EXPECT_EQ(g_PetDrawCount, 1);
    EXPECT_EQ(Shop_GetPetInSlot(kPetSlotScratch), 2);
    EXPECT_EQ(g_LastPetDraw.destination.x0, int(float(cx) - 268.8f));
    EXPECT_EQ(g_LastPetDraw.destination.x1, int(float(cx) + 115.2f));
    EXPECT_EQ(g_LastPetDraw.destination.y1, cy + 110);
    // Pet 2 does not float: it breathes, 1.5 + 0.02 sin t high, its feet kept.
    g_ShopStateFrames = 16;
    Shop_DrawScene();
    EXPECT_EQ(g_LastPetDraw.destination.y1, cy + 110);
    EXPECT_NEAR(g_LastPetDraw.destination.y1 - g_LastPetDraw.destination.y0, 256 * 1.52, 1.0);
    g_ShopSelectedIndex = 0;

    g_ShopSteamResult.arrived = true;
    g_ShopSteamResult.succeeded = false;
    Shop_DrawScene();
    Capture("_error");
    EXPECT_TRUE(Near(Rgb(cx - 150, cy), Rgb(cx - 150, cy - 40), 30)) << "the error box";
    const SPixel ok = At(cx - 50, cy + 190);
    EXPECT_GT(int(ok.g), int(ok.r) + 15) << "its green OK button";
    EXPECT_FALSE(Near(Rgb(cx - 150, cy - 40), Rgb(cx - 150, cy - 70), 30)) << "the box's top edge";
}

// Cells of items that show a unit (hair colours): the unit's head in the picture window, not the
// window's white.
TEST_P(ShopSceneDisplay, ShopFigureCells)
{
    Shop_ReleaseItemWindow();
    Shop_BuildItemImages();
    g_ShopItems.resize(2);
    for (int k = 0; k < 2; ++k) {
        SShopItem& item = g_ShopItems[size_t(k)];
        item = SShopItem();
        item.id = 7100 + k;
        item.categories = {SHOP_CATEGORY_CHARACTERS};
        item.unlocked = true;
        item.stock = 1;
        item.currency = 1;
        item.price = 75;
        item.image = &g_ShopItemImages[item.id];
    }
    ASSERT_EQ(g_ShopItems[0].image->kind, 1);
    Shop_BuildItemWindow();
    g_ShopItemWindow->GetHeader()->SelectTab(SHOP_CATEGORY_CHARACTERS);
    Shop_DrawScene();
    Capture();
    const std::vector<SIntRect> cells = g_ShopItemWindow->GetFocusedView()->GetCellRects();
    ASSERT_EQ(cells.size(), 2u);
    for (const SIntRect& c : cells) {
        const int h = c.bottom - c.top;
        EXPECT_GT(Differing(c.left + (c.right - c.left) / 4, c.top + h / 10, c.right - (c.right - c.left) / 4,
                            c.top + h * 7 / 10, 0xFFFFFF, 12),
                  200)
            << c.left;
    }
}

// The owned filter's caption is fitted into 120 px on a screen narrower than 1280, into 350 from 1280 on.
TEST_P(ShopSceneDisplay, TheOwnedFilterCaptionFitsTheScreensWidth)
{
    const int saved = g_ResolutionWidth;
    for (const auto& [width, box] : {std::pair{1279, 120}, std::pair{1280, 350}}) {
        g_ResolutionWidth = width;
        Shop_LoadTexts();
        EXPECT_EQ(Shop_GetText(kShopTextFilterOwned).boxWidth, box) << width;
    }
    g_ResolutionWidth = saved;
    Shop_LoadTexts();
}

// A field's confirmation: the field in 3-D across the middle of the screen, its panels on it.
TEST_P(ShopSceneDisplay, ShopField)
{
    const int W = GetParam().w, H = GetParam().h, cy = H / 2;
    QZAFileOp files;
    const std::string data = testsupport::GameDir() + "/data/";
    for (const auto& [archive, point] :
         {std::pair{"fields.pak", "officialfieldtextures"}, std::pair{"field.pak", "field"}})
        files.Mount(data + archive, point, false);
    Eng_LoadVertexShaders();
    Eng_SetAmbientLight(1.0f);
    Eng_SetLightColor(0, 1.0f, 1.0f, 1.0f);
    SVector3 down = Board_Vector(0.0f, -1.0f, 0.0f);
    Eng_SetLightDirection(0, down);
    Board_LoadFieldNameTable();
    Board_LoadFieldEventTable();
    Board_CreateFieldList();
    Game_LoadPanelAndHomeMarkTextures();
    SShopItem field = g_ShopItems[0];
    field.id = 200;
    field.categories = {SHOP_CATEGORY_FIELDS};
    g_ShopItems.push_back(field);
    g_ShopState = SHOP_STATE_CONFIRMING;
    g_ShopStateFrames = 30;
    g_ShopSelectedIndex = 4; // a card: no preview in the strip
    Shop_DrawScene();
    Capture("_card");
    std::vector<uint32_t> without;
    for (int y = cy - H / 6; y < cy + H / 6; y += 4)
        for (int x = 0; x < W; x += 4)
            without.push_back(Rgb(x, y));
    g_ShopSelectedIndex = int32_t(g_ShopItems.size()) - 1;
    Shop_DrawScene();
    Capture();
    size_t k = 0, changed = 0;
    for (int y = cy - H / 6; y < cy + H / 6; y += 4)
        for (int x = 0; x < W; x += 4)
            changed += !Near(Rgb(x, y), without[k++], 24);
    EXPECT_GT(changed, without.size() / 4) << changed << " of " << without.size();
    Board_ReleaseFieldList();
    Game_ReleasePanelTextures();
    Game_ReleaseHomeMarks();
    Eng_ReleaseResourceList(&g_VertexShaderList);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShopSceneDisplay, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         [](const auto& info) { return std::to_string(info.param.w); });

} // namespace
