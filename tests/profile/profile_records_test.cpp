// The profile's figures and lists without a screen: the collection's groups and percentages, the
// play time, the binder's list (granted cards, copies, the co-op view, the orders) and the
// statistics table's rows (cells, pages, the exchange sort).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "database/card_def.h"
#include "profile/card_binder_list.h"
#include "profile/collection_counts.h"
#include "profile/coop_progression.h"
#include "profile/stats_rows.h"
#include "shell/base/display_state.h"
#include "shell/base/save_stream.h"
#include "shell/save_data.h"
#include "shell/seasonal_events.h"
#include "tests/support/test_steam.h"

namespace {

// Fills in just the fields the tests sort and group by; the rest, such as available, keep
// SCardDef's defaults and are set by the test that needs them.
SCardDef Card(int32_t kind, int32_t cardClass, int32_t set = 0, int32_t rarity = 0, const char* key = "")
{
    SCardDef c;
    c.kind = kind;
    c.cardClass = cardClass;
    c.cardSet = set;
    c.rarity = rarity;
    c.pictureKey = key;
    return c;
}

// Gives each test empty card definitions, save data and binder, since the profile functions work
// on these globals and a list left by one test would change the next. Binder tests then fill the
// globals, call a Profile_ function and read the result through Ids and Has.
class ProfileRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_CardDefs.clear();
        g_SaveData = SSaveData();
        g_CardBinder = SCardBinder();
        g_BinderCopyCounts.clear();
        // These are the ids that the tests below replace with Season_SetStubEvent. A test that
        // stubs another id must add it here, or the registry keeps a pointer to that test's local
        // object.
        for (int id : {1, 6, 8, 9})
            m_Events[id] = Season_GetEventById(id);
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
    }
    void TearDown() override
    {
        g_CardDefs.clear();
        g_SaveData = SSaveData();
        g_CardBinder = SCardBinder();
        // The stub events are locals of the test body and are already destroyed when TearDown
        // runs, so the earlier pointers must go back before anything looks an event up again.
        for (const auto& [id, event] : m_Events)
            Season_SetStubEvent(id, event);
    }
    std::map<int, CQZAEvent*> m_Events; // the events registered before the test
    // Keeps the list's order, so a whole sort result can be compared at once.
    static std::vector<int32_t> Ids()
    {
        std::vector<int32_t> ids;
        for (const SBinderEntry& e : g_CardBinder.list)
            ids.push_back(e.cardId);
        return ids;
    }
    static bool Has(int32_t id)
    {
        const auto ids = Ids();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

TEST_F(ProfileRecords, CardsFallIntoTheirCollectionRows)
{
    g_CardDefs[10] = Card(CARD_KIND_UNIT, CARD_CLASS_NORMAL);
    g_CardDefs[11] = Card(CARD_KIND_BOOST, CARD_CLASS_NORMAL);
    g_CardDefs[12] = Card(CARD_KIND_BOOST, CARD_CLASS_HYPER);
    g_CardDefs[13] = Card(CARD_KIND_BATTLE, CARD_CLASS_NORMAL, 7);
    g_CardDefs[14] = Card(CARD_KIND_TRAP, CARD_CLASS_NORMAL);
    g_CardDefs[15] = Card(CARD_KIND_EVENT, CARD_CLASS_NORMAL);
    g_CardDefs[16] = Card(CARD_KIND_EVENT, CARD_CLASS_HYPER);
    g_CardDefs[1003] = Card(CARD_KIND_BOOST, CARD_CLASS_NORMAL);
    g_CardDefs[1005] = Card(CARD_KIND_BOOST, CARD_CLASS_NORMAL, 6);
    // The id and class can outweigh the kind: 11, 12 and 1003 are all boosts of set 0, yet land in
    // row 1, row 5 as a hyper card, and row 6 by id. The hyper event 16 joins 12 in row 5.
    const struct {
        int32_t id;
        int row;
    } cases[] = {{10, 0}, {11, 1}, {12, 5}, {13, 8}, {14, 3}, {15, 4}, {16, 5}, {1003, 6}, {1005, 7}, {4242, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(Profile_GetCollectionRow(c.id), c.row) << c.id;
    // Reading the definitions with operator[] would insert a default card for 4242 and make this
    // count 1.
    EXPECT_EQ(g_CardDefs.count(4242), 0u) << "an unknown id adds no card";
}

TEST_F(ProfileRecords, SeasonalCardsCountThroughTheBinderAndOwnedCopiesByTheirOwnRow)
{
    g_CardDefs[11] = Card(CARD_KIND_BOOST, CARD_CLASS_NORMAL);
    g_CardDefs[1101] = Card(CARD_KIND_EVENT, CARD_CLASS_NORMAL);
    SCollectionRow rows[kCollectionRows];
    // The first list holds binder ids, the second held copies with repeats. Row values are owned,
    // total, copies: the two 11s make one owned card and two copies in row 1, while 1101 and 1110
    // from the binder make two of each in row 9.
    Profile_CountCollectionRows({1101, 1110, 5}, {11, 11, 1101, 999}, rows);
    EXPECT_EQ(rows[1], (SCollectionRow{1, 10, 2}));
    EXPECT_EQ(rows[9], (SCollectionRow{2, 3, 2}));
    EXPECT_EQ(rows[4], (SCollectionRow{0, 12, 1})) << "the held 1101 adds a copy to its own row, no owned";
    EXPECT_EQ(rows[5], (SCollectionRow{0, 12, 0})) << "the unknown id is skipped";
}

TEST_F(ProfileRecords, PercentagesCountDistinctStagesAndStopAtAHundred)
{
    SCollectionRow rows[kCollectionRows];
    for (int r = 0; r < kCollectionRows; ++r)
        rows[r] = {0, kCollectionTotals[r], 0};
    rows[0].owned = 18;
    rows[8].owned = 3;
    rows[6].owned = 11; // not part of the base
    std::vector<SStageProgress> progress;
    // Stages 100 to 127 are 28 distinct ones. The second 100, the uncleared 500 and the entries
    // from 1000 up do not raise that number, which is why the 30 added later bring it to 58.
    for (int i = 0; i < 28; ++i)
        progress.push_back({100 + i, 4});
    progress.push_back({100, 4}); // a repeated entry
    progress.push_back({500, 0}); // not cleared
    progress.push_back({1000, 3});
    progress.push_back({1199, 3});
    progress.push_back({1200, 3});
    SProfilePercents p = Profile_ComputePercents(rows, progress);
    EXPECT_EQ(p.gameProgress, 96);
    EXPECT_EQ(p.breakerProgress, 15);
    EXPECT_EQ(p.collection, 25);
    for (int i = 0; i < 30; ++i)
        progress.push_back({200 + i, 5});
    p = Profile_ComputePercents(rows, progress);
    EXPECT_EQ(p.gameProgress, 100) << "58 stages show no more than 100%";
}

TEST_F(ProfileRecords, PlayTimeCarriesSecondsAndMinutes)
{
    SPlayTime saved;
    saved.minutes = 59;
    saved.seconds = 59;
    // 59 + 2 = 61 seconds leave 1 and carry a minute; the 60 minutes then leave 0 and carry an
    // hour.
    SPlayTime t = Profile_AddPlayTime(saved, 2);
    EXPECT_EQ(t.hours, 1);
    EXPECT_EQ(t.minutes, 0);
    EXPECT_EQ(t.seconds, 1);
    saved = SPlayTime();
    // 500 minutes carry 8 hours, and 2147483640 + 8 is one more than an int32_t holds, so the
    // hours must stop at 2147483647 instead of wrapping to a negative value.
    saved.hours = 2147483640;
    saved.minutes = 500;  // out of range: carried
    saved.seconds = -40;  // counted as 0
    t = Profile_AddPlayTime(saved, -5);
    EXPECT_EQ(t.hours, 2147483647);
    saved = SPlayTime();
    saved.minutes = 500;
    t = Profile_AddPlayTime(saved, 0);
    // 500 = 8 * 60 + 20.
    EXPECT_EQ(t.hours, 8);
    EXPECT_EQ(t.minutes, 20);
}

TEST_F(ProfileRecords, TheBinderGrantsCardsByStatisticsEventsAndFlags)
{
    Profile_BuildBinderList(kBinderSortType, false);
    EXPECT_FALSE(Has(86)) << "the services off: no stat-granted pairs";
    EXPECT_TRUE(Has(1106) && Has(1107) && Has(1108));
    EXPECT_FALSE(Has(1101) || Has(1109) || Has(1110) || Has(92));

    testsupport::StartTestSteam();
    // The statistic has to be exactly 1 to grant its cards: 11 is set to 2 below, and its card 87
    // stays out.
    testsupport::SetTestStat(9, 1);
    testsupport::SetTestStat(16, 1);
    testsupport::SetTestStat(11, 2);
    CQZAEvent valentine, christmas;
    valentine.flag = 1;
    christmas.completed = 1;
    Season_SetStubEvent(1, &valentine);
    Season_SetStubEvent(6, &christmas);
    g_SaveData.CoopUnlockMark = 1;
    g_CardDefs[92] = Card(CARD_KIND_BOOST, CARD_CLASS_NORMAL);
    g_CardDefs[92].available = 1;
    // Building sorts a list that already has entries without granting anything to it, so the list
    // must be emptied before the new statistics, events and flags can show.
    Profile_ClearBinderList();
    Profile_BuildBinderList(kBinderSortType, false);
    testsupport::StopTestSteam();
    for (int32_t id : {86, 130, 91, 135, 92, 112, 93, 113, 1101, 1109, 1110, 1111})
        EXPECT_TRUE(Has(id)) << id;
    EXPECT_FALSE(Has(87)) << "stat 11 is 2, not 1";
    EXPECT_FALSE(Has(94));
}

TEST_F(ProfileRecords, CopiesAreCountedAndUnknownOwnedIdsLeftOut)
{
    g_CardDefs[11] = Card(CARD_KIND_BOOST, CARD_CLASS_NORMAL);
    g_CardDefs[12] = Card(CARD_KIND_BOOST, CARD_CLASS_NORMAL);
    g_CardDefs[1106] = Card(CARD_KIND_EVENT, CARD_CLASS_NORMAL);
    // 777777 has no definition, so it must neither enter the list nor gain a definition by being
    // looked up.
    g_SaveData.OwnedCards = {11, 11, 11, 777777, 1106};
    for (int i = 0; i < 12; ++i)
        g_SaveData.OwnedCards.push_back(12);
    Profile_BuildBinderList(kBinderSortType, false);
    const std::vector<int32_t> ids = Ids();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 11), 1);
    EXPECT_EQ(Profile_GetBinderBadge(11), 3);
    // Twelve copies show as 9, the highest badge.
    EXPECT_EQ(Profile_GetBinderBadge(12), 9);
    EXPECT_EQ(Profile_GetBinderBadge(1106), 2) << "owned and granted";
    // Granted once and not owned: a single copy has no badge.
    EXPECT_EQ(Profile_GetBinderBadge(1107), 0);
    EXPECT_FALSE(Has(777777));
    EXPECT_EQ(g_CardDefs.count(777777), 0u);
    // A spread holds 18 cards and the index counts from 0: 18 entries end on spread 0, 19 on
    // spread 1.
    EXPECT_EQ(Profile_GetLastBinderSpread(), (int32_t(g_CardBinder.list.size()) - 1) / 18);
}

TEST_F(ProfileRecords, TheBinderSortsStablyAndReversesWhenDescending)
{
    g_CardDefs.clear();
    g_SaveData.OwnedCards = {};
    // Filled by hand: with entries present the build only sorts, so the cards granted to everyone
    // do not mix into the expected orders.
    g_CardBinder.list = {{5, 1}, {3, 1}, {4, 1}, {6, 1}};
    g_CardDefs[3] = Card(CARD_KIND_TRAP, CARD_CLASS_NORMAL, 0, 2, "bee");
    g_CardDefs[4] = Card(CARD_KIND_BOOST, CARD_CLASS_NORMAL, 0, 1, "bee");
    g_CardDefs[5] = Card(CARD_KIND_BOOST, CARD_CLASS_NORMAL, 0, 2, "ant");
    g_CardDefs[6] = Card(CARD_KIND_BOOST, CARD_CLASS_HYPER, 0, 0, "Cat");
    Profile_BuildBinderList(kBinderSortType, false);
    // Class comes before kind: the hyper boost 6 follows even the trap 3. Card 4 passes 5 although
    // the list had 5 first, so cards of one class and kind are still ordered by a further key.
    EXPECT_EQ(Ids(), (std::vector<int32_t>{4, 5, 3, 6}));
    Profile_BuildBinderList(kBinderSortType, true);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{6, 3, 5, 4}));
    g_CardBinder.list = {{5, 1}, {4, 1}, {3, 1}, {6, 1}};
    Profile_BuildBinderList(kBinderSortName, false);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{6, 5, 4, 3})) << "upper case first; equal names keep their order";
    Profile_BuildBinderList(kBinderSortRarity, false);
    // Sorts the list the name order left, 6 5 4 3. Cards 5 and 3 share rarity 2 and keep that
    // order, so this result depends on the call before it.
    EXPECT_EQ(Ids(), (std::vector<int32_t>{6, 4, 5, 3}));
}

