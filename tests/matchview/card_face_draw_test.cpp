// The pieces of a card face in the null device's draw log: the back for cards 0, 2 and unknown
// ids, the frame and picture, the star-cost and level stacks, the name, the text block with and
// without the description, the marker, corner icon and banner, and on unit cards the HP line, the
// stat digits, the recovery strip and the turned atlas labels; the name plate.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "matchview/card_drawing.h"
#include "tests/matchview/card_fixture.h"

namespace {

using cardtest::CardBench;
using cardtest::kBoostCard;
using cardtest::kUnitCard;
using fetest::Device;
using fetest::SQuad;

// A drawn piece: destination and source (right and bottom inclusive) in whole pixels.
struct SPiece {
    int l, t, r, b;
    int sl, st, sr, sb;
};

SPiece PieceOf(const SQuad& q, const CTexture* t)
{
    const float w = float(t->GetWidth()), h = float(t->GetHeight());
    const float u0 = std::min(std::min(q.u[0], q.u[1]), q.u[2]), u1 = std::max(std::max(q.u[0], q.u[1]), q.u[2]);
    const float v0 = std::min(std::min(q.v[0], q.v[1]), q.v[2]), v1 = std::max(std::max(q.v[0], q.v[1]), q.v[2]);
    return {int(std::lround(q.Left())),  int(std::lround(q.Top())),
            int(std::lround(q.Right())), int(std::lround(q.Bottom())),
            int(std::lround(u0 * w)),    int(std::lround(v0 * h)),
            int(std::lround(u1 * w)) - 1, int(std::lround(v1 * h)) - 1};
}

std::vector<SPiece> PiecesFrom(const std::vector<SQuad>& quads, const CTexture* t)
{
    std::vector<SPiece> pieces;
    for (const SQuad& q : quads)
        if (t && q.texture == Device(t))
            pieces.push_back(PieceOf(q, t));
    return pieces;
}

class CardFace : public CardBench {
protected:
    std::vector<SQuad> Draw(int32_t card, int size, int x, int y, float sx, float sy,
                            bool flavour = true, bool description = true)
    {
        return Record([&] {
            View_DrawCard(card, size, x, y, sx, sy, 0.0f, 0xFFFFFFFFu, flavour, description);
        });
    }
    CTexture* Label(int32_t card, int size) { return g_CardPictureCaches[size].at(card).label; }
    CTexture* Sheet(int size) { return g_CardSystemSheets[size]; }
};

TEST_F(CardFace, BackAndUnknownCardsDrawTheBackOnly)
{
    const size_t cards = g_CardDefs.size();
    for (int32_t card : {0, 2, 77777}) {
        const auto quads = Draw(card, 1, 400, 300, 1, 1);
        ASSERT_EQ(quads.size(), 1u) << card;
        const SPiece p = PieceOf(quads[0], g_CardBackTextures[1]);
        EXPECT_EQ(quads[0].texture, Device(g_CardBackTextures[1]));
        EXPECT_EQ(p.l, 310);
        EXPECT_EQ(p.t, 175);
        EXPECT_EQ(p.r, 490);
        EXPECT_EQ(p.b, 425);
        EXPECT_EQ(p.sr, 180);
        EXPECT_EQ(p.sb, 250);
    }
    EXPECT_EQ(g_CardDefs.size(), cards);
    EXPECT_EQ(CachedEntries(), 0u);
    EXPECT_TRUE(Draw(kBoostCard, 3, 400, 300, 1, 1).empty());
}

TEST_F(CardFace, FramePictureAndTheStacksOfCostAndLevel)
{
    const auto quads = Draw(kBoostCard, 1, 400, 300, 1, 1);
    ASSERT_GE(quads.size(), 2u);
    EXPECT_EQ(quads[0].texture, Device(g_CardFrameTextures[2][1]));
    CTexture* picture = g_CardPictureCaches[1].at(kBoostCard).picture;
    const std::vector<SPiece> pic = PiecesFrom(quads, picture);
    ASSERT_EQ(pic.size(), 1u);
    EXPECT_EQ(pic[0].l, 336);
    EXPECT_EQ(pic[0].t, 206);
    EXPECT_EQ(pic[0].r, 464);
    EXPECT_EQ(pic[0].sr, 127);

    // Cost 23: two "ten" icons, then three "one" icons, upward along the right edge; level 2:
    // three icons of level 2 downward along the left edge.
    std::vector<SPiece> cost, level;
    for (const SPiece& p : PiecesFrom(quads, Sheet(1))) {
        if (p.st == 0 && p.sb == 19)
            cost.push_back(p);
        if (p.st == 20 && p.sb == 39)
            level.push_back(p);
    }
    ASSERT_EQ(cost.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cost[size_t(i)].l, 466) << i;
        EXPECT_EQ(cost[size_t(i)].t, 300 - (10 + 16 * i) - 8) << i;
        EXPECT_EQ(cost[size_t(i)].sl, i < 2 ? 0 : 20) << i;
    }
    ASSERT_EQ(level.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(level[size_t(i)].sl, 40);
        EXPECT_EQ(level[size_t(i)].l, 318);
        EXPECT_EQ(level[size_t(i)].t, 300 - 47 + 16 * i - 8);
    }
}

