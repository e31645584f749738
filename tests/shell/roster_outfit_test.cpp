// Roster positions, alternate outfits and the sprite name stems of unit records.
#include <gtest/gtest.h>

#include "database/outfits.h"
#include "shell/outfit_unlocks.h"
#include "database/roster.h"
#include "database/unit_def.h"
#include "shell/seasonal_events.h"
#include "shell/save_data.h"

namespace {

TEST(RosterTest, MapsUnitsToPositions)
{
    // Several units can share a position: 150 falls on 11 with 112, and 10000 on 12 with 10018. A
    // unit without a position gives -1, as 108 does in the gap between 107 and 109.
    const std::pair<int32_t, int32_t> cases[] = {
        {100, 0},   {104, 1},   {109, 2},   {101, 3},   {112, 11},  {150, 11},
        {10000, 12}, {10018, 12}, {10017, 17}, {10023, 17}, {20000, 18}, {20035, 53},
        {20036, -1}, {108, -1},  {10003, -1}, {10024, -1}, {30000, -1}, {0, -1},
        {-1, -1},   {113, -1},
    };
    for (const auto& [unit, position] : cases) {
        EXPECT_EQ(Text_GetUnitRosterIndex(unit), position) << unit;
    }
    // The round trip holds from position to unit and back, not the other way round: unit 150 gives
    // 11, and 11 gives 112.
    for (int32_t position = 0; position < kRosterSize; ++position) {
        EXPECT_EQ(Text_GetUnitRosterIndex(Text_GetUnitIdForRosterIndex(position)), position);
    }
    EXPECT_EQ(Text_GetUnitIdForRosterIndex(0), 100);
    EXPECT_EQ(Text_GetUnitIdForRosterIndex(11), 112);
    EXPECT_EQ(Text_GetUnitIdForRosterIndex(12), 10018);
    EXPECT_EQ(Text_GetUnitIdForRosterIndex(53), 20035);
    // A position out of range gives unit 0, which itself has no position, so the two lookups
    // signal failure with different values.
    EXPECT_EQ(Text_GetUnitIdForRosterIndex(54), 0);
    EXPECT_EQ(Text_GetUnitIdForRosterIndex(-1), 0);
}

// Gives a test fresh outfit tables and cleared event flags, and remembers the registered event 9
// so that a test may put its own stub in that place.
class OutfitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Db_BuildOutfitTables();
        g_SaveData.EventOutfitFlag1 = 0;
        g_SaveData.EventOutfitFlag2 = 0;
        m_Summer = Season_GetEventById(9);
    }
    // Puts the registered Summer 2019 event back: the other tests of this program look it up.
    void TearDown() override { Season_SetStubEvent(9, m_Summer); }
    CQZAEvent* m_Summer = nullptr;
};

TEST_F(OutfitTest, OutfitsOfUnits)
{
    EXPECT_TRUE(Db_UnitHasOutfit(0, 0));
    // Outfit numbers may have gaps: unit 110 has outfit 2 without having 1.
    EXPECT_TRUE(Db_UnitHasOutfit(110, 2));
    EXPECT_FALSE(Db_UnitHasOutfit(110, 1));
    for (int32_t outfit = 1; outfit <= 4; ++outfit) {
        EXPECT_FALSE(Db_UnitHasOutfit(103, outfit));
    }
    // The flag says whether the standard outfit 0 is counted. Unit 102 has outfits 3 and 4, so it
    // gives 2 without the standard one and 3 with it.
    EXPECT_EQ(Db_GetOutfitCount(102, false), 2);
    EXPECT_EQ(Db_GetOutfitCount(102, true), 3);
    EXPECT_EQ(Db_GetOutfitCount(103, false), 0);
    EXPECT_EQ(Db_GetOutfitCount(103, true), 1);
}