TEST_F(ProfileRecords, TheCoopViewShowsVariantsRolesAndActionCards)
{
    const std::vector<SBinderEntry> none;
    auto ids = [](const std::vector<SBinderEntry>& l) {
        std::vector<int32_t> v;
        for (const SBinderEntry& e : l)
            v.push_back(e.cardId);
        return v;
    };
    auto list = ids(Profile_MakeCoopBinderList(none));
    // Captures list by reference, so each later assignment to list is what the next has()
    // searches.
    auto has = [&](int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); };
    for (int32_t id : {2646, 2647, 2648, 2500, 2510, 2512, 2601})
        EXPECT_TRUE(has(id)) << id;
    for (int32_t id : {2649, 2650, 2511, 2519, 2542, 2570, 2600, 2602})
        EXPECT_FALSE(has(id)) << id;

    // The abilities' cards of the rows the roles reached: every role is at level 1 without the
    // services, so the attacker shows ability 1's card (2663) but not ability 2's of level 5 (2664);
    // the avenger's and the dealer's (2678, 2684) wait for their roles.
    EXPECT_TRUE(has(2663) && has(2673));
    EXPECT_FALSE(has(2664) || has(2678) || has(2684));

    // The mark opens the avenger's variant 2649 together with the ability card 2678; the dealer's
    // pair 2650 and 2684 stays shut until the reward flag below.
    g_SaveData.CoopUnlockMark = 1;
    list = ids(Profile_MakeCoopBinderList(none));
    EXPECT_TRUE(has(2649) && has(2678));
    EXPECT_FALSE(has(2650) || has(2684)) << "the dealer's cards need the summer reward";
    CQZAEvent_Summer2019 summer;
    summer.m_RewardFlags |= 2u; // the dealer class
    Season_SetStubEvent(9, &summer);
    list = ids(Profile_MakeCoopBinderList(none));
    EXPECT_TRUE(has(2650) && has(2684));

    // The levels are read again from the statistics: the attacker at level 5 reaches ability 2.
    testsupport::StartTestSteam();
    // The threshold's argument is one below the level reached: 4 gives the experience for level 5.
    // The attacker's experience is the first of the roles' statistics.
    testsupport::SetTestStat(kCoopFirstExperienceStat, Profile_CoopLevelThreshold(4));
    list = ids(Profile_MakeCoopBinderList(none));
    EXPECT_TRUE(has(2664));
    testsupport::StopTestSteam();
    // The fixture does not reset the loaded experience. Reading it again with the services stopped
    // returns the roles to level 1 for the tests that follow.
    Profile_LoadCoopExperience();

    // The spring event current: its action cards open with its boss stages.
    struct SSpringAtStage : CQZAEvent_Spring2019 {
        int32_t stage = 1;
        int32_t GetBossStage() const override { return stage; }
    } spring;
    Season_SetStubEvent(8, &spring);
    // The length is given because a string made from the bare literal would end at the first zero
    // byte. The four bytes are the id 8, under which the spring stub is registered.
    CSaveReader current(std::string("\x08\x00\x00\x00", 4));
    Season_ReadCurrentEventId(current, 2226);
    // Each stage is checked at its edge: at stage 1 card 2521 shows and 2522 does not, at stage 2
    // the cards reach 2543 but not 2546.
    const struct {
        int32_t stage, lastShown, firstHidden;
    } stages[] = {{1, 2521, 2522}, {2, 2543, 2546}, {3, 2601, 2602}};
    for (const auto& c : stages) {
        spring.stage = c.stage;
        list = ids(Profile_MakeCoopBinderList(none));
        EXPECT_TRUE(has(c.lastShown)) << c.stage;
        EXPECT_FALSE(has(c.firstHidden)) << c.stage;
    }
    // TearDown restores the registered events but not which one is current, so id 0 is read back
    // to leave none.
    CSaveReader noEvent(std::string("\x00\x00\x00\x00", 4));
    Season_ReadCurrentEventId(noEvent, 2226);
}

