/*
 * Checks how field events get their texts, how the three event slots of a match are resolved and
 * how the room's event list counts its entries. The fixture fills the texts by id from the key
 * table, has the board build its table by event number from them, and sets up a short field list
 * with known default events. Tests then build a room list, resolve slots in which -2 stands for
 * the field's default and -1 for a random draw, and compare the results. The saved random filter
 * is read while the room list is built, so a changed filter needs a rebuilt list. The last test
 * pins the field name keys and their ids.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "board/field_names.h"
#include "shell/save_data.h"
#include "tests/board/board_test_support.h"

namespace {

using boardtest::BoardTest;

class FieldEvents : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        g_FieldEventTextsById.clear();
        // Each text is derived from its key, so a test can tell from the name alone which entry it
        // got: "FIELDEVENT_CHARITY" gives the name "CHARITY" and the description "about CHARITY".
        for (const auto& [key, id] : Board_FieldEventKeys()) {
            SFieldEventTexts t;
            t.name.text = key.substr(11); // "FIELDEVENT_" dropped
            t.description.text = "about " + t.name.text;
            g_FieldEventTextsById[id] = t;
        }
        // Has to follow the loop, since the table by number takes its texts from the map by id
        // filled there.
        Board_BuildFieldEventTexts();
        g_SaveData.RandomFilterFieldEvents.clear();
        // Eight records make 0 to 7 the valid field numbers, so that 49 lies outside in the
        // defaults test. Field 7 gets three distinct defaults and field 0 gets zeros.
        g_FieldList.assign(8, SFieldInfo());
        int16_t highway[3] = {3, 5, 7};
        std::copy(highway, highway + 3, g_FieldList[7].defaultEvents);
        for (int k = 0; k < 3; ++k)
            g_FieldList[0].defaultEvents[k] = 0;
    }
    void TearDown() override { g_FieldList.clear(); }

    // The room's list: 0..20, 8, 18 and 20 never selectable, 11 not in the snow-castle mode.
    void BuildRoomList(const std::vector<int>& selectable = {})
    {
        // Entries are added in ascending order from 0, so the place in the list equals the event
        // number and tests may index it directly. An empty argument means the standard rule, so a
        // list with nothing selectable cannot be asked for this way.
        g_FieldEventList.clear();
        for (int n = 0; n <= 20; ++n) {
            bool on = selectable.empty() ? !(n == 8 || n == 18 || n == 20 || (n == 11 && g_GameMode == 5))
                                         : std::find(selectable.begin(), selectable.end(), n) != selectable.end();
            Board_AddFieldEventListEntry(n, on ? 1 : 0);
        }
    }
};

TEST_F(FieldEvents, NumbersMapToTheirTexts)
{
    // The table has one entry more than the 22 keys. Number 18 is in it without a text, which is
    // why the search for an empty name below finds 18.
    EXPECT_EQ(g_FieldEventTexts.size(), 23u);
    EXPECT_EQ(Board_GetFieldEventTexts(-2).name.text, "DEFAULT");
    EXPECT_EQ(Board_GetFieldEventTexts(8).name.text, "BOSSENCOUNTER");
    EXPECT_EQ(Board_GetFieldEventTexts(16).name.text, "TREASURE");
    EXPECT_EQ(Board_GetFieldEventTexts(20).name.text, "TERROR");
    EXPECT_TRUE(Board_GetFieldEventTexts(18).name.text.empty());
    EXPECT_TRUE(Board_GetFieldEventTexts(18).description.text.empty());
    EXPECT_TRUE(Board_GetFieldEventTexts(21).name.text.empty());
    EXPECT_EQ(Board_FindFieldEventByName("MIRACLE"), 6);
    EXPECT_EQ(Board_FindFieldEventByName(""), 18);
    EXPECT_EQ(Board_FindFieldEventByName("MIRACLEX"), -1);
    // Now -2 and 18 both have an empty name, and the lower number is returned, so the search goes
    // through the numbers in ascending order.
    g_FieldEventTexts[-2].name.text.clear();
    EXPECT_EQ(Board_FindFieldEventByName(""), -2);
}

TEST_F(FieldEvents, DefaultsComeFromTheFieldWithoutARandomDraw)
{
    BuildRoomList();
    int16_t slots[3] = {-2, -2, -2};
    Board_ResolveMatchFieldEvents(slots, 7);
    EXPECT_EQ(std::vector<int16_t>(slots, slots + 3), (std::vector<int16_t>{3, 5, 7}));

    // The first number after seed 99 is noted and the seed set again. If resolving the slots drew
    // even once, the next rand would give the second number of the sequence instead.
    std::srand(99);
    int next = std::rand();
    std::srand(99);
    int16_t none[3] = {-2, -2, -2};
    Board_ResolveMatchFieldEvents(none, 0);
    EXPECT_EQ(std::vector<int16_t>(none, none + 3), (std::vector<int16_t>{0, 0, 0}));
    EXPECT_EQ(std::rand(), next); // nothing was drawn

    // A field number from outside the list takes no defaults.
    int16_t outside[3] = {-2, 4, -2};
    // Only the two -2 slots turn into 0. The 4 is a fixed choice and stays, whatever the field
    // number is.
    Board_ResolveMatchFieldEvents(outside, 49);
    EXPECT_EQ(std::vector<int16_t>(outside, outside + 3), (std::vector<int16_t>{0, 4, 0}));
}

TEST_F(FieldEvents, RandomSlotsNeverRepeatAndRunOutIntoNone)
{
    BuildRoomList({0, 3, 6});
    // With 0 filtered out, the draw has just 3 and 6 for three slots, so the third slot ends at 0,
    // meaning no event. The order depends on the seed, hence the sort before the comparison.
    g_SaveData.RandomFilterFieldEvents = {0};
    BuildRoomList({0, 3, 6}); // rebuilt so that 0 is switched off
    for (int seed = 1; seed < 40; ++seed) {
        std::srand(unsigned(seed));
        int16_t slots[3] = {-1, -1, -1};
        Board_ResolveMatchFieldEvents(slots, 1);
        std::vector<int16_t> got(slots, slots + 3);
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, (std::vector<int16_t>{0, 3, 6}));
    }
    g_SaveData.RandomFilterFieldEvents.clear();
    BuildRoomList();
    for (int seed = 1; seed < 40; ++seed) {
        std::srand(unsigned(seed));
        // The fixed 4 counts as taken before the draws. The two drawn slots may be equal only when
        // both are 0.
        int16_t slots[3] = {4, -1, -1};
        Board_ResolveMatchFieldEvents(slots, 1);
        EXPECT_EQ(slots[0], 4);
        EXPECT_NE(slots[1], 4);
        EXPECT_NE(slots[2], 4);
        EXPECT_TRUE(slots[1] != slots[2] || slots[1] == 0);
    }
}

TEST_F(FieldEvents, TheCountSkipsEightAndEighteen)
{
    // The three entries are selectable, yet the count is 1, as 8 and 18 are left out even when the
    // room list allows them.
    BuildRoomList({1, 8, 18});
    EXPECT_EQ(Board_CountEnabledFieldEvents(), 1);
    // Event 1 is selectable but switched off by the filter, so only 2 is counted. Entry 3 is not
    // selectable here and still carries its name and description.
    g_SaveData.RandomFilterFieldEvents = {1};
    BuildRoomList({1, 2});
    EXPECT_EQ(g_FieldEventList[1].switchedOn, 0);
    EXPECT_EQ(Board_CountEnabledFieldEvents(), 1);
    EXPECT_EQ(g_FieldEventList[3].name, "CHARITY");
    EXPECT_EQ(g_FieldEventList[3].description, "about CHARITY");

    // The mode must be set before the list is built, as the helper reads it while adding entry 11.
    g_GameMode = GameModeSnowCastle;
    g_SaveData.RandomFilterFieldEvents.clear();
    BuildRoomList();
    EXPECT_EQ(g_FieldEventList[11].selectable, 0);
}

// Sorting the ids and comparing them with 204 to 254 proves in one pass that there are no gaps and
// no repeats. The two positions checked afterwards pin the order of the keys themselves, which the
// sort does not cover.
TEST(FieldNameKeys, FiftyOneKeysWithTheirIds)
{
    const auto& keys = Board_FieldNameKeys();
    ASSERT_EQ(keys.size(), 51u);
    std::vector<int> ids;
    for (const auto& k : keys)
        ids.push_back(k.second);
    std::sort(ids.begin(), ids.end());
    for (int i = 0; i < 51; ++i)
        EXPECT_EQ(ids[size_t(i)], 204 + i);
    EXPECT_EQ(keys[30].first, "FIELD_OCEANDIVE");
    EXPECT_EQ(keys[47].first, "FIELD_COOP_CUSTARDCHASE");
    EXPECT_EQ(Board_FieldEventKeys().size(), 22u);
}

} // namespace
