// Crate rolls with scripted random numbers: the bands of each kind, the fall-back through empty
// bands and the wrap below 0, a test roll that changes nothing, the unit-card crate running dry,
// the paired unit's shared grant and the jackpot held to the vorn counter's limit.
#include <algorithm>
#include <cstring>

#include "database/roster.h"
#include "shell/base/save_keys.h"
#include "tests/shop/shop_fixture.h"

namespace {

using namespace shoptest;

class CratePrizeRolls : public ShopTest {};

TEST_F(CratePrizeRolls, BandsCoverTheWholeScaleOfEveryKind)
{
    // The number of bands the call returns for kinds 0 to 4, in that order; kind 3 has a single
    // band.
    const int expectedBands[] = {3, 3, 8, 1, 7};
    for (int kind = 0; kind <= 4; ++kind) {
        SCrateBand bands[kCratePrizeTypes];
        EXPECT_EQ(Shop_GetCrateBands(bands, kind), expectedBands[kind]) << kind;
        int covered = 0;
        // Bands are half-open: a band of 40 to 100 takes 40 and leaves out 100. A band whose start
        // equals its end takes no value, so empty ones add nothing to the count.
        for (int v = 0; v < 100; ++v)
            for (const SCrateBand& b : bands)
                covered += b.start <= v && v < b.end;
        EXPECT_EQ(covered, 100) << "kind " << kind << ": every value in exactly one band";
        EXPECT_EQ(bands[0].end - bands[0].start, 0);
        EXPECT_EQ(bands[1].end - bands[1].start, 0);
    }
    SCrateBand bands[kCratePrizeTypes];
    Shop_GetCrateBands(bands, 2);
    EXPECT_EQ(bands[CRATE_PRIZE_VORNS].start, 40);
    EXPECT_EQ(bands[CRATE_PRIZE_VORNS].end, 100);
}

TEST_F(CratePrizeRolls, AnEmptyBandFallsBelowAndWrapsToTheTop)
{
    // Owning dice 8 to 16 uses up the dice band of kind 0, so a roll of 1, which lands there, has
    // to move on to the home marks.
    for (int32_t dice = 8; dice <= 16; ++dice)
        Shop_AddDiceById(dice);
    Shop_SetCrateRandomScript({1});
    EXPECT_EQ(Shop_RollCratePrize(true, 0), CRATE_PRIZE_HOME_MARK) << "the dice band is spent";
    // With marks 0 to 3 owned as well, the same roll of 1 finds two spent bands, drops below 0 and
    // goes on from 99, where the poses are.
    for (int32_t mark = 0; mark <= 3; ++mark)
        Shop_AddHomeMark(mark);
    Shop_SetCrateRandomScript({1});
    EXPECT_EQ(Shop_RollCratePrize(true, 0), CRATE_PRIZE_POSE) << "below 0 the roll wraps to 99";
    const int32_t pose = g_CrateLastPrize;
    ASSERT_GE(pose, 0);
    // The pose number is split into a row and a column of twelve: pose 25 would be row 2, column
    // 1. The lower bound is asserted first because a negative number would index outside the
    // table.
    EXPECT_EQ(g_SaveData.PoseUnlocks[pose / 12][pose % 12], savemark::kPose);
}

TEST_F(CratePrizeRolls, ATestRollChangesNoSaveData)
{
    // A full copy of the save, taken before the first roll, so a change made by any of the 40
    // rolls shows in the comparisons after the loops.
    const SSaveData before = g_SaveData;
    for (int kind = 0; kind <= 4; ++kind)
        for (int roll : {0, 3, 12, 22, 27, 35, 50, 99}) {
            // The script is set again for every roll, so each one starts from its own number and
            // not from what an earlier roll left over.
            Shop_SetCrateRandomScript({roll});
            EXPECT_NE(Shop_RollCratePrize(false, kind), CRATE_PRIZE_NONE) << kind << " " << roll;
        }
    EXPECT_EQ(g_SaveData.Vorns, before.Vorns);
    EXPECT_EQ(g_SaveData.OwnedCards, before.OwnedCards);
    EXPECT_EQ(g_SaveData.ObtainedCards, before.ObtainedCards);
    EXPECT_EQ(g_SaveData.OwnedDice.size(), before.OwnedDice.size());
    EXPECT_EQ(g_SaveData.OwnedHomeMarks.size(), before.OwnedHomeMarks.size());
    EXPECT_EQ(std::memcmp(g_SaveData.PoseUnlocks, before.PoseUnlocks, sizeof before.PoseUnlocks), 0);
    EXPECT_EQ(std::memcmp(g_SaveData.HairColourUnlocks, before.HairColourUnlocks, sizeof before.HairColourUnlocks), 0);
    EXPECT_EQ(std::memcmp(g_SaveData.HatUnlocks, before.HatUnlocks, sizeof before.HatUnlocks), 0);
    EXPECT_EQ(std::memcmp(g_SaveData.UnitExtraUnlocks, before.UnitExtraUnlocks, sizeof before.UnitExtraUnlocks), 0);
}

TEST_F(CratePrizeRolls, TheUnitCardCrateIsEmptyOnceAllTwelveAreOwned)
{
    // Owned cards and stage progress start empty, so that all twelve cards can still be drawn and
    // the campaign entry checked at the end comes from these rolls.
    g_SaveData.OwnedCards.clear();
    g_SaveData.StageProgress.clear();
    g_CampaignNewMarks[1] = 0;
    for (int i = 0; i < 12; ++i) {
        ASSERT_EQ(Shop_RollCratePrize(true, 3), CRATE_PRIZE_UNIT_CARD) << i;
        const int32_t card = g_CrateLastPrize;
        EXPECT_TRUE(Game_OwnsCard(card));
        // Each grant also gives the card numbered 50 higher: drawing card 50 brings card 100 with
        // it.
        EXPECT_TRUE(Game_OwnsCard(card + 50));
        ASSERT_TRUE(Game_HasObtainedCard(card));
    }
    // The thirteenth roll has nothing left to give. It returns the none type and sets the last
    // prize to -1, which keeps the previous card from being read as a new prize.
    EXPECT_EQ(Shop_RollCratePrize(true, 3), CRATE_PRIZE_NONE);
    EXPECT_EQ(g_CrateLastPrize, -1);
    EXPECT_EQ(g_CampaignNewMarks[1], 1) << "card 50 opens its campaign";
    EXPECT_TRUE(Game_HasStageProgress(201));
}

TEST_F(CratePrizeRolls, ThePairedUnitsLookGoesToThePlaceBeforeIt)
{
    const int32_t r = Text_GetUnitRosterIndex(20018);
    // The test uses row r - 1 as well, so r must be above 0.
    ASSERT_GT(r, 0);
    // Every row but r and r - 1 is marked as unlocked, which leaves the roll exactly two
    // candidates.
    for (int row = 0; row < kUnitSaveIndexCount; ++row)
        if (row != r && row != r - 1)
            g_SaveData.UnitExtraUnlocks[row] = savemark::kExtra;
    // v = 20 is the winter outfits' band of kind 2; the shuffle of the two candidates swaps them.
    Shop_SetCrateRandomScript({20, 0});
    ASSERT_EQ(Shop_RollCratePrize(true, 2), CRATE_PRIZE_WINTER_OUTFIT);
    EXPECT_EQ(g_CrateLastPrize, r);
    // One roll unlocks both rows, although the last prize names just r.
    EXPECT_EQ(g_SaveData.UnitExtraUnlocks[r], savemark::kExtra);
    EXPECT_EQ(g_SaveData.UnitExtraUnlocks[r - 1], savemark::kExtra);
}

TEST_F(CratePrizeRolls, TheJackpotIsWhatTheVornCounterHolds)
{
    struct Row {
        int kind;
        std::vector<int> script;
        int32_t vorns;
    };
    // Roll 40 is the first value of the vorn band of kind 2, and the second number picks the
    // amount: 0 gives 999, 1 gives 15. An amount of 0 in a row stands for a kind that pays no
    // vorns.
    const Row rows[] = {{2, {40, 0}, 999}, {2, {40, 1}, 15}, {1, {15}, 0}};
    for (const Row& r : rows) {
        g_SaveData.Vorns = 500;
        Shop_SetCrateRandomScript(r.script);
        const int32_t type = Shop_RollCratePrize(true, r.kind);
        if (r.vorns == 0) {
            EXPECT_EQ(type, CRATE_PRIZE_HAIR) << "kind 1 has no vorn band";
            continue;
        }
        EXPECT_EQ(type, CRATE_PRIZE_VORNS);
        EXPECT_EQ(g_CrateLastPrize, r.vorns);
        // The last prize keeps the full amount while the counter stops at 999: 500 + 999 is held
        // to 999, and 500 + 15 gives 515.
        EXPECT_EQ(g_SaveData.Vorns, std::min(999, 500 + r.vorns));
    }
}

} // namespace
