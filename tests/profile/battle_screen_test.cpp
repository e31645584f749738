// The battle screen in the draw log: nothing outside a battle, the slide alpha at its limits, the
// damage and miss boxes, hit points and stats with their signs and digits (two-digit stats
// included), the rings of players and neutral units, the dice skin fallback, the peeked card's
// place by screen size, the reveal's scale and the damage box's side.
#include <gtest/gtest.h>

#include <limits>

#include "match/state/field_npc.h"
#include "matchview/battle_screen.h"
#include "matchview/card_textures.h"
#include "match/state/battle_state.h"
#include "tests/matchview/hud_fixture.h"

namespace {

using hudtest::SPiece;

// Sets up a battle between players 0 and 1 in phase 200, with blank textures of fixed sizes in the
// slots the screen draws from. The draw log tells pieces apart by texture and source position, so
// blank pictures are enough.
class BattleScreen : public hudtest::HudBench {
protected:
    void SetUp() override
    {
        HudBench::SetUp();
        // The slot is taken by reference, so the global texture pointer itself is filled.
        const auto sheet = [](CTexture*& slot, int w, int h) { slot = CTexture::CreateRenderTarget(w, h, true); };
        sheet(g_DiceRollSheet, 512, 512);
        for (int k : {0, 5})
            sheet(g_DiceTextures[k], 256, 512);
        for (int k = 0; k < 5; ++k)
            sheet(g_PlayerRings[k], 128, 128);
        // The battle state is global, so it starts from defaults here and is put back in TearDown;
        // otherwise one test's fades and phases would reach the next.
        g_Battle = SBattleState();
        g_Battle.active = 1;
        g_Battle.state = 200;
        g_BattleCombatants[0].participant = 0;
        g_BattleCombatants[1].participant = 1;
        g_BattleCombatants[0].unitId = g_BattleCombatants[1].unitId = 100;
    }
    void TearDown() override
    {
        g_Battle = SBattleState();
        g_FieldNpcs.clear();
        for (CTexture** slot : {&g_DiceRollSheet, &g_DiceTextures[0], &g_DiceTextures[5]})
            *slot = nullptr;
        for (CTexture*& ring : g_PlayerRings)
            ring = nullptr;
        HudBench::TearDown();
    }
    // Draws the screen anew on each call and keeps the pieces of one texture. Tests change the
    // globals and call again; a list fetched earlier does not follow the change.
    static std::vector<SPiece> Battle(const CTexture* t) { return From(Record(View_DrawBattleScreen), t); }
};

TEST_F(BattleScreen, NothingOutsideABattleOrFromPhase950)
{
    g_Battle.active = 0;
    EXPECT_TRUE(Record(View_DrawBattleScreen).empty());
    // Phase 949 is the last that draws, checked on both sides of the limit.
    g_Battle.active = 1;
    g_Battle.state = 950;
    EXPECT_TRUE(Record(View_DrawBattleScreen).empty());
    g_Battle.state = 949;
    EXPECT_FALSE(Record(View_DrawBattleScreen).empty());
}

TEST_F(BattleScreen, BoxesSlideInWithTheirAlphaAndStand120PixelsInwards)
{
    // The alpha loses 5 for each step away from 0: at -50 it is 255 - 250 = 5, at 51 it has
    // reached 0.
    EXPECT_EQ(View_BattleSlideAlpha(-51), 0);
    EXPECT_EQ(View_BattleSlideAlpha(51), 0);
    EXPECT_EQ(View_BattleSlideAlpha(-50), 5);
    EXPECT_EQ(View_BattleSlideAlpha(0), 255);
    g_Battle.attackTotal = 7;
    struct SCase {
        int counter;
        size_t labels;
        uint32_t alpha;
    } cases[] = {{-255, 0, 0}, {-51, 0, 0}, {-50, 1, 5}, {0, 1, 255}, {51, 0, 0}};
    for (const SCase& c : cases) {
        g_Battle.attackTextFade = c.counter;
        // The label is known by its place in the sheet, 0, 90. At alpha 0 no piece is drawn at
        // all, so the count itself is checked.
        const auto label = WithSource(Battle(g_BattleSheet), 0, 90);
        ASSERT_EQ(label.size(), c.labels) << c.counter;
        if (c.labels) {
            EXPECT_EQ(label[0].colour >> 24, c.alpha);
            // At counter 0 the left edge is 640 - 250 + 120 - 90 = 420; at -50 it is 250 further
            // left, at 170.
            EXPECT_EQ(label[0].l, 640 - 250 + 5 * c.counter + 120 - 90) << "side 0 attacks, its box inwards";
        }
    }
}

TEST_F(BattleScreen, DamageShowsLabelAndDigitsAMissOnlyItsLabelOnTheMiddleLine)
{
    g_Battle.damageTextFade = 0;
    g_Battle.state = 510;
    g_Battle.damage = 0;
    auto sheet = Battle(g_BattleSheet);
    ASSERT_EQ(WithSource(sheet, 0, 210).size(), 1u);
    const auto zero = WithSource(sheet, 0, 0);
    // The 50-pixel zero: one of the hit points (both 0) twice, and the damage's once, 60 high.
    int damageDigits = 0;
    // Hit points use the same zero picture, so the damage digit is picked out by its top of 340
    // and bottom of 400.
    for (const SPiece& p : zero)
        damageDigits += p.t == 360 - 20 && p.b == 360 + 40;
    EXPECT_EQ(damageDigits, 1);

    // Damage -1 stands for a miss, unlike 0, which is a hit shown with a digit.
    g_Battle.damage = -1;
    sheet = Battle(g_BattleSheet);
    const auto miss = WithSource(sheet, 0, 250);
    ASSERT_EQ(miss.size(), 1u);
    EXPECT_EQ(miss[0].t, 340);
    EXPECT_EQ(miss[0].b, 380);
    EXPECT_TRUE(WithSource(sheet, 0, 210).empty());
    for (const SPiece& p : WithSource(sheet, 0, 0))
        EXPECT_NE(p.t, 340) << "no digits after a miss";

    g_Battle.state = 602;
    g_Battle.damage = 3;
    const auto box = WithSource(Battle(g_BattleSheet), 0, 210);
    ASSERT_EQ(box.size(), 1u);
    // The 120 is taken away here, where the attack box above adds it, so the left edge is 390 -
    // 120 - 90 = 180.
    EXPECT_EQ(box[0].l, 640 - 250 - 120 - 90) << "on the attacker's side, offset signed by the defender's";
}

TEST_F(BattleScreen, HitPointsAndStatsWithTheirSigns)
{
    SBattleCombatant& c = g_BattleCombatants[1];
    c.shownHp = 0;
    c.attack = 0;
    c.defence = -2;
    c.evasion = 12;
    const auto sheet = Battle(g_BattleSheet);
    const int cx = 640 + 250, q = -40; // side 1, panels at rest
    const auto hp = WithSource(sheet, 0, 0);
    int hpDigits = 0;
    for (const SPiece& p : hp)
        hpDigits += p.t == 360 + 145 && p.l == cx + 115 + 18 - 38;
    EXPECT_EQ(hpDigits, 1) << "a shown 0 is one digit";

    // The signs follow the ten digits in the same row of the sheet, each cell 36 wide: plus at 10
    // * 36 = 360, minus at 396, the zero sign at 432.
    const auto zeroSign = WithSource(sheet, 432, 50), minus = WithSource(sheet, 396, 50), plus = WithSource(sheet, 360, 50);
    const auto atRow = [&](const std::vector<SPiece>& pieces, int left) {
        int n = 0;
        for (const SPiece& p : pieces)
            n += p.l == left && p.t == 360 + 150;
        return n;
    };
    // The three stats stand 60 apart, with the panel's base at 890 - 40 = 850. The signs of attack
    // and defence start at 765 and 825; that of evasion would be at 885, but moves to 865 for its
    // second digit.
    EXPECT_EQ(atRow(zeroSign, cx + q - 85), 1) << "attack 0";
    EXPECT_EQ(atRow(minus, cx + q + 60 - 85), 1) << "defence -2";
    EXPECT_EQ(atRow(plus, cx + q + 120 - 85 - 20), 1) << "evasion 12, its sign moved left by the tens digit";
    // Counts one digit at a given left edge. For evasion 12 the 2 stands at 905 and the 1 at 885,
    // the place the sign has given up.
    const auto digitAt = [&](int g, int left) {
        int n = 0;
        for (const SPiece& p : WithSource(sheet, 36 * g, 50))
            n += p.l == left && p.t == 360 + 145;
        return n;
    };
    EXPECT_EQ(digitAt(0, cx + q - 65), 1);
    EXPECT_EQ(digitAt(2, cx + q + 60 - 65), 1);
    EXPECT_EQ(digitAt(2, cx + q + 120 - 65), 1) << "units in the cell";
    EXPECT_EQ(digitAt(1, cx + q + 120 - 85), 1) << "tens one step left";
}

TEST_F(BattleScreen, RingsOfPlayersAndNeutralUnits)
{
    // The ring follows the player's turn slot, not the player's number: player 1 in slot 3 gets
    // ring 3.
    P(1).turnSlot = 3;
    auto rings = Battle(g_PlayerRings[3]);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(rings[0].l, 640 + 250 - 120);

    g_FieldNpcs.resize(2);
    g_FieldNpcs[0].unitId = 10000;
    g_FieldNpcs[1].unitId = 30002;
    // Participant numbers from 100 on refer to neutral units: 100 is the first entry of
    // g_FieldNpcs, 101 the second.
    g_BattleCombatants[1].participant = 100;
    g_BattleCombatants[1].unitId = 10000;
    for (int k = 0; k < 5; ++k) {
        // Side 0 is still player 0 and keeps its own ring, so that texture is left out of the
        // check.
        if (k != P(0).turnSlot) {
            EXPECT_TRUE(Battle(g_PlayerRings[k]).empty()) << "no ring for a neutral unit, ring " << k;
        }
    }

    g_BattleCombatants[1].participant = 101;
    g_BattleCombatants[1].unitId = 30002;
    // The ring goes from the unit to its owner, player 2, and from there to that player's turn
    // slot, 1.
    g_BattleCombatants[1].ownerPlayer = 2;
    P(2).turnSlot = 1;
    rings = Battle(g_PlayerRings[1]);
    ASSERT_EQ(rings.size(), 1u) << "unit 30002 shows its owner's ring";
    EXPECT_EQ(rings[0].l, 640 + 250 - 120);
}

TEST_F(BattleScreen, DiceUseTheSkinOrFallBackToSkinZero)
{
    g_Battle.diceCount[0] = 1;
    g_Battle.dice[0][0].active = 1;
    // Faces count from 0 and rows are 64 high, so face 4 is read from 4 * 64 = 256.
    g_Battle.dice[0][0].shownFace = 4;
    g_Battle.dice[0][0].flicker = 7; // frame 1
    struct SCase {
        int skin;
        int texture;
    } cases[] = {{5, 5}, {0, 0}, {49, 0}, {-3, 0}};
    // Skin 5 has a texture of its own; 49 and -3 both end up at skin 0.
    for (const SCase& c : cases) {
        P(0).diceSkin = c.skin;
        const auto dice = Battle(g_DiceTextures[c.texture]);
        ASSERT_EQ(dice.size(), 1u) << c.skin;
        EXPECT_EQ(dice[0].st, 256) << "row of face 5";
    }
    // Side 0 now belongs to a neutral unit, so player 0's skin 5 must have no effect on its dice.
    g_BattleCombatants[0].participant = 100;
    g_FieldNpcs.resize(1);
    P(0).diceSkin = 5;
    EXPECT_EQ(Battle(g_DiceTextures[0]).size(), 1u) << "a neutral unit rolls skin 0";
}

TEST_F(BattleScreen, ThePeekedCardStandsAtTheOpponentsEdge)
{
    g_Battle.state = 150;
    g_Battle.peekedCard = 2; // the back, so that the draw log shows its place
    g_LocalPlayer = 0;
    struct SCase {
        int w, h, centre, width;
    } cases[] = {{1280, 720, 1280 - 100, 180}, {1279, 720, 1279 - 78, 135}, {1280, 719, 1280 - 78, 135}};
    // The large card needs both 1280 in width and 720 in height. One pixel less in either gives
    // the 135 wide card, three quarters of 180, with its centre 78 instead of 100 from the right
    // edge.
    for (const SCase& c : cases) {
        fetest::SetScreen(c.w, c.h);
        bool found = false;
        // Other pieces may use the same back texture, so the loop looks for one that fits in place
        // and width, within a pixel for rounding.
        for (const SPiece& p : Battle(g_CardBackTextures[1]))
            if (std::abs((p.l + p.r) / 2 - c.centre) <= 1 && std::abs((p.r - p.l) - c.width) <= 1)
                found = true;
        EXPECT_TRUE(found) << c.w << " x " << c.h;
    }
}

TEST_F(BattleScreen, TheRevealedCardGrowsFromAQuarterToThreeQuarters)
{
    g_Battle.state = 160;
    g_BattleCombatants[0].battleCard = 2;
    struct SCase {
        int timer;
        int height, centreY;
    } cases[] = {{100, 125, 360 - 150}, {120, 250, 360 - 150 + 70}, {140, 375, 360 - 10}, {199, 375, 360 - 10}};
    // The height goes from 125 at timer 100 to 375 at 140, with 250 halfway at 120, while the
    // centre sinks from 210 to 350. After 140 both stay put, as the row for 199 shows.
    for (const SCase& c : cases) {
        g_Battle.timer = c.timer;
        const auto backs = Battle(g_CardBackTextures[2]);
        ASSERT_EQ(backs.size(), 1u) << c.timer;
        EXPECT_NEAR(backs[0].b - backs[0].t, c.height, 1) << c.timer;
        EXPECT_NEAR((backs[0].t + backs[0].b) / 2, c.centreY, 1) << c.timer;
    }
}

TEST_F(BattleScreen, ValuesOutOfRangeAreBoundedBeforeTheyIndex)
{
    // The lowest int is a hard case because its negation does not fit an int, so taking its
    // absolute value is no way to bound it.
    const int lowest = std::numeric_limits<int>::min();
    g_Battle.exchange = lowest;
    g_Battle.diceCount[0] = 1000;
    // Fills every entry, so that the count of 1000 is what the limit on drawn dice has to hold
    // back.
    for (SBattleDieAnimation& d : g_Battle.dice[0]) {
        d.active = 1;
        d.flicker = lowest;
        d.shownFace = 99;
    }
    g_BattleCombatants[0].attack = lowest;
    g_BattleCombatants[0].shownHp = std::numeric_limits<int>::max();
    g_Battle.attackTextFade = lowest;
    P(0).diceSkin = 0;
    const auto dice = Battle(g_DiceTextures[0]);
    ASSERT_EQ(dice.size(), size_t(kBattleMaxDice)) << "at most ten dice a side";
    // Face 99 is drawn as face 5, the last row, at 5 * 64 = 320.
    for (const SPiece& d : dice)
        EXPECT_EQ(d.st, 5 * 64) << "the face row held to the sixth";
    EXPECT_EQ(View_BattleSlideAlpha(lowest), 0);
}

} // namespace
