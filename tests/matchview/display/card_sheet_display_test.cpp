// Card faces on the OpenGL device with the kit's pictures, frames, sheets and fonts, at 1280 x 720
// and 800 x 600: a unit card and a boost card at sizes 1 and 2, star costs 0, 23 and -1, levels
// -1 and 2, a card with its flavour but no description, and the back; from fixture records made
// from the kit's cards. The frame goes to build/frames/CardSheet_<size>.png; pixel checks look at
// each card's frame, picture, name plate, cost and level icons.
#include <algorithm>
#include <string>

#include "matchview/card_drawing.h"
#include "tests/engine/display/display_fixture.h"
#include "tests/matchview/kit_cards.h"

namespace {

constexpr uint32_t kBackground = 0x3C4A5Au;
constexpr int32_t kUnitCard = 50;
constexpr int32_t kBoostCard = 150;
// Fixture records: the boost card with other costs and levels.
constexpr int32_t kCost23Level2 = 9100, kCost0NoLevel = 9101, kVariableCost = 9102;

struct SSize {
    int w, h;
};

class CardSheet : public DisplayGraphics, public ::testing::WithParamInterface<SSize> {
protected:
    void SetUp() override
    {
        StartDevice(GetParam().w, GetParam().h);
        kitcards::MountArchives(files);
        kitcards::LoadCardWorld();
        ASSERT_TRUE(Db_HasCard(kUnitCard));
        ASSERT_TRUE(Db_HasCard(kBoostCard));
        const auto fixture = [](int32_t id, int cost, int level) {
            SCardDef card = *Db_FindCard(kBoostCard);
            card.starCost = cost;
            card.minLevel = level;
            g_CardDefs[id] = card;
        };
        fixture(kCost23Level2, 23, 2);
        fixture(kCost0NoLevel, 0, -1);
        fixture(kVariableCost, -1, 0);
    }
    void TearDown() override
    {
        kitcards::ReleaseCardWorld();
        files.Deinit();
        DisplayGraphics::TearDown();
    }

    uint32_t Rgb(int x, int y) const
    {
        const SPixel p = At(x, y);
        return (uint32_t(p.r) << 16) | (uint32_t(p.g) << 8) | p.b;
    }
    static int R(uint32_t c) { return int(c >> 16); }
    static int G(uint32_t c) { return int((c >> 8) & 0xFF); }
    static int B(uint32_t c) { return int(c & 0xFF); }

    QZAFileOp files;
};

// Where each card goes: (card, size, centre, scale, flavour, description).
struct SPlaced {
    int32_t card;
    int size;
    int x, y;
    float scale;
    bool flavour, description;
};

TEST_P(CardSheet, FacesAtBothSizes)
{
    const int W = GetParam().w, H = GetParam().h;
    // Row 1: six size-1 cards; row 2: the unit and the boost card at size 2.
    const float s1 = std::min(1.0f, float(W) / 6.0f / 196.0f);
    const int rowY = int(16 + 125 * s1);
    const float s2 = (float(H) - 2 * 125 * s1 - 48) / 500.0f;
    const int row2Y = int(float(H) - 16 - 250 * s2);
    const auto col = [&](int i) { return int(float(W) * (float(i) + 0.5f) / 6.0f); };
    const SPlaced cards[] = {
        {kUnitCard, 1, col(0), rowY, s1, true, true},
        {kCost23Level2, 1, col(1), rowY, s1, true, true},
        {kCost0NoLevel, 1, col(2), rowY, s1, true, true},
        {kVariableCost, 1, col(3), rowY, s1, true, true},
        {kBoostCard, 1, col(4), rowY, s1, true, false},
        {2, 1, col(5), rowY, s1, true, true},
        {kUnitCard, 2, W / 2 - int(200 * s2), row2Y, s2, true, true},
        {kCost23Level2, 2, W / 2 + int(200 * s2), row2Y, s2, true, true},
    };

    ASSERT_TRUE(Eng_BeginScene());
    Eng_ClearColor(0xFF000000u | kBackground);
    for (const SPlaced& c : cards)
        View_DrawCard(c.card, c.size, c.x, c.y, c.scale, c.scale, 0.0f, 0xFFFFFFFFu, c.flavour,
                      c.description);
    Eng_EndScene();
    ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    testsupport::SaveFramePng("CardSheet_" + std::to_string(W) + "x" + std::to_string(H), frameWidth,
                              frameHeight, frame);

    for (const SPlaced& c : cards) {
        const float s = c.scale * (c.size == 2 ? 2.0f : 1.0f); // size-1 units to pixels
        const auto at = [&](float dx, float dy) { return Rgb(int(float(c.x) + dx * s), int(float(c.y) + dy * s)); };
        const std::string where = "card " + std::to_string(c.card) + " size " + std::to_string(c.size);
        if (c.card == 2) {
            // The back: the red gem in the middle of its emblem, violet around it.
            const uint32_t gem = at(0, 0), field = at(-60, 90);
            EXPECT_GT(R(gem), G(gem) + 60) << where;
            EXPECT_GT(B(field), G(field)) << where;
            continue;
        }
        // The frame's body below the text panel: the boost frame green, the unit's orange (its
        // frame group 1).
        const uint32_t body = at(-84, 110);
        if (c.card == kUnitCard) {
            EXPECT_GT(R(body), B(body) + 80) << where;
            EXPECT_GT(R(body), G(body) + 30) << where;
        } else {
            EXPECT_GT(G(body), R(body) + 30) << where;
            EXPECT_GT(G(body), B(body) + 20) << where;
        }
        // The picture fills its window (not the window's near-black); the name plate is white.
        int lit = 0;
        for (int k = -3; k <= 3; ++k) {
            const uint32_t p = at(float(k) * 18, -30 + float(k) * 6);
            lit += R(p) + G(p) + B(p) > 150 ? 1 : 0;
        }
        EXPECT_GE(lit, 5) << where;
        const uint32_t plate = at(-76, -108);
        EXPECT_GT(R(plate) + G(plate) + B(plate), 3 * 225) << where;
    }
    // Costs: 23 stacks two large and three small gold stars; 0 none; -1 one blue star.
    const auto costAt = [&](const SPlaced& c, int i) {
        const float s = c.scale;
        return Rgb(int(float(c.x) + 74 * s), int(float(c.y) - (10 + 16 * float(i)) * s));
    };
    for (int i = 0; i < 5; ++i) {
        const uint32_t star = costAt(cards[1], i);
        EXPECT_GT(R(star), B(star) + 60) << "star " << i;
    }
    const uint32_t beyond = costAt(cards[1], 5), none = costAt(cards[2], 0), variable = costAt(cards[3], 0);
    EXPECT_LT(R(beyond), B(beyond) + 60);
    EXPECT_LT(R(none), B(none) + 60);
    EXPECT_GT(B(variable), R(variable) + 40);
    // Level 2: three blue gems down the left edge; no level: none.
    for (int i = 0; i < 3; ++i) {
        const SPlaced& c = cards[1];
        const uint32_t gem = Rgb(int(float(c.x) - 74 * c.scale), int(float(c.y) + (-47 + 16 * float(i)) * c.scale));
        EXPECT_GT(B(gem), R(gem) + 60) << "gem " << i;
    }
    const uint32_t noGem = Rgb(int(float(cards[2].x) - 74 * cards[2].scale), int(float(cards[2].y) - 47 * cards[2].scale));
    EXPECT_LT(B(noGem), R(noGem) + 60);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CardSheet, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         [](const ::testing::TestParamInfo<SSize>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

} // namespace