TEST_F(ProfileRecords, StatsCellsShowFourSignificantDigits)
{
    // Trailing zeros are dropped, so 1 of 8 gives 12.5%, while 3 of 7, 42.857, rounds to 42.86%.
    // No games gives 0% instead of a division by zero.
    const struct {
        int32_t games, wins;
        const char* text;
    } cases[] = {{0, 0, "0%"}, {3, 2, "66.67%"}, {8, 1, "12.5%"}, {1, 1, "100%"}, {7, 3, "42.86%"}, {2, 1, "50%"}};
    for (const auto& c : cases)
        EXPECT_EQ(Profile_FormatWinRate(Profile_WinRate(c.games, c.wins)), c.text) << c.games << "/" << c.wins;
    EXPECT_EQ(Profile_CountableStat(-1), 0);
}

TEST_F(ProfileRecords, StatsRowsAndPagesFollowTheAvatarUnits)
{
    SStatsRowList list;
    Profile_BuildStatsRowList(list, {});
    EXPECT_EQ(list.rowCount, 34);
    EXPECT_EQ(list.lastPage, 8);
    EXPECT_EQ(list.totalGames, 0) << "the services off: -1 counts as 0";
    EXPECT_EQ(list.rows[0].games.text, "0");
    EXPECT_EQ(list.rows[0].percentage.text, "0%");
    // A page holds four rows and lastPage counts from 0: 36 rows give 35 / 4 = 8, 37 give 36 / 4 =
    // 9. The unknown unit 999 adds no row, so {999, 100} makes 34 + 1. Building into the same list
    // replaces its rows.
    const struct {
        std::vector<int32_t> units;
        int32_t rows, lastPage;
    } cases[] = {{{100, 104}, 36, 8}, {{100, 104, 109}, 37, 9}, {{999, 100}, 35, 8}};
    for (const auto& c : cases) {
        Profile_BuildStatsRowList(list, c.units);
        EXPECT_EQ(list.rowCount, c.rows);
        EXPECT_EQ(list.lastPage, c.lastPage);
    }
    std::vector<int32_t> all;
    for (const SStatsUnitEntry& e : Profile_GetStatsGroupOne())
        all.push_back(e.listedUnit);
    Profile_BuildStatsRowList(list, all);
    EXPECT_EQ(list.rowCount, 52);
    EXPECT_EQ(list.lastPage, 12);
    EXPECT_EQ(list.rows[13].unitId, 10000) << "listed 10018 shows unit 10000";
    Profile_ReleaseStatsRows(list);
}