TEST_F(CardFace, CostsAndLevelsAtTheirEdges)
{
    // cost, level: icons drawn and the first icon's source column.
    struct SCase {
        int cost, level;
        size_t costIcons;
        int firstCostColumn;
        size_t levelIcons;
    };
    for (const SCase c : {SCase{0, -1, 0, 0, 0}, SCase{-1, 0, 1, 60, 1}, SCase{10, 4, 1, 0, 5},
                          SCase{-50, 1, 5, 40, 2}}) {
        g_CardDefs[kBoostCard].starCost = c.cost;
        g_CardDefs[kBoostCard].minLevel = c.level;
        std::vector<SPiece> cost, level;
        for (const SPiece& p : PiecesFrom(Draw(kBoostCard, 1, 400, 300, 1, 1), Sheet(1))) {
            if (p.st == 0 && p.sb == 19)
                cost.push_back(p);
            if (p.st == 20 && p.sb == 39)
                level.push_back(p);
        }
        EXPECT_EQ(cost.size(), c.costIcons) << c.cost;
        if (!cost.empty()) {
            EXPECT_EQ(cost[0].sl, c.firstCostColumn) << c.cost;
        }
        EXPECT_EQ(level.size(), c.levelIcons) << c.level;
    }
}

TEST_F(CardFace, NameTextBlockAndTheOtherCardsPieces)
{
    const auto quads = Draw(kBoostCard, 1, 400, 300, 1, 1);
    const std::vector<SPiece> texts = PiecesFrom(quads, Label(kBoostCard, 1));
    ASSERT_EQ(texts.size(), 3u);
    // Name: (2, 2)-(61, 11) centred on (400, 192).
    EXPECT_EQ(texts[0].sl, 2);
    EXPECT_EQ(texts[0].sr, 61);
    EXPECT_EQ(texts[0].sb, 11);
    EXPECT_EQ(texts[0].l, 370);
    EXPECT_EQ(texts[0].r, 430);
    EXPECT_EQ(texts[0].t, 187);
    // Description from (2, 40), flavour from (2, 160), left edge x - 71.
    EXPECT_EQ(texts[1].st, 40);
    EXPECT_EQ(texts[1].l, 329);
    EXPECT_EQ(texts[2].st, 160);
    EXPECT_EQ(texts[2].l, 329);
    EXPECT_GT(texts[2].t, texts[1].b);

    const std::vector<SPiece> sheet = PiecesFrom(quads, Sheet(1));
    auto find = [&](int sl, int st) {
        for (const SPiece& p : sheet)
            if (p.sl == sl && p.st == st)
                return p;
        return SPiece{};
    };
    const SPiece marker = find(150, 0), corner = find(144 + 16, 16), banner = find(0, 128 + 32);
    EXPECT_EQ(marker.l, 448);
    EXPECT_EQ(marker.t, 344);
    EXPECT_EQ(marker.r, 472);
    EXPECT_EQ(corner.l, 467);
    EXPECT_EQ(corner.t, 184);
    EXPECT_EQ(banner.l, 355);
    EXPECT_EQ(banner.t, 406);
    EXPECT_EQ(banner.sr, 127);

    // The artist credit, right-aligned at x + 64 below the picture.
    const std::vector<SPiece> artist = PiecesFrom(quads, g_CardCreditAtlas[1]);
    ASSERT_EQ(artist.size(), 1u);
    EXPECT_EQ(artist[0].r, 464);
    EXPECT_EQ(artist[0].t, 334);
}

TEST_F(CardFace, FlavourWithoutDescriptionKeepsItsPlace)
{
    const auto bothQuads = Draw(kBoostCard, 2, 600, 350, 0.8f, 0.8f, true, true);
    const std::vector<SPiece> both = PiecesFrom(bothQuads, Label(kBoostCard, 2));
    const auto flavourQuads = Draw(kBoostCard, 2, 600, 350, 0.8f, 0.8f, true, false);
    const std::vector<SPiece> flavourOnly = PiecesFrom(flavourQuads, Label(kBoostCard, 2));
    ASSERT_EQ(both.size(), 3u);
    ASSERT_EQ(flavourOnly.size(), 2u);
    EXPECT_EQ(flavourOnly[1].st, 160);
    EXPECT_EQ(flavourOnly[1].t, both[2].t);
    EXPECT_EQ(flavourOnly[1].b, both[2].b);
    // The block from the description's top to the flavour's bottom is centred on y + 160 sy.
    EXPECT_NEAR((both[1].t + both[2].b) / 2.0, 350 + 160 * 0.8, 3.0);
    // Without the flavour the description alone is centred there.
    const auto aloneQuads = Draw(kBoostCard, 2, 600, 350, 0.8f, 0.8f, false, true);
    const std::vector<SPiece> alone = PiecesFrom(aloneQuads, Label(kBoostCard, 2));
    ASSERT_EQ(alone.size(), 2u);
    EXPECT_NEAR((alone[1].t + alone[1].b) / 2.0, 350 + 160 * 0.8, 1.5);
}

