// The info panels in the draw log: the player info window's scale, rows and columns of statuses
// and gifts with their turns, the "MAX!" rule and the enlarged hand card; the match-info panel's
// event list and field-effect columns; the HP plate's small and full forms.
#include <gtest/gtest.h>

#include <tuple>

#include "database/card_def.h"
#include "matchview/card_picture_cache.h"
#include "matchview/hp_plate.h"
#include "matchview/match_info_panel.h"
#include "matchview/player_info_window.h"
#include "rules/field_effects.h"
#include "tests/matchview/hud_fixture.h"

namespace {

using hudtest::SPiece;
using matchtest::Effect;

class InfoPanels : public hudtest::HudBench {
protected:
    void TearDown() override
    {
        g_FieldEffects.clear();
        g_ActiveBoardEvents.clear();
        g_BoardEventLog.clear();
        HudBench::TearDown();
    }
    // The lasting signs ((149, 265) of game_sys_fld) and the 8-pixel digits drawn.
    static std::vector<SPiece> Lasting(const std::vector<fetest::SQuad>& q)
    {
        return WithSource(From(q, g_HudFieldSheet), 149, 265);
    }
};

// Real status cards of the table: one plain, one the window hides.
int32_t ShownStatus()
{
    for (const auto& [id, card] : g_CardDefs)
        if (!card.hideAsStatus && card.kind == CARD_KIND_NONE && id > 2)
            return id;
    return 0;
}
int32_t HiddenStatus()
{
    for (const auto& [id, card] : g_CardDefs)
        if (card.hideAsStatus)
            return id;
    return 0;
}

TEST_F(InfoPanels, TheWindowScaleFollowsTheScreenWidth)
{
    for (const auto& [w, scale] : {std::pair{800, 0.58333f}, {1099, 0.99722f}, {1100, 1.0f}, {1280, 1.0f}}) {
        fetest::SetScreen(w, 720);
        EXPECT_NEAR(View_GetInfoWindowScale(), scale, 1e-4f) << w;
    }
}

TEST_F(InfoPanels, StatusRowsSkipHiddenOnesAndTheSeventhStartsAColumn)
{
    const int32_t shown = ShownStatus(), hidden = HiddenStatus();
    ASSERT_NE(shown, 0);
    ASSERT_NE(hidden, 0);
    // Turns 1, 3, 90, 91 and 180; a hidden status and a card the table lacks take no row.
    P(0).statusEffects = {Effect(shown, 1, 0), Effect(hidden), Effect(shown, 3, 0), Effect(999999),
                          Effect(shown, 90, 0), Effect(shown, 91, 0), Effect(shown, 180, 0),
                          Effect(shown, 0, 2), Effect(shown, 5, 0)};
    g_MatchState.hudInput.hoverIndex = 0;
    const auto quads = Record(View_DrawPlayerInfoWindow);
    // The name plates sit in the rows: six rows, then a new column 130 further.
    std::vector<SPiece> plates;
    for (const auto& [id, entry] : g_CardPictureCaches[1])
        for (const SPiece& p : From(quads, entry.label))
            if (p.sl == 1 && p.st == 1)
                plates.push_back(p);
    ASSERT_EQ(plates.size(), 7u);
    for (int k = 0; k < 7; ++k) {
        const SInfoRowPos at = View_GetInfoRowPos(k);
        EXPECT_EQ(plates[size_t(k)].l, at.x - 73) << k;
        EXPECT_EQ(plates[size_t(k)].t, at.y - 7) << k;
    }
    EXPECT_EQ(plates[6].l, plates[0].l + 130) << "the seventh starts a second column";
    EXPECT_EQ(plates[6].t, plates[0].t);
    // Two entries last (91 and 180 turns); 1 and 3 turns show 1, 90 shows 45.
    EXPECT_EQ(Lasting(quads).size(), 2u);
    const auto digits = From(quads, g_HudFieldSheet);
    const auto digitAt = [&](int k, int cell) {
        const SInfoRowPos at = View_GetInfoRowPos(k);
        for (const SPiece& p : digits)
            if (p.st == 260 && p.sl == 15 * cell && p.t == at.y - 7 && p.l >= at.x + 84 - 16 && p.r <= at.x + 84 + 16)
                return true;
        return false;
    };
    EXPECT_TRUE(digitAt(0, 1));
    EXPECT_TRUE(digitAt(1, 1));
    EXPECT_TRUE(digitAt(2, 4));
    EXPECT_TRUE(digitAt(2, 5));
}

TEST_F(InfoPanels, MaxReplacesTheGoalAboveLevelThreeInTheSeasonalModes)
{
    // mode, level, "MAX!" shown.
    for (const auto& [mode, level, max] :
         {std::tuple{GameModeCoopBoss, 4, true}, {GameModeSnowCastle, 4, true}, {GameModeSnowCastle, 3, false},
          {GameModeCoopBoss, 3, false}, {GameModeStandard, 4, false}, {GameModeCandy, 7, false}}) {
        g_GameMode = mode;
        P(0).level = level;
        EXPECT_EQ(View_IsInfoGoalHidden(0), max) << mode << " " << level;
    }
    EXPECT_FALSE(View_IsInfoGoalHidden(7));
}

TEST_F(InfoPanels, TheEnlargedHandCardOnlyWhenTheLocalPlayerSeesIt)
{
    P(0).hand = {SHandCard{150, 0, 1}, SHandCard{151, 0, 1}};
    P(1).hand = {SHandCard{150, 0, 1}};
    g_MatchState.hudInput.hoverIndex = 100 * 1 + 1; // player number 0, card 1
    Record(View_DrawPlayerInfoWindow);
    EXPECT_EQ(g_CardPictureCaches[2].count(151), 1u);
    View_ClearCardPictureCaches();
    g_MatchState.hudInput.hoverIndex = 100 * 2 + 0; // player number 1's card: not visible to player 0
    Record(View_DrawPlayerInfoWindow);
    EXPECT_TRUE(g_CardPictureCaches[2].empty());
    P(1).hand[0].flipped = 1; // shown to opponents
    Record(View_DrawPlayerInfoWindow);
    EXPECT_EQ(g_CardPictureCaches[2].count(150), 1u);
}

TEST_F(InfoPanels, TheMatchInfoEventListAndFieldEffectColumns)
{
    EXPECT_TRUE(View_ListMatchInfoEvents().empty());
    g_BoardEventLog = {4, 12};
    g_ActiveBoardEvents.push_back({8, 3});
    const std::vector<int32_t> listed = View_ListMatchInfoEvents();
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front(), 8);
    EXPECT_EQ(listed.back(), 12);

