/*
 * Checks the owned dice and home mark lists, g_OwnedDice and g_OwnedHomeMarks, which the Shop_
 * functions grant into, sort and query. An entry carries an id, a check byte and a sort key, and a
 * check byte that does not fit the id makes the ownership queries pass over it. Both lists are
 * globals, so the fixture empties them before and after a test, and the test then builds the state
 * it needs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "shell/owned_dice_marks.h"
#include "shell/save_data.h"

namespace {

class OwnedDiceMarks : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_OwnedDice.clear();
        g_OwnedHomeMarks.clear();
    }
    void TearDown() override { SetUp(); }

    static std::vector<int> Ids(const std::vector<SOwnedItemEntry>& list)
    {
        std::vector<int> ids;
        for (const SOwnedItemEntry& e : list)
            ids.push_back(e.id);
        return ids;
    }
};

TEST_F(OwnedDiceMarks, ListsKeepTheirDisplayOrderAfterEveryGrant)
{
    for (int id : {24, 12, 23, 15, 4, 1})
        Shop_AddDiceById(id);
    // Id 0 was not granted here; the list gains it on its own.
    EXPECT_EQ(Ids(g_OwnedDice), (std::vector<int>{0, 4, 1, 15, 12, 23, 24}))
        << "the default comes first; 23 before 24, 12 after 15";
    for (int id : {7, 3, 0})
        Shop_AddHomeMark(id);
    EXPECT_EQ(Ids(g_OwnedHomeMarks), (std::vector<int>{0, 3, 7})) << "a grant sorts the marks by id";

    // An id out of the table keeps the key it had.
    g_OwnedDice.push_back({60, 0, 3});
    Shop_SortDiceList();
    // Key 3 places 60 behind 4 and ahead of 1.
    EXPECT_EQ(Ids(g_OwnedDice), (std::vector<int>{0, 4, 60, 1, 15, 12, 23, 24}));
}

TEST_F(OwnedDiceMarks, AnOwnedIdIsNotAddedTwiceButAWrongCheckByteDoesNotCount)
{
    Shop_SortDiceList();
    EXPECT_FALSE(Shop_HasExtraDice()) << "the default alone";
    Shop_AddDiceById(5);
    const std::vector<SOwnedItemEntry> before = g_OwnedDice;
    Shop_AddDiceById(5);
    EXPECT_EQ(Ids(g_OwnedDice), Ids(before));

    g_OwnedDice = {{0, Shop_GetDiceCheckByte(0), 0}};
    // XOR with a nonzero constant changes the byte, so this can never be the right one for id 9.
    const uint8_t wrong = uint8_t(Shop_GetDiceCheckByte(9) ^ 0x5A);
    Shop_AddDice({9, wrong, 0});
    EXPECT_FALSE(Shop_IsDiceOwned(9));
    EXPECT_TRUE(Shop_HasExtraDice()) << "more than one entry, whatever their check bytes";
    EXPECT_EQ(Shop_ListOwnedDice(), (std::vector<int>{0})) << "a screen never sees the bad entry";
    Shop_AddDiceById(9);
    EXPECT_EQ(Ids(g_OwnedDice), (std::vector<int>{0, 9, 9})) << "the valid entry joins the bad one";
    EXPECT_EQ(Shop_ListOwnedDice(), (std::vector<int>{0, 9}));

    g_OwnedHomeMarks = {{0, Shop_GetHomeMarkCheckByte(0), 0}, {2, uint8_t(Shop_GetHomeMarkCheckByte(2) ^ 1), 2}};
    EXPECT_FALSE(Shop_IsHomeMarkOwned(2));
    EXPECT_TRUE(Shop_HasExtraHomeMarks());
    EXPECT_EQ(Shop_ListOwnedHomeMarks(), (std::vector<int>{0}));
}

TEST_F(OwnedDiceMarks, NoChoiceClampsAndTheRandomDice)
{
    EXPECT_TRUE(Shop_IsDiceOwned(-1)) << "no dice chosen";
    EXPECT_FALSE(Shop_IsHomeMarkOwned(-1));
    EXPECT_FALSE(Shop_IsHomeMarkOwned(0)) << "an empty list owns nothing until it is sorted";
    Shop_SortHomeMarkList();
    EXPECT_TRUE(Shop_IsHomeMarkOwned(0));

    struct Case {
        int32_t id;
        bool dice;
        bool inRange;
    };
    // Dice ids run to 48 and mark ids to 23. Anything outside returns false and is set to 0, even
    // the -1 that counts as owned above.
    for (const Case& c : {Case{48, true, true}, Case{49, true, false}, Case{-1, true, false},
                          Case{23, false, true}, Case{24, false, false}, Case{-7, false, false}}) {
        int32_t id = c.id;
        EXPECT_EQ(c.dice ? Shop_ClampDiceId(id) : Shop_ClampHomeMarkId(id), c.inRange) << c.id;
        EXPECT_EQ(id, c.inRange ? c.id : 0) << c.id;
    }

    EXPECT_EQ(Shop_GetRandomOwnedDice(), 0) << "an empty list";
    Shop_SortDiceList();
    EXPECT_EQ(Shop_GetRandomOwnedDice(), 0) << "only the default";
    Shop_AddDiceById(30);
    // A fixed seed makes the std::rand sequence repeatable. With two dice drawn evenly, 64 draws
    // would miss one of them with a chance of about 2 to the power of -63.
    std::srand(7);
    bool seen[2] = {};
    for (int i = 0; i < 64; ++i) {
        const int d = Shop_GetRandomOwnedDice();
        ASSERT_TRUE(d == 0 || d == 30) << d;
        seen[d == 30] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
    EXPECT_EQ(Shop_GetDiceTextureIndex(30), 30);
}

} // namespace
