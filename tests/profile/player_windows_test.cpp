// The player windows in the draw log: each slot's corner, the right column mirrored, the emblem
// on the outer side, hit points in red above the maximum, the face of a transformed unit, the
// level pips, the mini hand and the held candies pulsing with their window.
#include <gtest/gtest.h>

#include <tuple>

#include "match/state/player_resources.h"
#include "matchview/candy_icons.h"
#include "matchview/player_windows.h"
#include "tests/matchview/hud_fixture.h"

namespace {

using hudtest::SPiece;
using matchtest::Effect;

class PlayerWindows : public hudtest::HudBench {};

TEST_F(PlayerWindows, EachSlotSitsInItsCornerAndTheRightColumnIsMirrored)
{
    for (const auto& [w, h] : {std::pair{1280, 720}, {800, 600}}) {
        fetest::SetScreen(w, h);
        const auto info = From(Record(View_DrawPlayerWindows), g_HudInfoSheet);
        for (int k = 0; k < 4; ++k) {
            const SWindowAnchor a = View_GetWindowAnchor(k);
            EXPECT_EQ(a.x, 100 + (k % 2) * (w - 200));
            EXPECT_EQ(a.y0, (k / 2) * (h - 180));
            // The name plate of slot k: (200 c, 50 r) of game_sys_info.
            const auto plates = WithSource(info, 200 * (k % 2), 50 * (k / 2));
            ASSERT_EQ(plates.size(), 1u) << k << " at " << w;
            const SPiece& plate = plates[0];
            EXPECT_EQ(plate.t, a.y0 + 5);
            EXPECT_EQ(plate.b, a.y0 + 55);
            if (k % 2 == 0) {
                EXPECT_EQ(plate.l, a.x - 20);
                EXPECT_EQ(plate.r, a.x + 180);
                EXPECT_FALSE(plate.mirrored);
            } else {
                EXPECT_EQ(plate.l, a.x - 180);
                EXPECT_EQ(plate.r, a.x + 20);
                EXPECT_TRUE(plate.mirrored);
            }
        }
    }
}

TEST_F(PlayerWindows, TheEmblemTurnsOnTheOuterSide)
{
    const auto menu = From(Record(View_DrawPlayerWindows), g_HudMenuSheet);
    ASSERT_EQ(menu.size(), 4u);
    // Slot 0 (left): (x - 144 .. x - 16) mirrored; slot 1 (right): (x + 16 .. x + 144).
    EXPECT_NEAR(menu[0].l, 100 - 144, 1);
    EXPECT_NEAR(menu[0].r, 100 - 16, 1);
    EXPECT_EQ(menu[0].sl, 400);
    EXPECT_EQ(menu[1].sl, 580);
    EXPECT_NEAR(menu[1].l, 1180 + 16, 1);
    EXPECT_NEAR(menu[1].r, 1180 + 144, 1);
    EXPECT_FLOAT_EQ(P(0).windowAngle, 0.8f);
    Record(View_DrawPlayerWindows);
    EXPECT_FLOAT_EQ(P(0).windowAngle, 1.6f);
}

TEST_F(PlayerWindows, HitPointsAboveTheMaximumTurnRed)
{
    // hit points, maximum: the strip and step of the current value.
    for (const auto& [hp, maxHp, red] : {std::tuple{12, 10, true}, {10, 10, false}, {3, 10, false}}) {
        P(0).hp = hp;
        P(0).maxHp = maxHp;
        const auto quads = Record(View_DrawPlayerWindows);
        const int xs = 100 + 45, ys = 78;
        std::vector<SPiece> digits;
        for (const SPiece& p : From(quads, red ? g_HudInfoSheet : g_HudFieldSheet))
            if (p.st == (red ? 575 : 50) && p.t == ys - 13 && p.r <= xs + 13)
                digits.push_back(p);
        ASSERT_EQ(digits.size(), size_t(hp >= 10 ? 2 : 1)) << hp;
        EXPECT_EQ(digits[0].r, xs + 13) << "the units digit ends at xs + 13";
        if (digits.size() == 2) {
            EXPECT_EQ(digits[0].l - digits[1].l, red ? 18 : 20);
        }
    }
}

TEST_F(PlayerWindows, FacesLevelPipsAndTheMiniHand)
{
    // A transformed unit shows its other faces; a knocked-out one face 4.
    P(0).unitId = 20020;
    P(0).statusEffects = {Effect(3001)};
    Record(View_DrawPlayerWindows);
    EXPECT_EQ(P(0).portraitExpression, 6);
    P(0).hp = 0;
    Record(View_DrawPlayerWindows);
    EXPECT_EQ(P(0).portraitExpression, 10);
    P(1).hp = 0;
    Record(View_DrawPlayerWindows);
    EXPECT_EQ(P(1).portraitExpression, 4);

    // Level 2: three lit pips of colour 2, two empty ones; each drawn as shadow and body.
    P(2).level = 2;
    P(2).hand = {SHandCard{150, 0, 1}, SHandCard{151, 0, 1}};
    const auto quads = Record(View_DrawPlayerWindows);
    const auto pips = From(quads, g_HudPlayerSheet2);
    ASSERT_EQ(pips.size(), 40u); // four windows, five pips, two draws
    std::vector<int> kinds;
    for (size_t i = 20; i < 30; i += 2)
        kinds.push_back(pips[i].sl / 40);
    EXPECT_EQ(kinds, (std::vector<int>{2, 2, 2, 5, 5}));
    // The hand: a shadow and a card (the local player sees backs of others' cards) per card.
    const auto backs = From(quads, g_CardBackTextures[1]);
    EXPECT_EQ(backs.size(), 4u);
}

TEST_F(PlayerWindows, HeldCandiesPulseWithTheWindowOfAComputerStandingInForAHuman)
{
    g_GameMode = GameModeCandy;
    for (int i = 0; i < 2; ++i) {
        Match_GiveCandy(i, 0);
        Match_GiveCandy(i, 1);
        View_ReleaseCandyIcon(*P(i).candies[0]);
        P(i).candies[0]->alpha = 200;
    }
    P(1).takeoverMember = 0;
    g_MatchState.matchUpdateCounter = 375; // three quarters of the 500-update pulse: its lowest
    Record(View_DrawPlayerWindows);
    EXPECT_NEAR(P(1).candies[1]->alpha, 163 - 92, 1) << "a held candy takes the window's alpha";
    EXPECT_EQ(P(1).candies[0]->alpha, 200) << "a leaving one fades on its own";
    EXPECT_EQ(P(0).candies[1]->alpha, 255) << "a window that does not pulse";
    g_GameMode = GameModeStandard;
}

TEST_F(PlayerWindows, AWindowWithoutItsPlayerDrawsNothing)
{
    g_Players.resize(2);
    const auto info = From(Record(View_DrawPlayerWindows), g_HudInfoSheet);
    EXPECT_TRUE(WithSource(info, 0, 50).empty());
    EXPECT_EQ(WithSource(info, 0, 0).size(), 1u);
}

} // namespace