TEST_F(OutfitTest, AvailabilityFollowsTheUnlocks)
{
    EXPECT_EQ(Db_GetAvailableOutfits(101, true), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(Db_GetAvailableOutfits(101, false), (std::vector<int32_t>{1}));
    EXPECT_EQ(Db_GetAvailableOutfits(111, true), (std::vector<int32_t>{0}));
    EXPECT_FALSE(Db_IsOutfitAvailable(111, 3));
    // Both flags go up together, so the checks below show what the pair opens, not which flag
    // opens which outfit.
    g_SaveData.EventOutfitFlag1 = 1;
    g_SaveData.EventOutfitFlag2 = 1;
    EXPECT_EQ(Db_GetAvailableOutfits(101, true), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_TRUE(Db_IsOutfitAvailable(111, 3));
    EXPECT_FALSE(Db_IsOutfitAvailable(111, 2)) << "not one of its outfits";

    EXPECT_EQ(Db_GetAvailableOutfits(100, false), (std::vector<int32_t>{}));
    CQZAEvent_Summer2019 summer;
    // The stub is a local of this test, so event 9 must not go on pointing to it; TearDown puts
    // the registered event back before another test runs.
    Season_SetStubEvent(9, &summer);
    EXPECT_FALSE(Db_IsOutfitAvailable(100, 4));
    summer.m_RewardFlags = 4;
    EXPECT_TRUE(Db_IsOutfitAvailable(100, 4));
    EXPECT_EQ(Db_GetAvailableOutfits(102, true), (std::vector<int32_t>{0, 3, 4}));
    // The list and the single query must agree. With the unlocks set above, eleven units times
    // four outfits are compared, including 103, which has no alternate outfit at all.
    for (int32_t unit : {100, 101, 102, 105, 106, 110, 111, 20011, 20027, 30002, 103}) {
        for (int32_t outfit = 1; outfit <= 4; ++outfit) {
            const auto list = Db_GetAvailableOutfits(unit, false);
            const bool listed = std::find(list.begin(), list.end(), outfit) != list.end();
            EXPECT_EQ(listed, Db_IsOutfitAvailable(unit, outfit)) << unit << " " << outfit;
        }
    }
}

TEST_F(OutfitTest, ColoursAndHatsWithOutfits)
{
    EXPECT_FALSE(Db_IsColourAllowedWithOutfit(9, 1));
    EXPECT_TRUE(Db_IsColourAllowedWithOutfit(15, 1));
    EXPECT_FALSE(Db_IsColourAllowedWithOutfit(15, 4));
    EXPECT_TRUE(Db_IsColourAllowedWithOutfit(0, 3));
    EXPECT_FALSE(Db_IsColourAllowedWithOutfit(1, 3));
    // The standard outfit takes all 23 colours, 0 to 22; the limits above come with the alternate
    // outfits.
    for (int32_t colour = 0; colour <= 22; ++colour) {
        EXPECT_TRUE(Db_IsColourAllowedWithOutfit(colour, 0));
    }

    // The values are unit, hat and outfit. The first two cases differ in the unit alone, so the
    // rule depends on the unit as well as on the outfit.
    EXPECT_TRUE(Db_IsHatAllowedWithOutfit({101, 19, 1}));
    EXPECT_FALSE(Db_IsHatAllowedWithOutfit({105, 19, 1}));
    EXPECT_FALSE(Db_IsHatAllowedWithOutfit({101, 18, 2}));
    EXPECT_TRUE(Db_IsHatAllowedWithOutfit({102, 7, 4}));
    EXPECT_FALSE(Db_IsHatAllowedWithOutfit({102, 0, 3}));
    // Outfit 3 of unit 102 refuses hat 0 but accepts -1, so -1 must not be treated as one more hat
    // number.
    EXPECT_TRUE(Db_IsHatAllowedWithOutfit({102, -1, 3}));
    EXPECT_FALSE(Db_IsHatAllowedWithOutfit({0, 1, 0}));
    EXPECT_TRUE(Db_IsHatAllowedWithOutfit({100, 20, 0}));
}

TEST_F(OutfitTest, HatUnlockSlots)
{
    EXPECT_FALSE(Db_UnitHasUnlockSlot(20017, 8));
    EXPECT_FALSE(Db_UnitHasUnlockSlot(20035, 7));
    EXPECT_TRUE(Db_UnitHasUnlockSlot(20017, 9));
    EXPECT_TRUE(Db_UnitHasUnlockSlot(20022, 20));
    EXPECT_FALSE(Db_UnitHasUnlockSlot(100, 20));
    // Slot 6 is granted to an id as arbitrary as 12345 and refused to 0, so a true result does not
    // show that the unit exists.
    EXPECT_TRUE(Db_UnitHasUnlockSlot(12345, 6));
    EXPECT_FALSE(Db_UnitHasUnlockSlot(0, 6));
}

TEST(SpriteNameListTest, ListsFollowTheOutfits)
{
    // This is a plain TEST without the fixture's SetUp, so it fills both tables itself, the
    // outfits first because the name lists follow them.
    Db_BuildOutfitTables();
    Db_BuildUnitTable();
    const SUnitDef& toren = *Db_FindUnit(103);
    // The outer index of a name list is the outfit, the inner one the number within it. Unit 103
    // has the standard outfit alone, hence one entry per list.
    for (const auto* list : {&toren.bodyNames, &toren.hairNames, &toren.hatNames,
                             &toren.alphaMaskNames}) {
        EXPECT_EQ(list->size(), 1u);
    }
    EXPECT_EQ(toren.bodyNames[0].size(), 23u);
    EXPECT_EQ(toren.hairNames[0].size(), 12u);
    EXPECT_EQ(toren.hatNames[0].size(), 21u);
    EXPECT_EQ(toren.alphaMaskNames[0].size(), 16u);
    EXPECT_EQ(toren.hatNames[0][4], "toren_04_");
    EXPECT_EQ(toren.hatNames[0][12], "toren_12_");

    const SUnitDef& odile = *Db_FindUnit(102);
    // The list runs up to the highest outfit number, 4, though unit 102 lacks 1 and 2. Index 2
    // holds the standard stems, while 3 adds its number to the stem, as in odile_03_07_.
    ASSERT_EQ(odile.bodyNames.size(), 5u);
    EXPECT_EQ(odile.bodyNames[0][7], "odile_07_");
    EXPECT_EQ(odile.bodyNames[2][7], "odile_07_");
    EXPECT_EQ(odile.bodyNames[3][7], "odile_03_07_");
    EXPECT_EQ(odile.alphaMaskNames[4][15], "odile_04_15_");

    const SUnitDef& lisette = *Db_FindUnit(105);
    ASSERT_EQ(lisette.hairNames.size(), 5u);
    for (int outfit = 0; outfit < 5; ++outfit) {
        // This unit's stems carry the outfit number even for outfit 0: lisette_00_00_.
        EXPECT_EQ(lisette.hairNames[outfit][0], "lisette_0" + std::to_string(outfit) + "_00_");
    }
    EXPECT_EQ(Db_FindUnit(101)->bodyNames[0][0], "pellira_00_00_");

    for (const auto& [id, unit] : g_UnitDefs) {
        // One body stem for each colour from 0 to 22, except for these two units, which have a
        // single one.
        const size_t colours = (id == 10024 || id == 30003) ? 1 : 23;
        for (const auto& stems : unit.bodyNames) {
            EXPECT_EQ(stems.size(), colours) << id;
        }
    }
}

} // namespace
