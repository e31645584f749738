/*
 * Checks the rules that work on the save image held in the global g_SaveData: the Vorns balance,
 * stage marks, campaign openings, achievements, unit indexes, new saves and unlock bytes. A test
 * writes the fields it needs straight into the image, calls a Game_ or Text_ function and reads
 * the image back. Achievements go to a test Steam service, which the fixture starts and stops
 * around each test, and are read from there as a set of ids.
 */
#include <gtest/gtest.h>

#include <set>

#include "database/card_def.h"
#include "database/outfits.h"
#include "database/roster.h"
#include "database/unit_def.h"
#include "online/steam/steam_services.h"
#include "tests/support/test_steam.h"
#include "shell/profile_records.h"
#include "shell/save_data.h"
#include "shell/base/save_keys.h"
#include "text/text_format.h"
#include "shell/unit_availability.h"

namespace {

// Starts a test with a default save image and no campaign notices, so that nothing carries over
// through the globals.
class SaveImage : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_SaveData = SSaveData();
        for (int32_t& w : g_CampaignNewMarks)
            w = 0;
        testsupport::StartTestSteam();
    }
    void TearDown() override
    {
        testsupport::StopTestSteam();
    }
    std::set<int32_t> Achievements() { return testsupport::TestAchievements(); }
    // Appends entries and does not look for existing ones, so a test that sets the same stages
    // again clears StageProgress first.
    void SetStages(int32_t first, int32_t last, uint8_t mark)
    {
        for (int32_t id = first; id <= last; ++id)
            g_SaveData.StageProgress.push_back({id, mark});
    }
};

TEST_F(SaveImage, VornsStayWithinTheirRange)
{
    g_SaveData.Vorns = 997;
    // The return value is the amount really added: 997 + 5 stops at 999, so 2.
    EXPECT_EQ(Game_AddVorns(5), 2);
    EXPECT_EQ(g_SaveData.Vorns, 999);
    EXPECT_EQ(Game_AddVorns(0), 0);
    EXPECT_EQ(Game_AddVorns(-4), 0);
    EXPECT_EQ(g_SaveData.Vorns, 999);
    g_SaveData.Vorns = 20;
    // Spending more than the balance takes what is there and returns that, 20 of the 50 asked for.
    EXPECT_EQ(Game_SpendVorns(50), 20);
    EXPECT_EQ(g_SaveData.Vorns, 0);
    EXPECT_EQ(Game_SpendVorns(0), 0);
    g_SaveData.Vorns = 10;
    // 10 + 2147483647 does not fit in 32 bits, so the cap must be applied without forming that
    // sum. The room left is 999 - 10 = 989.
    EXPECT_EQ(Game_AddVorns(2147483647), 989);
}

TEST_F(SaveImage, StageClearsKeepTheBestMark)
{
    g_SaveData.StageProgress = {{201, 7}, {202, 0}};
    g_CampaignStageId = 201;
    g_SaveData.CampaignDifficulty = 0; // casual after an extreme clear
    Game_RecordStageClear();
    EXPECT_EQ(g_SaveData.StageProgress[0].mark, 7);
    g_CampaignStageId = 202;
    // The 0 in the middle shows that a lower clear does not pull the mark down; the best of the
    // three gives 5.
    for (int difficulty : {1, 0, 2}) {
        g_SaveData.CampaignDifficulty = difficulty;
        Game_RecordStageClear();
    }
    EXPECT_EQ(g_SaveData.StageProgress[1].mark, 5);
    g_SaveData.CampaignDifficulty = 9; // no such difficulty
    g_CampaignStageId = 202;
    Game_RecordStageClear();
    EXPECT_EQ(g_SaveData.StageProgress[1].mark, 5);
    g_CampaignStageId = 999; // no entry
    EXPECT_EQ(Game_RecordStageClear(), 0);
    EXPECT_EQ(g_SaveData.StageProgress.size(), 2u);
}

