/*
 * Checks the rules that decide which units, cards, looks and community switches are open to a
 * player. The fixture rebuilds the data tables and clears the save and the test Steam before a
 * test, which then opens one condition at a time through g_SaveData or a test statistic. The rule
 * functions read this global state, so the order of writes and calls inside a test matters and
 * earlier grants stay in force for later steps.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "database/card_def.h"
#include "database/outfits.h"
#include "database/roster.h"
#include "database/unit_def.h"
#include "online/steam/steam_services.h"
#include "tests/support/test_steam.h"
#include "shell/community_flags.h"
#include "shell/save_data.h"
#include "shell/base/save_keys.h"
#include "shell/unit_availability.h"

namespace {

class UnitRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        Db_BuildOutfitTables();
        Db_BuildUnitTable();
        Db_BuildCardTable();
        g_SaveData = SSaveData();
        testsupport::StopTestSteam();
        // Game_AreSteamStatsReady(false) can answer from a cache that outlives StopTestSteam, so
        // readiness left by an earlier test must not leak into the next.
        g_SteamStatsReady = 0;
        g_StatusInfo4Flag = 0;
    }
    void TearDown() override
    {
        testsupport::StopTestSteam();
    }
    // Tests call this repeatedly without a stop in between and expect the previous call's
    // statistics to be gone, so StartTestSteam has to begin with an empty set.
    void SteamWithGlobals(std::map<int32_t, int32_t> globals)
    {
        testsupport::StartTestSteam();
        for (const auto& [n, value] : globals)
            testsupport::SetTestGlobalStat(n, value);
    }
    // The braces fill the argument by position, with the third value fixed at 0. Reordering the
    // struct's fields would change what is asked here.
    bool Available(int32_t unit, bool community = false, bool starter = false)
    {
        return Game_IsUnitAvailable({unit, uint8_t(community), 0, uint8_t(starter)});
    }
};

TEST_F(UnitRules, Availability)
{
    // Starter units without their card only with the starter flag.
    EXPECT_TRUE(Available(101, false, true));
    EXPECT_FALSE(Available(101));
    g_SaveData.OwnedCards.push_back(Db_FindUnit(101)->unitCard);
    EXPECT_TRUE(Available(101));
    // 150 answers as 112.
    EXPECT_FALSE(Available(150));
    g_SaveData.OwnedCards.push_back(Db_FindUnit(112)->unitCard);
    EXPECT_TRUE(Available(150));
    EXPECT_TRUE(Available(112));
    EXPECT_TRUE(Available(20000));
    EXPECT_TRUE(Available(30001));
    // Both flags are on to show that neither opens these ids.
    for (int32_t never : {20017, 20035, 30002, 108, 10000, 10024, 0})
        EXPECT_FALSE(Available(never, true, true)) << never;
    // 10018..10023 by their user statistics.
    EXPECT_FALSE(Available(10019));
    testsupport::StartTestSteam();
    testsupport::SetTestStat(11, 1);
    EXPECT_TRUE(Available(10019));
    EXPECT_FALSE(Available(10018));
    // The community switch of a unit's group; 20035 stays unavailable even then.
    SteamWithGlobals({{Game_GetStatFlagIndex(17), 3}, {STAT_STATUS_INFO2, 1}});
    // No card of 104 is owned and the starter flag is off, so the community switch alone opens it.
    // The value 3 counts as set because it is odd and above 0.
    EXPECT_TRUE(Available(104, true));
    EXPECT_FALSE(Available(104, false));
    EXPECT_FALSE(Available(20035, true));
}

TEST_F(UnitRules, SelectableUnitCards)
{
    testsupport::StopTestSteam();
    std::vector<int32_t> withStarter = Game_ListSelectableUnitCards(true, false);
    std::vector<int32_t> without = Game_ListSelectableUnitCards(false, false);
    auto has = [](const std::vector<int32_t>& v, int32_t id) { return std::find(v.begin(), v.end(), id) != v.end(); };
    EXPECT_FALSE(has(withStarter, 2023));
    EXPECT_FALSE(has(without, 2023));
    EXPECT_FALSE(has(withStarter, 61));
    for (int32_t id : withStarter) {
        const SCardDef* card = Db_FindCard(id);
        // Has to be an ASSERT, since the next lines dereference the record.
        ASSERT_TRUE(card);
        EXPECT_EQ(card->kind, CARD_KIND_UNIT);
        EXPECT_FALSE(id >= 80 && id <= 85);
    }
    // Sorted by the records' sort values.
    for (size_t i = 1; i < withStarter.size(); ++i)
        EXPECT_LE(Db_FindCard(withStarter[i - 1])->sortOrder, Db_FindCard(withStarter[i])->sortOrder);
    // Cards of units that need an owned card come in once it is owned: 61 (112) only without the
    // starter flag, 65 (150, the online form of 112) only with it.
    EXPECT_FALSE(has(without, 61));
    g_SaveData.OwnedCards.push_back(Db_FindUnit(112)->unitCard);
    std::vector<int32_t> owned = Game_ListSelectableUnitCards(false, false);
    std::vector<int32_t> ownedStarter = Game_ListSelectableUnitCards(true, false);
    EXPECT_GT(owned.size(), without.size());
    EXPECT_TRUE(has(owned, 61));
    EXPECT_FALSE(has(owned, 65));
    EXPECT_TRUE(has(ownedStarter, 65));
    EXPECT_FALSE(has(ownedStarter, 61));
}

TEST_F(UnitRules, RandomComputerUnits)
{
    std::vector<int32_t> fresh = Game_ListCpuUnitCandidates();
    EXPECT_EQ(fresh.size(), 4u + 29u);
    // These cards put 104 and 112 at indexes 4 and 5, behind the first four entries, so the order
    // of the list is checked as well as its contents.
    g_SaveData.ObtainedCards = {{51, 0, 0}, {61, 0, 0}};
    std::vector<int32_t> more = Game_ListCpuUnitCandidates();
    EXPECT_EQ(more[4], 104);
    EXPECT_EQ(more[5], 112);
    // An online session puts 150 at the index where 112 stood. SetUp does not reset this global,
    // so the test turns it off itself.
    g_OnlineSession = true;
    EXPECT_EQ(Game_ListCpuUnitCandidates()[5], 150);
    g_OnlineSession = false;

    // With all but the last candidate excluded, a random pick has one possible result and can be
    // compared exactly.
    std::vector<int32_t> excluded(more.begin(), more.end() - 1);
    EXPECT_EQ(Game_PickRandomCpuUnit(excluded), more.back());
    int32_t u = Game_PickRandomCpuUnit({100});
    EXPECT_NE(u, 100);
    EXPECT_NE(std::find(more.begin(), more.end(), Game_PickRandomUnit()), more.end());
    // Two picks within the same second start from the same seed.
    int32_t a = Game_PickRandomCpuUnit({}), b = Game_PickRandomCpuUnit({});
    // If the second turns between a and b, then b and c still share one, so a match in either pair
    // is enough.
    int32_t c = Game_PickRandomCpuUnit({});
    EXPECT_TRUE(a == b || b == c); // a second may turn between two of the three calls
}

TEST_F(UnitRules, ReceivedLookValues)
{
    // The rows for unit 100 probe both ends: -2 and 21 are refused, -1 and 20 accepted. Hat 20
    // passes with a fresh save, so this check asks whether a look can exist and not whether the
    // player has unlocked it.
    struct Hat {
        int32_t unit, variant, hat;
        bool valid;
    };
    for (const Hat& h : {Hat{20015, 0, 0, false}, Hat{20016, 0, 6, false}, Hat{30001, 0, 6, false},
                         Hat{20030, 0, 10, false}, Hat{0, 0, 11, false}, Hat{100, 15, 16, false},
                         Hat{100, 15, 17, false}, Hat{100, 0, 17, false}, Hat{20005, 0, 17, true},
                         Hat{20033, 0, 18, false}, Hat{100, 0, 21, false}, Hat{100, 0, -2, false},
                         Hat{100, 0, -1, true}, Hat{100, 0, 20, true}})
        EXPECT_EQ(Game_IsLookHatValid(h.unit, h.variant, h.hat), h.valid) << h.unit << " hat " << h.hat;
    // Some variants belong to particular units: 13 passes for 107 but not for 100, and 17 for
    // 10016 but not for 100.
    struct Colour {
        int32_t unit, variant;
        bool valid;
    };
    for (const Colour& c : {Colour{107, 13, true}, Colour{100, 13, false}, Colour{10001, 10, false},
                            Colour{10016, 17, true}, Colour{100, 17, false}, Colour{20012, 18, true},
                            Colour{101, 18, false}, Colour{20033, 15, false}, Colour{100, 19, false},
                            Colour{100, -1, false}, Colour{100, 12, true}})
        EXPECT_EQ(Game_IsLookColourValid(c.unit, c.variant), c.valid) << c.unit << " colour " << c.variant;
    EXPECT_FALSE(Game_IsLookHairColourValid(10001, SUnitLook{0, 2, -1, 0, 0}));
    EXPECT_FALSE(Game_IsLookHairColourValid(100, SUnitLook{0, 12, -1, 0, 0}));
    EXPECT_TRUE(Game_IsLookHairColourValid(100, SUnitLook{0, 11, -1, 0, 0}));
    // Outfit 2 passes while 1 does not, so a plain upper limit could not replace this check.
    EXPECT_TRUE(Game_IsLookOutfitValid(110, SUnitLook{0, -1, -1, 2, 0}));
    EXPECT_FALSE(Game_IsLookOutfitValid(110, SUnitLook{0, -1, -1, 1, 0}));
    // With true, 150 is accepted and 112 refused, in line with the swap in the online candidate
    // list.
    EXPECT_TRUE(Game_IsValidUnitId(150, true));
    EXPECT_FALSE(Game_IsValidUnitId(112, true));
    EXPECT_TRUE(Game_IsValidUnitId(112, false));
    EXPECT_FALSE(Game_IsValidUnitId(10024, false));
    EXPECT_FALSE(Game_IsValidUnitId(10000, true));
    EXPECT_TRUE(Game_IsValidUnitId(10000, false));
}

TEST_F(UnitRules, LooksAreCutToWhatIsUnlocked)
{
    // The hat, hair colour and extra unlocks are indexed by roster index, not by unit id.
    const int r107 = Text_GetUnitRosterIndex(107);
    // Colour 13 on unit 107 with its marker keeps the colour and loses the hair colour.
    g_SaveData.UnlockWord2 = savemark::kUnit107;
    g_SaveData.HairColourUnlocks[r107][3] = savemark::kHair;
    // Hair colour 3 is unlocked here, so losing it below comes from colour 13 and not from a
    // missing grant.
    SUnitLook look{13, 3, -1, 0, 0};
    Game_ValidateUnitLook(107, look);
    EXPECT_EQ(look, (SUnitLook{13, -1, -1, 0, 0}));
    // Without the marker the colour goes; an unlocked hair colour stays.
    g_SaveData.UnlockWord2 = 0;
    // Game_ValidateUnitLook corrects the look in place, so it is filled anew before each call;
    // otherwise the values already cut would be tested.
    look = SUnitLook{13, 3, -1, 0, 0};
    Game_ValidateUnitLook(107, look);
    EXPECT_EQ(look, (SUnitLook{0, 3, -1, 0, 0}));
    // Hats need their grant; hat 0 also UnlockMark4.
    g_SaveData.HatUnlocks[r107][0] = savemark::kHat;
    g_SaveData.HatUnlocks[r107][5] = savemark::kHat;
    look = SUnitLook{0, -1, 0, 0, 0};
    Game_ValidateUnitLook(107, look);
    EXPECT_EQ(look.hat, -1);
    g_SaveData.UnlockMark4 = savemark::kMark4;
    look = SUnitLook{0, -1, 0, 0, 0};
    Game_ValidateUnitLook(107, look);
    EXPECT_EQ(look.hat, 0);
    // Hats 0 and 5 are granted, so 6 comes off even with UnlockMark4 set.
    look = SUnitLook{0, -1, 6, 0, 0};
    Game_ValidateUnitLook(107, look);
    EXPECT_EQ(look.hat, -1);
    // Units 20000.. read their colour record; variant 15 the extra marker.
    g_SaveData.ColourUnlocks[4][22] = savemark::kColour;
    look = SUnitLook{22, -1, -1, 0, 0};
    Game_ValidateUnitLook(20004, look);
    EXPECT_EQ(look.colourVariant, 22);
    look = SUnitLook{21, -1, -1, 0, 0};
    Game_ValidateUnitLook(20004, look);
    EXPECT_EQ(look.colourVariant, 0);
    g_SaveData.UnitExtraUnlocks[Text_GetUnitRosterIndex(20004)] = savemark::kExtra;
    // The hat is granted on purpose, so that its removal cannot be put down to a missing unlock.
    g_SaveData.HatUnlocks[Text_GetUnitRosterIndex(20004)][12] = savemark::kHat;
    look = SUnitLook{15, -1, 12, 0, 0};
    Game_ValidateUnitLook(20004, look);
    EXPECT_EQ(look, (SUnitLook{15, -1, -1, 0, 0}));
    // Colours from Steam statistics.
    testsupport::StartTestSteam();
    testsupport::SetTestStat(64 + Text_GetUnitRosterIndex(104), 1);
    look = SUnitLook{3, -1, -1, 0, 0};
    Game_ValidateUnitLook(104, look);
    EXPECT_EQ(look.colourVariant, 3);
    // The same statistic keeps variant 3 but sends 5 back to 0, so a nonzero value does not open
    // every colour.
    look = SUnitLook{5, -1, -1, 0, 0};
    Game_ValidateUnitLook(104, look);
    EXPECT_EQ(look.colourVariant, 0);
    // Outfits that are not available go back to 0.
    look = SUnitLook{0, -1, -1, 3, 0};
    Game_ValidateUnitLook(102, look);
    EXPECT_EQ(look.extraValue, 0);
    g_SaveData.EventOutfitFlag2 = 1;
    look = SUnitLook{0, -1, -1, 3, 0};
    Game_ValidateUnitLook(102, look);
    EXPECT_EQ(look.extraValue, 3);
}

TEST_F(UnitRules, UnitRecordQueries)
{
    EXPECT_TRUE(Game_HasCharacterRecord(100));
    EXPECT_FALSE(Game_HasCharacterRecord(99999));
    // An unknown unit gets fixed fallbacks, 20 and 256, instead of a failure.
    EXPECT_EQ(Game_GetUnitHeadOffset(99999), 20);
    EXPECT_EQ(Game_GetUnitSpriteHeight(99999), 256);
    const SUnitDef* def = Db_FindUnit(100);
    EXPECT_EQ(Game_GetUnitHeadOffset(100), def->portraitTop);
    EXPECT_EQ(Game_GetUnitSpriteHeight(100), def->portraitBottom - def->portraitTop);
    EXPECT_FALSE(Game_UnitHasTrait(100, 0));
    EXPECT_FALSE(Game_UnitHasTrait(99999, 1));
    // Reading traits[0] of an empty list would be undefined, so the check is skipped then.
    if (!def->traits.empty()) {
        EXPECT_TRUE(Game_UnitHasTrait(100, def->traits[0]));
    }
    g_RoomLooks[1].hat = 4;
    Game_ResetRoomLooks();
    EXPECT_EQ(g_RoomLooks[1], SUnitLook());
}

TEST_F(UnitRules, CommunityFlags)
{
    // The checks sit where the offset between flag and statistic changes: 8 maps to itself, 9 and
    // 19 to one more, 20 to two more. Flag 21 leaves the sequence, and 25 has no statistic, hence
    // -1.
    EXPECT_EQ(Game_GetStatFlagIndex(8), 8);
    EXPECT_EQ(Game_GetStatFlagIndex(9), 10);
    EXPECT_EQ(Game_GetStatFlagIndex(19), 20);
    EXPECT_EQ(Game_GetStatFlagIndex(20), 22);
    EXPECT_EQ(Game_GetStatFlagIndex(21), 30); // ours: the Christmas 2018 switch
    EXPECT_EQ(Game_GetStatFlagIndex(24), 28);
    EXPECT_EQ(Game_GetStatFlagIndex(25), -1);

    // Without Steam nothing is set.
    EXPECT_FALSE(Game_AreSteamStatsReady(true));
    EXPECT_FALSE(Game_HasStatFlag(3, true));
    EXPECT_FALSE(Game_IsUnitVoiceUnlocked(107, true));

    // A flag is set by an odd value above 0. The sign needs its own test: -1 and -3 have their
    // lowest bit set too, yet must read as not set.
    for (auto [value, set] : {std::pair{3, true}, {2, false}, {-1, false}, {-3, false}, {0, false}}) {
        SteamWithGlobals({{3, value}});
        EXPECT_EQ(Game_HasStatFlag(3, true), set) << value;
    }
    // Statistics 0 to 4 are set but 30 is not, so flag 21 must not pick up a neighbour's value.
    SteamWithGlobals({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
    EXPECT_FALSE(Game_HasStatFlag(21, true)) << "its statistic at 0";
    SteamWithGlobals({{30, 2}});
    EXPECT_TRUE(Game_HasStatFlag(21, true)) << "flag 21 is set above 0, an even value too";
    EXPECT_TRUE(Game_AreSteamStatsReady(true));
    EXPECT_TRUE(Game_AreSteamStatsReady(false));
    testsupport::StopTestSteam();
    EXPECT_TRUE(Game_AreSteamStatsReady(false)); // the cached answer
    EXPECT_FALSE(Game_AreSteamStatsReady(true));

    SteamWithGlobals({{Game_GetStatFlagIndex(17), 1}});
    EXPECT_TRUE(Game_IsUnitVoiceUnlocked(101, true));
    // Statistic 3 opens the voice of 107 but not of 101, which follows flag 17.
    SteamWithGlobals({{3, 1}});
    EXPECT_FALSE(Game_IsUnitVoiceUnlocked(101, true));
    EXPECT_TRUE(Game_IsUnitVoiceUnlocked(107, true));
    SteamWithGlobals({{STAT_STATUS_INFO2, 5}});
    EXPECT_TRUE(Game_IsUnitVoiceUnlocked(20033, true));

    SteamWithGlobals({{STAT_STATUS_INFO4, 7}});
    // The order matters: false first reads the cleared cache, true then asks Steam and stores the
    // answer, and the last call finds it.
    EXPECT_FALSE(Game_HasStatusInfo4Flag(false));
    EXPECT_TRUE(Game_HasStatusInfo4Flag(true));
    EXPECT_TRUE(Game_HasStatusInfo4Flag(false));

    SteamWithGlobals({{STAT_EVT_PIG, 1}});
    EXPECT_TRUE(Game_UsesStatHat(100));
    EXPECT_FALSE(Game_UsesStatHat(102));
    EXPECT_TRUE(Game_UsesStatHat(99999)); // no roster index
    // Once unit 100 has hat 18 unlocked in the save, the statistic's hat is no longer used for it.
    g_SaveData.HatUnlocks[Text_GetUnitRosterIndex(100)][18] = savemark::kHat;
    EXPECT_FALSE(Game_UsesStatHat(100));

    // The ids need a lookup, not an offset: counting on from 315 would give 109 the id 324, but
    // that belongs to 110, while 109 shares 336 with 20015.
    EXPECT_EQ(Game_GetUnitStatId(100), 315);
    EXPECT_EQ(Game_GetUnitStatId(109), 336);
    EXPECT_EQ(Game_GetUnitStatId(20015), 336);
    EXPECT_EQ(Game_GetUnitStatId(110), 324);
    EXPECT_EQ(Game_GetUnitStatId(20025), 337);
    EXPECT_EQ(Game_GetUnitStatId(108), 338);
}

} // namespace