TEST_F(ProfileRecords, StatsTotalsReadTheStatisticsAndClampNegatives)
{
    testsupport::StartTestSteam();
    testsupport::SetTestStat(35, 12);
    testsupport::SetTestStat(50, 5);
    testsupport::SetTestStat(172, 3);
    testsupport::SetTestStat(173, -4);
    testsupport::SetTestStat(56, 9);
    testsupport::SetTestStat(59, 9);
    SStatsRowList list;
    Profile_BuildStatsRowList(list, {103, 10018});
    // The cells and totals were filled during the build, so the checks no longer need the
    // services.
    testsupport::StopTestSteam();
    EXPECT_EQ(list.rows[0].unitId, 103);
    EXPECT_EQ(list.rows[0].games.text, "12");
    EXPECT_EQ(list.rows[0].wins.text, "5");
    EXPECT_EQ(list.rows[0].percentage.text, "41.67%");
    EXPECT_EQ(list.rows[1].unitId, 10000);
    EXPECT_EQ(list.rows[2].wins.text, "0") << "a negative statistic shows 0";
    // 12 + 9 + 3 games. The wins are 5 + 9 + 0: the -4 is raised to 0 before it is summed,
    // otherwise the total would be 10.
    EXPECT_EQ(list.totalGames, 24);
    EXPECT_EQ(list.totalWins, 14);
    // Taken from the summed games and wins, not as an average of the rows' percentages.
    EXPECT_FLOAT_EQ(list.totalPercentage, 14.0f / 24.0f * 100.0f);
    Profile_ReleaseStatsRows(list);
}