TEST_F(SaveImage, CampaignsOpenAndAchievementsFollowTheMarks)
{
    g_SaveData.OwnedCards = {50, 56};
    g_SaveData.StageProgress = {{401, 3}};
    Game_OpenStartingCampaigns();
    EXPECT_TRUE(Game_HasStageProgress(201));
    EXPECT_FALSE(Game_HasStageProgress(101));
    // The notice words have their own numbering: 201 uses word 1 and 401 word 3, while 1001, 1101,
    // 1201 and 1801 use 5, 6, 7 and 10.
    EXPECT_EQ(g_CampaignNewMarks[1], 1);
    EXPECT_EQ(g_CampaignNewMarks[3], 0); // 401 was open already

    // All at 3: nothing unlocked, but the four later stages open with their notices.
    g_SaveData.StageProgress.clear();
    SetStages(101, 106, 3);
    Game_AwardMainCampaignAchievements();
    EXPECT_TRUE(Achievements().empty());
    for (int32_t id : {1001, 1101, 1201, 1801})
        EXPECT_TRUE(Game_HasStageProgress(id)) << id;
    for (int word : {5, 6, 7, 10})
        EXPECT_EQ(g_CampaignNewMarks[word], 1);

    g_SaveData.StageProgress.clear();
    // Mark 4 throughout is enough for the achievements that mark 3 did not give. The last campaign
    // has five stages, not six.
    for (auto [first, last] : {std::pair{101, 106}, {201, 206}, {301, 306}, {401, 406}, {901, 905}})
        SetStages(first, last, 4);
    Game_AwardMainCampaignAchievements();
    EXPECT_EQ(Achievements(), (std::set<int32_t>{2, 3, 4, 5, 6, 7}));

    // The recorded ids pile up, so they are emptied before the next expectation.
    testsupport::ClearTestAchievements();
    g_SaveData.StageProgress.clear();
    SetStages(1001, 1005, 4);
    g_SaveData.StageProgress.push_back({1006, 3});
    SetStages(1102, 1106, 7);
    Game_AwardSideCampaignAchievements();
    EXPECT_TRUE(Achievements().empty()); // 1006 is below 4, 1101 is missing
    SetStages(1201, 1210, 4);
    Game_AwardEpisodeAchievement();
    // Stage 1801 is left out of this run. Of the two calls, one gives an id, 110.
    SetStages(1802, 1806, 5);
    Game_AwardExtraStoryAchievement();
    EXPECT_EQ(Achievements(), (std::set<int32_t>{110}));
}

TEST_F(SaveImage, CollectionAchievements)
{
    SCollectionCounts& c = g_ProfileState.collection;
    // The counts live outside g_SaveData, so SetUp does not clear them.
    c = SCollectionCounts();
    c.groups[0][0] = 10;
    c.groups[0][1] = 10;
    // The total adds up the values at second index 0, here 10 + 11 = 21, and 21 / 84 is 25 %.
    // groups[0][1] takes no part in it.
    c.groups[1][0] = 11; // 21 of 84: 25 %
    c.furtherPair[0] = 1;
    c.furtherPair[1] = 2;
    Game_AwardCollectionAchievements();
    EXPECT_EQ(Achievements(), (std::set<int32_t>{8, 12}));
    testsupport::ClearTestAchievements();
    c.groups[0][1] = 11;
    // 10 + 11 + 63 = 84, the full collection. Id 12 is no longer given, since two other counts
    // change here as well.
    c.groups[2][0] = 63; // 84 of 84
    c.furtherPair[0] = 2;
    Game_AwardCollectionAchievements();
    EXPECT_EQ(Achievements(), (std::set<int32_t>{8, 9, 10, 11, 84}));
}

TEST_F(SaveImage, UnitIndexes)
{
    struct Case {
        int index;
        int32_t unit;
    };
    for (const Case& c : {Case{0, 100}, Case{7, 107}, Case{8, 109}, Case{11, 112}, Case{12, 10018}, Case{17, 10023},
                          Case{18, 20000}, Case{53, 20035}, Case{54, 0}, Case{-1, 0}})
        EXPECT_EQ(Game_GetUnitBySaveIndex(c.index), c.unit) << c.index;
    EXPECT_EQ(Game_GetUnitSaveIndex(150), 11);
    EXPECT_EQ(Game_GetUnitSaveIndex(112), 11);
    EXPECT_EQ(Game_GetUnitSaveIndex(100), 0);
    // An unknown unit gives 0, which is also the index of unit 100, so the caller cannot tell them
    // apart. Text_GetUnitRosterIndex gives -1 for 108 instead.
    EXPECT_EQ(Game_GetUnitSaveIndex(9999), 0);
    EXPECT_EQ(Game_GetUnitSaveIndex(108), 0);
    EXPECT_EQ(Game_GetUnitSaveIndex(20035), 53);
    EXPECT_EQ(Game_GetUnitIntroVersion(29), 0);
    EXPECT_EQ(Game_GetUnitIntroVersion(30), 2001);
    EXPECT_EQ(Game_GetUnitIntroVersion(36), 2044);
    EXPECT_EQ(Game_GetUnitIntroVersion(53), 2215);
}

