// What the match leaves for the results' one-time rewards: a results-bonus chest opened on the
// board grants hat 8 to the local unit, and unit 107 or 20009 knocking out unit 10024 brings unit
// 107's colour 14. The chest runs on the effect sequences' board, the results read its records.
#include <gtest/gtest.h>

#include "database/roster.h"
#include "matchview/present_and_chest_sequences.h"
#include "profile/coop_profile_stub.h"
#include "profile/results/results_score.h"
#include "profile/results/results_setup.h"
#include "profile/results/results_state.h"
#include "shell/base/save_keys.h"
#include "shell/save_data.h"
#include "tests/matchview/effect_board_fixture.h"

namespace {

class ResultsMatchFlags : public fxtest::EffectBoard {
protected:
    void SetUp() override
    {
        EffectBoard::SetUp();
        Results_ResetState();
        g_SaveData = SSaveData();
        g_Unit10024Defeated = 0;
        P(0).unitId = 104;
    }
    void TearDown() override
    {
        Results_ResetState();
        g_SaveData = SSaveData();
        g_Unit10024Defeated = 0;
        EffectBoard::TearDown();
    }
    // Player 1 opens a chest of that kind on its panel; the sequence runs to its end.
    void OpenChest(int32_t kind)
    {
        const int panel = P(1).panel;
        SPanelPlacement& chest = g_Board.panels[size_t(panel)].placement;
        chest.present = 1;
        chest.owner = kind;
        chest.value = 0;
        View_StartChestOpening(1, panel);
        for (int n = 0; n < 1000 && g_ChestOpening.active; ++n)
            View_UpdateChestOpening();
        ASSERT_FALSE(g_ChestOpening.active);
    }
    // The results of player 0, as the hand-over and the scene's setup run them.
    void Results()
    {
        Results_ComputeScore(0);
        Results_Init();
    }
    bool HasFigure(int32_t unit, const SUnitLook& look) const
    {
        for (int i = 0; i < g_Results.figureCount; ++i)
            if (g_Results.figures[i].unitId == unit && g_Results.figures[i].look == look)
                return true;
        return false;
    }
};

TEST_F(ResultsMatchFlags, AResultsBonusChestGrantsHatEightOnceAndOtherChestsDoNot)
{
    const int32_t roster = Text_GetUnitRosterIndex(104);
    ASSERT_GE(roster, 0);
    for (int32_t kind : {int32_t(ChestStars), int32_t(ChestCard)}) {
        SCOPED_TRACE(kind);
        OpenChest(kind);
        Results();
        EXPECT_EQ(g_Results.unlockFlag, 0);
        EXPECT_NE(g_SaveData.HatUnlocks[roster][8], savemark::kHat);
    }

    OpenChest(ChestResultsBonus); // opened by another player: it counts for everyone
    Results();
    EXPECT_EQ(g_Results.unlockFlag, 1);
    EXPECT_EQ(g_SaveData.HatUnlocks[roster][8], savemark::kHat);
    EXPECT_EQ(g_Results.rewardSlots[6], 8);
    EXPECT_TRUE(HasFigure(104, {0, -1, 8, 0, 3}));
    EXPECT_FALSE(HasFigure(107, {14, -1, -1, 0, 3})) << "the chest is not the bonus encounter";

    Results();
    EXPECT_FALSE(HasFigure(104, {0, -1, 8, 0, 3})) << "a granted hat is not granted again";
}

TEST_F(ResultsMatchFlags, TheBonusEncounterBringsUnit107sColourFourteen)
{
    g_Unit10024Defeated = 1;
    Results();
    EXPECT_EQ(g_Results.bonusFlag, 1);
    EXPECT_EQ(g_Results.unlockFlag, 0);
    EXPECT_TRUE(HasFigure(107, {14, -1, -1, 0, 3}));
    EXPECT_EQ(g_SaveData.UnlockMark8, savemark::kUnit107);
}

} // namespace