TEST_F(CardFace, UnitCardHpLineStatsAndTurnedLabels)
{
    const auto quads = Draw(kUnitCard, 1, 400, 300, 1, 1);
    EXPECT_EQ(quads[0].texture, Device(g_CardFrameTextures[15][1]));
    const std::vector<SPiece> texts = PiecesFrom(quads, Label(kUnitCard, 1));
    ASSERT_EQ(texts.size(), 3u); // name, HP line, description; never a flavour
    EXPECT_EQ(texts[1].st, 280);
    EXPECT_EQ(texts[1].sr, 25);
    EXPECT_EQ(texts[1].l, int(400 + 80 - 17.5f - 12));
    EXPECT_EQ(texts[2].st, 40);
    EXPECT_EQ(texts[2].l, 329);

    // Stat digits: attack 0 is index 5 (column 5, row 0), defence 1 index 6 (column 0, row 1),
    // evasion -5 index 0; recovery 1 is the strip's first cell.
    std::vector<SPiece> stats;
    for (const SPiece& p : PiecesFrom(quads, Sheet(1)))
        if (p.st >= 41 && p.sb <= 88)
            stats.push_back(p);
    ASSERT_EQ(stats.size(), 4u);
    EXPECT_EQ((std::vector<int>{stats[0].sl, stats[0].st, stats[0].sr, stats[0].sb}),
              (std::vector<int>{160, 41, 191, 54}));
    EXPECT_EQ((std::vector<int>{stats[1].sl, stats[1].st}), (std::vector<int>{0, 57}));
    EXPECT_EQ((std::vector<int>{stats[2].sl, stats[2].st}), (std::vector<int>{0, 41}));
    EXPECT_EQ((std::vector<int>{stats[3].sl, stats[3].st, stats[3].sr, stats[3].sb}),
              (std::vector<int>{0, 72, 24, 88}));
    EXPECT_EQ(stats[0].l, 400 - 54 - 16);
    EXPECT_EQ(stats[3].l, int(400 + 53 - 12.5f));
    EXPECT_EQ(stats[0].t, int(300 + 99.5f - 7));

    // The origin label stands along the left edge (a quarter turn: taller than wide), the hyper
    // name along the right edge.
    const std::vector<SPiece> origin = PiecesFrom(quads, g_UnitGameLabelAtlas[1]);
    const std::vector<SPiece> hyper = PiecesFrom(quads, g_CardNameLabelAtlas[1]);
    ASSERT_EQ(origin.size(), 1u);
    ASSERT_EQ(hyper.size(), 1u);
    EXPECT_GT(origin[0].b - origin[0].t, origin[0].r - origin[0].l);
    EXPECT_LT(origin[0].r, 400 - 60);
    // (The turned quad's corners land within a pixel: the device's half-pixel shift turns too.)
    EXPECT_NEAR(origin[0].t, 300 - 49, 1);
    EXPECT_GT(hyper[0].b - hyper[0].t, hyper[0].r - hyper[0].l);
    EXPECT_GT(hyper[0].l, 400 + 60);
    EXPECT_NEAR(hyper[0].b, 300 - 9, 1);
}

TEST_F(CardFace, ANamePlateIsAFixedRegionOfTheLabel)
{
    const auto quads = Record([] {
        EXPECT_TRUE(View_DrawCardNamePlate(kBoostCard, 1, 500, 400, 9.0f, 0, 0xC8FFFFFFu));
        EXPECT_FALSE(View_DrawCardNamePlate(88888, 1, 500, 400, 1, 0, 0xC8FFFFFFu));
    });
    ASSERT_EQ(quads.size(), 1u);
    const SPiece p = PieceOf(quads[0], Label(kBoostCard, 1));
    EXPECT_EQ((std::vector<int>{p.l, p.t, p.r, p.b}), (std::vector<int>{427, 393, 573, 407}));
    EXPECT_EQ((std::vector<int>{p.sl, p.st, p.sr, p.sb}), (std::vector<int>{1, 1, 146, 14}));
    EXPECT_EQ(quads[0].colour, 0xC8FFFFFFu);
}

} // namespace