TEST_F(SaveImage, NewGamesStartFromTheirUnitsCollection)
{
    // Ten bytes: 10, 11 and 12 decode to a, b and c, and the 0x50 bytes after them add no letters.
    uint8_t name[10] = {10, 11, 12, 0x50, 0x50, 0x50, 0x50, 0x50, 0x50, 0x50};
    // A slot loaded before leaves nothing behind.
    g_SaveData.UnitDecks.resize(150);
    g_SaveData.UnitLookSets.resize(3);
    g_SaveData.OwnedCards = {1, 2, 3};
    Game_StartNewSave(1, 102, name);
    EXPECT_EQ(g_SaveData.OwnedCards.size(), 17u);
    EXPECT_EQ(g_SaveData.OwnedCards.front(), 56);
    EXPECT_EQ(g_SaveData.ObtainedCards.size(), 5u);
    EXPECT_EQ(g_SaveData.ObtainedCards[0], (SObtainedCard{11, 0, 99}));
    EXPECT_EQ(g_SaveData.ObtainedCards[1], (SObtainedCard{56, 0, 0}));
    EXPECT_EQ(g_SaveData.StageProgress, (std::vector<SStageProgress>{{401, 0}}));
    // The oversized 150 decks and the 3 look sets from above are brought to their fixed sizes.
    EXPECT_EQ(g_SaveData.UnitDecks.size(), 100u);
    EXPECT_EQ(g_SaveData.UnitLookSets.size(), 54u);
    EXPECT_EQ(g_SaveData.SlotUnits[1], 102);
    EXPECT_EQ(g_SaveData.LastSlot, 1);
    EXPECT_EQ(g_SaveData.SaveVersion, 2226);
    EXPECT_EQ(g_SaveData.CampaignDifficulty, 2);
    EXPECT_EQ(g_SaveData.UnitLooks, std::vector<SUnitLook>(2));
    EXPECT_EQ(Text_DecodePlayerName(g_SaveData.PlayerName), "abc");

    Game_StartNewSave(0, 104, name);
    // Unit 104 starts with no cards and no open stage; the obtained entry for 11 is there for both
    // units.
    EXPECT_TRUE(g_SaveData.OwnedCards.empty());
    EXPECT_TRUE(g_SaveData.StageProgress.empty());
    EXPECT_EQ(g_SaveData.ObtainedCards, (std::vector<SObtainedCard>{{11, 0, 99}}));
    EXPECT_EQ(g_SaveData.UnitDecks[5].unitId, 105);
}

TEST_F(SaveImage, HatGrantsAndTheNoFileState)
{
    g_SaveData.HatUnlocks[Text_GetUnitRosterIndex(104)][3] = savemark::kHat;
    // One new grant is enough for true: 104 has slot 3 already, 20005 gains it, and the unknown
    // 99999 is passed over. The same call without anything new to grant returns false.
    EXPECT_TRUE(Game_GrantUnitUnlock({104, 20005, 99999}, 3));
    EXPECT_EQ(g_SaveData.HatUnlocks[Text_GetUnitRosterIndex(20005)][3], savemark::kHat);
    EXPECT_FALSE(Game_GrantUnitUnlock({104, 20005}, 3));
    EXPECT_FALSE(Game_GrantUnitUnlock({104}, 21));

    Game_ResetSharedSaveData();
    for (int u = 0; u < kUnitSaveIndexCount; ++u) {
        EXPECT_EQ(g_SaveData.PoseUnlocks[u][0], savemark::kPose);
        for (int j = 0; j < kHatBytes; ++j)
            ASSERT_GE(g_SaveData.HatUnlocks[u][j], 0); // filler never reads as unlocked
    }
    EXPECT_EQ(g_SaveData.FieldUnlocks[4], savemark::kField);
    EXPECT_EQ(g_SaveData.UnitLooks.size(), 2u);
    EXPECT_EQ(g_SaveData.Vorns, 0);
}

TEST_F(SaveImage, SpecialUnitVariantsComeFromTheUnlocks)
{
    Db_BuildUnitTable();
    // The byte 5 stands for a filler that is not the unlock mark, so a nonzero byte alone must not
    // count. With nothing unlocked the pick falls back to 0.
    for (auto& rec : g_SaveData.ColourUnlocks)
        for (int8_t& b : rec)
            b = 5;
    EXPECT_EQ(Text_PickSpecialUnitVariant(20003), 0);
    g_SaveData.ColourUnlocks[3][4] = savemark::kColour;
    g_SaveData.ColourUnlocks[3][15] = savemark::kColour; // variant 15 is read elsewhere
    g_SaveData.UnlockMark2 = savemark::kMark2;
    // Variant 4 comes from the colour byte and 10 from UnlockMark2, which is not tied to one unit:
    // 20015 lists it below too.
    EXPECT_EQ(Text_ListUnlockedSpecialUnitVariants(20003), (std::vector<int>{4, 10}));
    // The two arrays are indexed differently: colours of 20003 are in row 3, but its extra unlock
    // is at its roster position, 21.
    g_SaveData.UnitExtraUnlocks[Text_GetUnitRosterIndex(20003)] = savemark::kExtra;
    g_SaveData.UnitExtraUnlocks[Text_GetUnitRosterIndex(20015)] = savemark::kExtra;
    EXPECT_EQ(Text_ListUnlockedSpecialUnitVariants(20003), (std::vector<int>{4, 10, 15}));
    // The extra unlock adds variant 15 for 20003 but nothing for 20015.
    EXPECT_EQ(Text_ListUnlockedSpecialUnitVariants(20015), (std::vector<int>{10}));
    int pick = Text_PickSpecialUnitVariant(20003);
    EXPECT_TRUE(pick == 4 || pick == 10 || pick == 15);
    EXPECT_EQ(Text_ListUnlockedSpecialUnitVariants(104), std::vector<int>{});
}

} // namespace
