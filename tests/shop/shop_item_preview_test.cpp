// The confirmation's preview figures by item, a crate's contents text, the crate prize's figure
// and the opening's run from the shaking box to the prize.
#include <string>
#include <vector>

#include "shop/crate_opening_draw.h"
#include "shop/shop_item_preview.h"
#include "shop/shop_texts.h"
#include "tests/shop/shop_fixture.h"

namespace {

using ShopItemPreview = shoptest::ShopTest;

SUnitLook L(int32_t colour, int32_t hair, int32_t hat, int32_t extra = 0, int32_t pose = 0)
{
    SUnitLook look;
    look.colourVariant = colour;
    look.hairColour = hair;
    look.hat = hat;
    look.extraValue = extra;
    look.pose = pose;
    return look;
}

TEST_F(ShopItemPreview, TheFiguresWearWhatTheItemGrants)
{
    struct SRow {
        int32_t id;
        int figure; // 0..3
        int32_t unit;
        SUnitLook look, partner;
    };
    const SRow rows[] = {
        // A colour set: figure n in colour n; the paired-outfit unit 101 (roster 3) shows its second
        // outfit on figures 2 and 4.
        {2000, 2, 100, L(3, -1, -1), L(3, -1, -1)},
        {2003, 1, 101, L(2, -1, -1, 1), L(2, -1, -1)},
        {2003, 2, 101, L(3, -1, -1), L(3, -1, -1)},
        // Packs on the four starters.
        {3000, 3, 103, L(7, -1, -1), L(7, -1, -1)},
        {3001, 0, 100, L(6, -1, -1), L(6, -1, -1)},
        {4000, 1, 101, L(10, -1, 5), L(10, -1, 5)},
        // One unit's hat; 105 (roster 4) also on figure 2 in its second outfit over the plain one.
        {4104, 0, 105, L(0, -1, 6), L(0, -1, 6)},
        {4104, 1, 105, L(0, -1, 6, 1), L(0, -1, 6)},
        {5202, 0, 20005, L(0, -1, 12), L(0, -1, 12)},
        {5204, 0, 20018, L(0, -1, 13), L(0, -1, 13)},
        // Hair colours: roster k / 4 in hair 4 + k mod 4 (8 + for the upper row); the paired unit's
        // second figure wears the second outfit as both looks.
        {7101, 0, 100, L(0, 5, -1), L(0, 5, -1)},
        {7416 + 13, 1, 101, L(0, 9, -1, 1), L(0, 9, -1, 1)},
    };
    for (const SRow& r : rows) {
        SShopPreviewFigure figures[kShopPreviewFigures];
        Shop_GetPreviewFigures(r.id, figures);
        const SShopPreviewFigure& f = figures[r.figure];
        EXPECT_TRUE(f.clear) << r.id;
        EXPECT_EQ(f.unitId, r.unit) << r.id;
        EXPECT_EQ(f.look, r.look) << r.id << " figure " << r.figure + 1;
        EXPECT_EQ(f.partnerLook, r.partner) << r.id << " figure " << r.figure + 1;
    }
    // A single hat leaves figures 2..4 as they were (unless the unit is paired); other items touch
    // none.
    for (int32_t id : {4100, 9999, 50, 1000}) {
        SShopPreviewFigure figures[kShopPreviewFigures];
        Shop_GetPreviewFigures(id, figures);
        for (int n = id == 4100 ? 1 : 0; n < kShopPreviewFigures; ++n)
            EXPECT_FALSE(figures[n].clear || figures[n].unitId != 0) << id << " figure " << n + 1;
    }
}

TEST_F(ShopItemPreview, ACratesContentsListItsPrizesWithTheirChances)
{
    g_ShopTexts[kShopTextCrateContents].text = "Holds:";
    for (int j = 0; j < 13; ++j)
        g_ShopTexts[kShopTextFirstLoot + j].text = "L" + std::to_string(j);
    EXPECT_EQ(Shop_BuildCrateContents(2), "Holds:\nL12");
    for (int32_t kind : {0, 1, 3}) {
        const std::string text = Shop_BuildCrateContents(kind);
        EXPECT_EQ(text.rfind("Holds:\n", 0), 0u) << text;
        // The chances are the bands' widths: they add up to the whole scale.
        int sum = 0, lines = 0;
        for (size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1), ++lines)
            sum += std::stoi(text.substr(at + 1));
        EXPECT_EQ(sum, 100) << text;
        EXPECT_GE(lines, 1) << text;
    }
    g_ShopTexts.clear();
    // Without texts the list keeps its chances.
    EXPECT_EQ(Shop_BuildCrateContents(2), "\n");
}

TEST_F(ShopItemPreview, TheCratePrizesFigureWearsThePrize)
{
    struct SRow {
        int32_t type, value;
        bool figure;
        int32_t unit;
        SUnitLook look;
    };
    const SRow rows[] = {
        {CRATE_PRIZE_POSE, 25, true, 109, L(0, -1, -1, 0, 1)},   // roster 2, pose 1
        {CRATE_PRIZE_HAIR, 13, true, 104, L(0, 9, -1)},          // roster 1, hair 4 + 5
        {CRATE_PRIZE_SPECIAL_COLOUR, 0, true, 107, L(9, -1, -1)},
        {CRATE_PRIZE_AUTUMN_HAT_2, 3, true, 101, L(0, -1, 10)},
        {CRATE_PRIZE_UNIT_CARD, 50, true, Db_FindCard(50) ? Db_FindCard(50)->unitId : -1, L(0, -1, -1)},
        {CRATE_PRIZE_HOME_MARK, 4, false, 0, {}},
        {CRATE_PRIZE_VORNS, 20, false, 0, {}},
        {CRATE_PRIZE_AUTUMN_HAT, -1, false, 0, {}}, // nothing was won
    };
    for (const SRow& r : rows) {
        int32_t unit = -2;
        SUnitLook look;
        EXPECT_EQ(Shop_GetCrateFigureLook(r.type, r.value, unit, look), r.figure) << r.type;
        if (r.figure) {
            EXPECT_EQ(unit, r.unit) << r.type;
            EXPECT_EQ(look, r.look) << r.type;
        }
    }
}

TEST_F(ShopItemPreview, TheOpeningRunsItsFramesOnceThenRepeatsTheEnd)
{
    for (const auto& [kind, rewound] : {std::pair{0, 60}, {2, 62}, {3, 60}}) {
        g_CrateOpening = SCrateOpening();
        g_CrateOpening.active = true;
        g_CrateOpening.phase = 100;
        g_CrateOpening.kind = kind;
        for (int k = 0; k < 2 * kCrateFrames; ++k)
            Shop_DrawCrateOpening();
        EXPECT_EQ(g_CrateOpening.phase, 100) << kind;
        Shop_DrawCrateOpening();
        EXPECT_EQ(g_CrateOpening.phase, 200) << kind;
        EXPECT_EQ(g_CrateOpening.frame, rewound + 1) << kind;
    }
    // Closed, nothing moves.
    g_CrateOpening = SCrateOpening();
    Shop_DrawCrateOpening();
    EXPECT_EQ(g_CrateOpening.frame, 0);
}

} // namespace
