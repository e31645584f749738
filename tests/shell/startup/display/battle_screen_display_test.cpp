// The battle screen at 1280 x 720 and 800 x 600 (build/frames/BattleScreen_*, BattleCards_*):
// the band with its rules, both combatants (side 0 mirrored), their rings and rolling dice, the
// stat panels with their digits, the sliding number boxes, the defend and evade buttons, the
// revealed card at timer 120 and the result banners; the battle-card choice, the revealed cards
// at scale 0.75 and the glow bars of card 1023.
#include <vector>

#include "database/card_def.h"
#include "database/unit_def.h"
#include "tests/matchview/display/battle_display.h"
#include "tools/datakit/generators/unit_design.h"
#include "tools/datakit/generators/unit_figure_art.h"

namespace {

using battledisplay::BattleDisplay;
using battledisplay::Distance;
using battledisplay::SSize;

constexpr uint32_t kBandTop = 0xFFCF8A, kRule = 0x646464;
constexpr uint32_t kMatchClearRgb = battledisplay::kMatchClear & 0xFFFFFFu;

class BattleScreenDisplay : public BattleDisplay {};

TEST_P(BattleScreenDisplay, BattleScreen)
{
    const int cx = W / 2, cy = H / 2, x0 = W / 2 - 250, x1 = W / 2 + 250;
    // Phase 200: side 0 attacks with two rolling dice, its attack box in; the defence box out.
    g_Battle.state = 200;
    g_Battle.exchange = 0;
    g_Battle.attackTotal = 7;
    g_Battle.attackTextFade = 0;
    g_Battle.diceCount[0] = 2;
    for (int i = 0; i < 2; ++i) {
        SBattleDieAnimation& d = g_Battle.dice[0][i];
        d.active = 1;
        d.flicker = 5 * i + 2;
        d.shownFace = 2 + i;
        d.position = 40.0f + 50.0f * float(i);
        d.height = 20.0f;
    }
    g_BattleCombatants[0].attack = 3;
    g_BattleCombatants[0].defence = -2;
    g_BattleCombatants[0].evasion = 12;
    Battle("BattleScreen_200");
    const std::vector<uint8_t> roll = frame;

    // The band: its flat top at the edges, the grey rules along both edges, the light gradient
    // below the middle; the board's colour outside it (below the band, the stat panels stand
    // out over it on both sides).
    for (int x : {8, cx, W - 8}) {
        EXPECT_LE(Distance(Px(x, cy - 60), kBandTop), 10) << x;
        EXPECT_LE(Distance(Px(x, cy - 120), kRule), 10) << x;
        EXPECT_LE(Distance(Px(x, cy - 130), kMatchClearRgb), 6) << x;
    }
    EXPECT_LE(Distance(Px(cx, cy + 120), kRule), 10);
    EXPECT_GT(int(Px(cx, cy + 110) & 0xFF), 0xE0) << "the gradient whitens downwards";
    EXPECT_LE(Distance(Px(cx, cy + 130), kMatchClearRgb), 6);
    // The attack box 120 pixels inwards of side 0: its label above the middle, its digit below.
    EXPECT_FALSE(Distance(Px(x0 + 120, cy - 50), kBandTop) <= 10) << "the ATTACK label";
    // The dice of side 0 beside its figure's feet, each on its own spot.
    for (int i = 0; i < 2; ++i) {
        const int dx = x0 + 40 + 50 * i, dy = cy - 10 + 80 - 20;
        g_Battle.dice[0][i].active = 0;
        Battle();
        EXPECT_GT(Changed(roll, dx - 24, dy - 24, dx + 24, dy + 24), 300) << "die " << i;
        g_Battle.dice[0][i].active = 1;
    }

    // Side 0 is the mirror image of side 1: the same player on both sides, nothing else that
    // differs between them (no dice, no boxes, the plain phase 500).
    g_Battle.state = 500;
    g_Battle.attackTextFade = -60;
    g_Battle.diceCount[0] = 0;
    g_BattleCombatants[1] = g_BattleCombatants[0];
    g_BattleCombatants[0].shownHp = g_BattleCombatants[1].shownHp;
    Battle("BattleScreen_mirrored");
    int mirrored = 0, direct = 0, figure = 0;
    for (int y = cy - 100; y <= cy + 60; y += 2)
        for (int d = -55; d <= 55; ++d) {
            const uint32_t left = Px(x0 + d, y);
            if (Distance(left, kBandTop) <= 12 || int(left & 0xFF) > 0xF0)
                continue; // the band shows through
            ++figure;
            // Within a pixel: the mirrored rectangle samples its texels a pixel aside.
            const auto matches = [&](int x) {
                return Distance(left, Px(x - 1, y)) <= 24 || Distance(left, Px(x, y)) <= 24 ||
                       Distance(left, Px(x + 1, y)) <= 24;
            };
            mirrored += matches(x1 - d) ? 1 : 0;
            direct += matches(x1 + d) ? 1 : 0;
        }
    ASSERT_GT(figure, 2000) << "the figure covers its middle";
    EXPECT_GT(mirrored, figure * 9 / 10);
    EXPECT_LT(direct, mirrored * 3 / 4) << "an unmirrored side 0 would match its pixels one to one";
    g_BattleCombatants[1].participant = 1;
    g_BattleCombatants[1].unitId = g_Players[1].unitId;
    g_BattleCombatants[1].shownHp = 7;
    g_BattleCombatants[1].attack = g_BattleCombatants[1].defence = g_BattleCombatants[1].evasion = 0;

    // The stat digits in their cells (side 1 at rest: X = x1 - 40 + 60 r): the units digit in
    // the row's cell, a tens digit one 20-pixel step left of it with the sign before it.
    SBattleCombatant& c = g_BattleCombatants[1];
    const int X[3] = {x1 - 40, x1 + 20, x1 + 80};
    c.attack = 3;
    c.defence = -2;
    c.evasion = 2;
    Battle();
    const std::vector<uint8_t> oneDigit = frame;
    c.attack = 5;
    c.defence = -7;
    c.evasion = 12;
    Battle("BattleScreen_stats");
    EXPECT_GT(Changed(oneDigit, X[0] - 62, cy + 148, X[0] - 38, cy + 172), 20) << "attack 3 to 5 in its cell";
    EXPECT_GT(Changed(oneDigit, X[1] - 62, cy + 148, X[1] - 38, cy + 172), 20) << "defence -2 to -7 in its cell";
    EXPECT_EQ(Changed(oneDigit, X[0] - 120, cy + 140, X[0] - 66, cy + 180), 0) << "nothing left of attack's cell";
    EXPECT_EQ(Changed(oneDigit, X[2] - 54, cy + 145, X[2] - 36, cy + 175), 0) << "evasion's units digit stays";
    EXPECT_GT(Changed(oneDigit, X[2] - 105, cy + 150, X[2] - 66, cy + 170), 20) << "evasion's tens and its sign";

    // Phase 400: the defender (side 1) rolls, its defence box 120 pixels inwards of it.
    g_Battle.state = 400;
    g_Battle.defenceTotal = 4;
    g_Battle.defenderChoice = 0;
    g_Battle.defenceTextFade = 0;
    g_Battle.diceCount[1] = 1;
    g_Battle.dice[1][0] = g_Battle.dice[0][0];
    g_Battle.dice[1][0].active = 1;
    Battle("BattleScreen_400");
    const std::vector<uint8_t> defence = frame;
    g_Battle.defenceTextFade = -60;
    Battle();
    EXPECT_GT(Changed(defence, x1 - 120 - 90, cy - 70, x1 - 120 + 90, cy - 30), 200) << "the DEFEND label";
    EXPECT_GT(Changed(defence, x1 - 120 - 40, cy - 20, x1 - 120 + 40, cy + 40), 200) << "the defence total";
    EXPECT_EQ(Changed(defence, x0 - 90, cy - 70, x0 + 90, cy - 30), 0) << "nothing on the attacker's side";

    // Phase 300 with the local player defending (side 0): the defend and evade buttons over the
    // band, the cross over evade when evading is closed.
    g_Battle.state = 300;
    g_Battle.exchange = 1;
    g_Battle.defenceTextFade = -60;
    g_Battle.diceCount[0] = g_Battle.diceCount[1] = 0;
    g_BattleCombatants[0].mayEvade = 1;
    Battle();
    const std::vector<uint8_t> open = frame;
    for (int j = 0; j < 2; ++j)
        EXPECT_FALSE(Distance(Px(x0 - 80 + 160 * j, cy - 100), kBandTop) <= 10) << "button " << j;
    g_BattleCombatants[0].mayEvade = 0;
    Battle("BattleScreen_300");
    EXPECT_GT(Changed(open, x0 + 20, cy - 160, x0 + 140, cy - 40), 300) << "the cross over evade";
    EXPECT_EQ(Changed(open, x0 - 140, cy - 160, x0 - 30, cy - 40), 0) << "defend stays open";

    // Phase 160 at timer 120: the revealed card half grown (scale 0.5) over side 0, 70 pixels
    // below its start.
    g_Battle.state = 160;
    g_Battle.timer = 120;
    g_BattleCombatants[0].battleCard = 2; // the back: the same picture at every size
    g_BattleCombatants[1].battleCard = 0;
    Battle("BattleScreen_160");
    const std::vector<uint8_t> reveal = frame;
    g_BattleCombatants[0].battleCard = 0;
    Battle();
    EXPECT_GT(Changed(reveal, x0 - 30, cy - 80 - 60, x0 + 30, cy - 80 + 60), 2000) << "the card on its way";
    EXPECT_EQ(Changed(reveal, x1 - 60, cy - 150, x1 + 60, cy - 30), 0) << "no card for side 1";

    // The result banners: WIN! over side 0, KNOCKED OUT over side 1, 80 pixels above the middle.
    g_Battle.state = 900;
    g_Battle.resultFade = 0;
    g_BattleCombatants[1].knockedOut = 1;
    Battle("BattleScreen_banners");
    const uint32_t win = Px(cx - 250, cy - 80), out = Px(cx + 250, cy - 80);
    EXPECT_GT(Distance(win, kBandTop), 30) << "the WIN! banner";
    EXPECT_GT(Distance(out, kBandTop), 30) << "the KNOCKED OUT banner";
    int differ = 0;
    for (int d = -100; d <= 100; d += 4)
        differ += Distance(Px(cx - 250 + d, cy - 80), Px(cx + 250 + d, cy - 80)) > 40 ? 1 : 0;
    EXPECT_GT(differ, 5) << "two different banners";
}

// A card of the table that is a battle card (kind 2 or 3).
std::vector<int32_t> BattleCards(size_t n)
{
    std::vector<int32_t> found;
    for (int32_t id = 1; id < 2000 && found.size() < n; ++id)
        if (const SCardDef* def = Db_FindCard(id))
            if (def->kind == 2 || def->kind == 3)
                found.push_back(id);
    return found;
}

TEST_P(BattleScreenDisplay, BattleCards)
{
    const int cy = H / 2, x0 = W / 2 - 250, x1 = W / 2 + 250;
    // Phase 150: the local player (side 0) chooses among its battle cards; the cancel button.
    const std::vector<int32_t> cards = BattleCards(3);
    ASSERT_EQ(cards.size(), 3u) << "the kit's table has battle cards";
    CInGamePlayer& local = g_Players[0];
    local.hand.clear();
    for (int32_t id : cards)
        local.hand.push_back(SHandCard{id, 0, 1});
    g_Battle.state = 150;
    g_Battle.defenderChoice = 1;
    g_BattleCombatants[0].battleCard = -1;
    g_BattleCombatants[1].battleCard = -1;
    g_BattleCombatants[1].handSize = 3;
    Battle("BattleCards_choice");
    const std::vector<uint8_t> choice = frame;
    // The row under the middle: a card bright under the pointer, the others grey.
    int lit = 0;
    for (int x = W / 2 - 60; x <= W / 2 + 60; x += 4)
        lit += Distance(Px(x, cy + 60), battledisplay::kMatchClear & 0xFFFFFF) > 30 ? 1 : 0;
    EXPECT_GT(lit, 20) << "the row of cards";
    g_Battle.defenderChoice = 99;
    Battle();
    EXPECT_GT(Changed(choice, W / 2 - 60, cy + 240, W / 2 + 60, cy + 280), 50) << "the cancel button lights";
    // The opponent's three card backs bob above its side.
    const std::vector<uint8_t> withBacks = frame;
    g_BattleCombatants[1].handSize = 0;
    Battle();
    EXPECT_GT(Changed(withBacks, x1 - 300, cy - 160, x1 - 80, cy - 40), 500) << "the opponent's hand";

    // Phase 161: both revealed cards at scale 0.75 over the figures' middles.
    g_Battle.state = 161;
    g_BattleCombatants[0].battleCard = cards[0];
    g_BattleCombatants[1].battleCard = cards[1];
    g_BattleCombatants[1].handSize = 0;
    Battle("BattleCards_revealed");
    const std::vector<uint8_t> revealed = frame;
    g_BattleCombatants[0].battleCard = g_BattleCombatants[1].battleCard = 0;
    Battle();
    for (int x : {x0, x1}) {
        // A card at 0.75 is about 135 by 187 pixels: changed over its whole height.
        EXPECT_GT(Changed(revealed, x - 50, cy - 10 - 85, x + 50, cy - 10 - 60), 1000) << x;
        EXPECT_GT(Changed(revealed, x - 50, cy - 10 + 60, x + 50, cy - 10 + 85), 1000) << x;
    }

    // Phase 172 at timer 100: card 1023 darkened on side 0 with its glow bars 100 pixels above
    // and below its middle.
    g_Battle.state = 172;
    g_Battle.timer = 100;
    g_BattleCombatants[0].battleCard = 1023;
    g_BattleCombatants[1].battleCard = 0;
    Battle("BattleCards_1023");
    const std::vector<uint8_t> glow = frame;
    g_Battle.timer = 10;
    Battle();
    const int y1 = cy - 10;
    EXPECT_GT(Changed(glow, x0 - 200, y1 - 100 - 10, x0 - 120, y1 - 100 + 10), 200) << "the upper bar";
    EXPECT_GT(Changed(glow, x0 - 200, y1 + 100 - 10, x0 - 120, y1 + 100 + 10), 200) << "the lower bar";
}

// The two combatants on the band are characters of their own: about each one's head its own
// hair colour and, on a person, its skin; the two sides are different units.
TEST_P(BattleScreenDisplay, CombatantsWearTheirHairAndFaces)
{
    const int cy = H / 2, xs[2] = {W / 2 - 250, W / 2 + 250};
    g_Battle.state = 500;
    Battle("BattleScreen_faces");
    ASSERT_NE(g_BattleCombatants[0].unitId, g_BattleCombatants[1].unitId);
    const auto count = [&](uint32_t rgb, int x) {
        int n = 0;
        for (int y = cy - 170; y <= cy + 40; ++y)
            for (int dx = -80; dx <= 80; ++dx)
                n += Distance(Px(x + dx, y), rgb) <= 8 ? 1 : 0;
        return n;
    };
    for (int k = 0; k < 2; ++k) {
        const SUnitDef* unit = Db_FindUnit(g_BattleCombatants[k].unitId);
        ASSERT_NE(unit, nullptr);
        ASSERT_EQ(-1, g_Players[size_t(k)].looks[0].hairColour) << "the default look wears its own hair";
        const figureart::SUnitDesign d = figureart::DesignForKey(unit->key);
        EXPECT_GT(count(figureart::OwnHairColour(d.hairColour) & 0xFFFFFF, xs[k]), 40) << unit->key << " hair";
        if (d.kind == figureart::EBodyKind::Person) {
            EXPECT_GT(count(figureart::SkinColour(d.skin) & 0xFFFFFF, xs[k]), 80) << unit->key << " face";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BattleScreenDisplay, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         battledisplay::SizeName);

} // namespace