// Sets the cell texts alone, because the sort takes its values from them and not from stored
// numbers.
SStatsRow Row(const std::string& name, int32_t games, const std::string& percent = "0%")
{
    SStatsRow r;
    r.name.text = name;
    r.games.text = std::to_string(games);
    r.wins.text = "0";
    r.percentage.text = percent;
    return r;
}

TEST_F(ProfileRecords, TheExchangeSortReadsTheCellsBack)
{
    std::vector<SStatsRow> rows = {Row("A", 2), Row("B", 2), Row("C", 3)};
    // Column 1 is the games, descending. A and B are equal and stay, then C with 3 swaps places
    // with A, giving C B A: an exchange sort can reverse equal rows, unlike the binder's stable
    // sort.
    Profile_SortStatsRows(rows, 1, true);
    EXPECT_EQ(Profile_GetRowName(rows[0]) + Profile_GetRowName(rows[1]) + Profile_GetRowName(rows[2]), "CBA");
    // Both rates are written as 66.67%, so the larger 66.674 of y is lost in the text and y does
    // not move ahead.
    rows = {Row("x", 0, Profile_FormatWinRate(66.666f)), Row("y", 0, Profile_FormatWinRate(66.674f))};
    EXPECT_FLOAT_EQ(Profile_GetRowWinRate(rows[0]), Profile_GetRowWinRate(rows[1]));
    Profile_SortStatsRows(rows, 3, true);
    EXPECT_EQ(Profile_GetRowName(rows[0]), "x") << "equal read-back values are not swapped";
    rows = {Row("abc", 0), Row("Abc", 0), Row("Ab", 0)};
    Profile_SortStatsRows(rows, 0, false);
    // Names compare by character code: a prefix comes before the longer name, and upper case
    // before lower.
    EXPECT_EQ(Profile_GetRowName(rows[0]), "Ab");
    EXPECT_EQ(Profile_GetRowName(rows[1]), "Abc");
    EXPECT_EQ(Profile_GetRowName(rows[2]), "abc");
}

} // namespace