    // Field effects: four to a column; the fifth starts a new one 130 to the right. One with
    // stacks shows its turns 102 further right. (Chapter 1: the panel's numbers show 1 and 1.)
    g_ChapterCounter = 1;
    for (int j = 0; j < 5; ++j)
        g_FieldEffects.push_back(Effect(ShownStatus(), j == 4 ? 180 : 6, j == 1 ? 2 : 0));
    EXPECT_EQ(View_GetFieldEffectPos(4).x, View_GetFieldEffectPos(0).x + 130);
    EXPECT_EQ(View_GetFieldEffectPos(4).y, View_GetFieldEffectPos(0).y);
    const auto quads = Record(View_DrawMatchInfoPanel);
    const auto fld = From(quads, g_HudFieldSheet);
    const auto three = WithSource(fld, 45, 260); // 6 turns show 3
    ASSERT_EQ(three.size(), 4u);
    EXPECT_EQ(three[1].r - three[0].r, 102) << "turns of the entry with stacks move 102 right";
    ASSERT_EQ(WithSource(fld, 149, 265).size(), 1u); // 180 turns: the endless sign
    const SInfoEntryPos fifth = View_GetFieldEffectPos(4);
    EXPECT_EQ(WithSource(fld, 149, 265)[0].l, fifth.x + 77);
}

TEST_F(InfoPanels, TheHpPlateSmallAndFull)
{
    P(1).hp = 12;
    P(1).maxHp = 10;
    // Small: no move down, the digit line on y; red digits 18 apart above the maximum.
    const auto small = Record([] { Profile_DrawPlayerHpPlate(1, 640, 400, 0, 0.8f, 0.6f, 0, 0xFFFFFFFFu); });
    const auto red = WithSource(From(small, g_HudInfoSheet), 72, 575);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0].t, 400 - 13);
    EXPECT_EQ(red[0].l, 640 - 15 - 13);
    EXPECT_EQ(WithSource(From(small, g_HudInfoSheet), 36, 575)[0].l, 640 - 15 - 13 - 18);
    // Full: 5 lower, the digits 13 above that; the chicken's counter follows for boss type 0.
    P(1).hp = 3;
    const auto full = Record([] { Profile_DrawPlayerHpPlate(1, 640, 400, 0, 1.0f, 1.0f, 0, 0xFFFFFFFFu); });
    const auto three = WithSource(From(full, g_HudFieldSheet), 108, 50);
    ASSERT_FALSE(three.empty());
    EXPECT_EQ(three[0].t, 405 - 13 - 13);
    EXPECT_TRUE(Record([] { Profile_DrawPlayerHpPlate(9, 640, 400, 0, 1, 1, 0, 0xFFFFFFFFu); }).empty());
}

} // namespace
