// The unit pass without drawing: the draw list's order and spread, the passes by status, the
// transformed poses, the afterimage copies, the stat-boost icons, the trail the pass keeps, and the
// slide off an icy panel started by the update.
#include "match/state/player_accessors.h"
#include "matchview/unit_draw_list.h"
#include "matchview/unit_sprites.h"
#include "match/state/card_entry_packing.h"
#include "tests/matchview/view_test_support.h"

namespace {

class UnitSprites : public viewtest::ViewTest {
protected:
    // The drawn x offset (the spread) of each entry id, in draw order.
    std::vector<std::pair<int, float>> Order()
    {
        std::vector<std::pair<int, float>> out;
        for (const SUnitDrawEntry& e : View_BuildUnitDrawList())
            out.push_back({e.id, View_UnitSpread(e)});
        return out;
    }
    using Order_t = std::vector<std::pair<int, float>>;
};

TEST_F(UnitSprites, UnitsSharingAPanelSpreadInPlayerOrderAndTheTurnPlayerLast)
{
    // Players 0 and 1 on panel 12, 2 and 3 alone.
    P(0).panel = P(0).nextPanel = 12;
    P(1).panel = P(1).nextPanel = 12;
    P(2).panel = P(2).nextPanel = 0;
    P(3).panel = P(3).nextPanel = 24;
    EXPECT_EQ(Order(), (Order_t{{2, 0.0f}, {0, -5.0f}, {1, 5.0f}, {3, 0.0f}}));
    // Player 0's turn: its nudge sorts it after player 1, to +5, drawn over it.
    g_CurrentPlayer = P(0).turnSlot;
    EXPECT_EQ(Order(), (Order_t{{2, 0.0f}, {1, -5.0f}, {0, 5.0f}, {3, 0.0f}}));
    // Three on a panel: -10, 0, +10; four: -15, -5, +5, +15.
    g_CurrentPlayer = -1;
    P(2).panel = P(2).nextPanel = 12;
    EXPECT_EQ(Order(), (Order_t{{0, -10.0f}, {1, 0.0f}, {2, 10.0f}, {3, 0.0f}}));
    P(3).panel = P(3).nextPanel = 12;
    EXPECT_EQ(Order(), (Order_t{{0, -15.0f}, {1, -5.0f}, {2, 5.0f}, {3, 15.0f}}));
}

TEST_F(UnitSprites, AHomeMarkAndAHiddenUnitCountOnTheirPanel)
{
    const int home = View_HomeBase();
    EXPECT_EQ(home, 10);
    P(0).panel = P(0).nextPanel = 6;
    P(0).homePanel = 6;
    // The home's -0.5 nudge sorts it before the unit: the mark at -5, the unit at +5.
    const Order_t order = Order();
    const auto mark = std::find(order.begin(), order.end(), std::pair<int, float>{home + 0, -5.0f});
    ASSERT_NE(mark, order.end());
    EXPECT_EQ(*(mark + 1), (std::pair<int, float>{0, 5.0f}));
    // A home panel without a position has no entry.
    P(1).homePanel = 99;
    EXPECT_EQ(Order().size(), 5u);
    // A hidden unit is listed last but still counts on its panel.
    P(1).homePanel = -1;
    P(1).panel = P(1).nextPanel = 2;
    P(2).panel = P(2).nextPanel = 2;
    P(2).drawOnBoard = 0;
    for (const SUnitDrawEntry& e : View_BuildUnitDrawList()) {
        if (e.id == 1) {
            EXPECT_FLOAT_EQ(View_UnitSpread(e), -5.0f);
        }
    }
    EXPECT_EQ(View_BuildUnitDrawList().back().id, 2);
}

TEST_F(UnitSprites, StatusLooksBuildTheModelsPasses)
{
    const float tint[4] = {0.5f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(View_BuildUnitLayers(0, 0, tint, true).size(), 1u);
    // Motions 25 and 26 take their tint, except in the plain variant.
    EXPECT_FLOAT_EQ(View_BuildUnitLayers(0, 25, tint, true)[0].colour[1], 0.2f);
    EXPECT_FLOAT_EQ(View_BuildUnitLayers(0, 26, tint, false)[0].colour[1], 1.0f);
    P(0).statusEffects.push_back(viewtest::Effect(751));
    const auto layers = View_BuildUnitLayers(0, 0, tint, true);
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[1].blendMode, BLEND_ADD_ALPHA);
    EXPECT_FLOAT_EQ(layers[0].colour[0], 0.65f);
    // 146 comes first.
    P(0).statusEffects.push_back(viewtest::Effect(146));
    EXPECT_EQ(View_BuildUnitLayers(0, 0, tint, true).size(), 2u);
}

TEST_F(UnitSprites, TransformedUnitsShowTheirSecondSetOfPoses)
{
    P(1).unitId = 20004;
    EXPECT_EQ(View_TransformedPose(1, 3), 3);
    P(1).statusEffects.push_back(viewtest::Effect(116));
    EXPECT_EQ(View_TransformedPose(1, 3), 9);
    EXPECT_EQ(View_TransformedPose(1, 7), 7);
    P(1).unitId = 20020;
    EXPECT_EQ(View_TransformedPose(1, 3), 3);
}

TEST_F(UnitSprites, TheAfterimageShowsAtMostFiveOfTheTenTrailRecords)
{
    View_DrawBoardUnits(); // no graphics: the records are still kept
    for (int i = 0; i < 11; ++i)
        View_DrawBoardUnits();
    EXPECT_EQ(P(2).trail.size(), kUnitTrailRecords);
    EXPECT_TRUE(View_ListAfterimages(2).empty());
    P(2).nextPanel = 3;
    EXPECT_TRUE(View_ListAfterimages(2).empty());
    P(2).hand.push_back(Rule_InitCardEntry(1031, 0, 0));
    EXPECT_EQ(View_ListAfterimages(2), (std::vector<size_t>{0, 2, 4, 6, 8}));
    // A unit that may not use held cards shows none.
    P(2).unitId = 20030;
    EXPECT_TRUE(View_ListAfterimages(2).empty());
}

TEST_F(UnitSprites, TheFourthStatBoostIconSitsFiftyAcrossAndEighteenUp)
{
    P(0).statusEffects.push_back(viewtest::Effect(3002, 99, 3));
    P(0).statusEffects.push_back(viewtest::Effect(3004, 99, 1));
    const auto icons = View_ListStatBoostIcons(0);
    ASSERT_EQ(icons.size(), 4u);
    // Drawn from the last to the first.
    EXPECT_EQ(icons[0].plane, 2);
    EXPECT_FLOAT_EQ(icons[0].dx, 50.0f);
    EXPECT_FLOAT_EQ(icons[0].dy, -18.0f);
    EXPECT_EQ(icons[3].plane, 0);
    EXPECT_FLOAT_EQ(icons[3].dx, 32.0f);
}

TEST_F(UnitSprites, AUnitLeavingIcyGroundSlidesFromTheUpdateAlone)
{
    g_Board.panels[1].SetBaseKind(25);
    P(1).panel = 1;
    P(1).nextPanel = 2;
    View_UpdateBoardUnits();
    EXPECT_EQ(P(1).motionKind, 19);
    // Once only: a running slide is not started again; a unit at 0 HP does not slide.
    P(1).motionCounter = 7;
    View_UpdateBoardUnits();
    EXPECT_EQ(P(1).motionCounter, 7);
    P(3).panel = 1;
    P(3).nextPanel = 0;
    P(3).hp = 0;
    View_UpdateBoardUnits();
    EXPECT_NE(P(3).motionKind, 19);
}

TEST_F(UnitSprites, ThePlainVariantDrawsOneUnitAndLeavesItsBoardPositionAlone)
{
    Match_SetPlayerBoardPos(3, View_Point(1.0f, 2.0f, 3.0f));
    View_DrawBoardUnitsPlain(3);
    EXPECT_EQ(P(3).trail.size(), 1u);
    EXPECT_EQ(P(0).trail.size(), 0u);
    EXPECT_FLOAT_EQ(Match_GetPlayerBoardPos(3).x, 1.0f);
    // The main pass stores where the unit was drawn.
    View_DrawBoardUnits();
    EXPECT_FLOAT_EQ(Match_GetPlayerBoardPos(3).z, 47.0f);
    EXPECT_EQ(P(3).trail.size(), 2u);
}

} // namespace
