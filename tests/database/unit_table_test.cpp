// The unit table: counts, order, record defaults, first insert wins, the rows' cross-references.
#include <gtest/gtest.h>

#include <set>

#include "database/outfits.h"
#include "database/roster.h"
#include "database/unit_def.h"

namespace {

// Checks the unit table row by row and as a whole. The tables are rebuilt before each test,
// outfits first, because one test adds a row for id 99 that others expect to be absent. The tests
// then cover the id ranges, default against blank records, lookups that must not insert, and rules
// that hold across rows. Tests that compare rows with small differences work on copies, so the
// shared table keeps its values.
class UnitTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Db_BuildOutfitTables();
        Db_BuildUnitTable();
    }
};

// Both bounds belong to the range, so equal bounds count a single id.
int CountInRange(int32_t low, int32_t high)
{
    int count = 0;
    for (const auto& [id, unit] : g_UnitDefs) {
        count += (id >= low && id <= high) ? 1 : 0;
    }
    return count;
}

TEST_F(UnitTableTest, HoldsEveryRowByIdRange)
{
    // The ranges below add up to 13 + 1 + 30 + 36 + 4 = 84, so no unit can lie outside them.
    EXPECT_EQ(g_UnitDefs.size(), 84u);
    EXPECT_EQ(CountInRange(100, 112), 13);
    EXPECT_EQ(CountInRange(150, 150), 1);
    EXPECT_EQ(CountInRange(10000, 10029), 30);
    EXPECT_EQ(CountInRange(20000, 20035), 36);
    EXPECT_EQ(CountInRange(30000, 30003), 4);
    EXPECT_EQ(g_UnitDefs.begin()->first, 100);
    EXPECT_EQ(g_UnitDefs.rbegin()->first, 30003);
}

TEST_F(UnitTableTest, DefaultAndBlankRecordsDiffer)
{
    // A default-constructed record carries usable folders and limits, unlike the blank one further
    // down.
    const SUnitDef fresh;
    EXPECT_EQ(fresh.bodyFolder, "units/");
    EXPECT_EQ(fresh.hairFolder, "hairs/");
    EXPECT_EQ(fresh.hatFolder, "hats/");
    EXPECT_EQ(fresh.faceFolder, "face/");
    EXPECT_EQ(fresh.alphaMaskFolder, "alphamasks/");
    EXPECT_EQ(fresh.handLimit, 3);
    EXPECT_EQ(fresh.recovery, 6);
    EXPECT_EQ(fresh.cpuNormaStyle, 1);
    for (const auto& row : fresh.dieBias) {
        EXPECT_EQ(row[0], 3);
        EXPECT_EQ(row[1], 2);
        EXPECT_EQ(row[2], 3);
    }

    // The following checks mean something only while 99 is absent, so the test stops here if it is
    // not.
    ASSERT_FALSE(Db_HasUnit(99));
    EXPECT_EQ(Db_FindUnit(99), nullptr);
    EXPECT_FALSE(Db_HasUnit(99)) << "a find must not insert";
    // Indexing inserts a missing id, as a map's operator[] does. The new row is blank, with zeros
    // and empty strings in place of the defaults above.
    const SUnitDef& blank = Db_IndexUnit(99);
    EXPECT_TRUE(Db_HasUnit(99));
    EXPECT_TRUE(blank.bodyFolder.empty());
    EXPECT_TRUE(blank.alphaMaskFolder.empty());
    EXPECT_EQ(blank.handLimit, 0);
    EXPECT_EQ(blank.recovery, 0);
    EXPECT_EQ(blank.cpuNormaStyle, 0);
    EXPECT_EQ(blank.dieBias[6][2], 0);
    EXPECT_EQ(blank, SUnitDef::Blank());
    EXPECT_NE(blank, fresh);
}

TEST_F(UnitTableTest, FirstInsertWins)
{
    // A second insert under an existing id is refused, and the row already there keeps its name.
    SUnitDef other;
    other.displayName = "Someone else";
    EXPECT_FALSE(Db_InsertUnit(100, other));
    EXPECT_EQ(Db_FindUnit(100)->displayName, "ZIB");
}

TEST_F(UnitTableTest, CrossReferencesHold)
{
    for (const auto& [id, unit] : g_UnitDefs) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Db_HasUnit(unit.baseUnitId));
        const SUnitDef* base = Db_FindUnit(unit.baseUnitId);
        // Asserted because the next line reads through the pointer.
        ASSERT_NE(base, nullptr);
        // Base references are one step deep: 150 points to 112, so 112 must point to itself.
        EXPECT_EQ(base->baseUnitId, unit.baseUnitId) << "a base unit plays itself";
        EXPECT_GE(unit.colourClass, 1);
        EXPECT_LE(unit.colourClass, 6);
        EXPECT_FALSE(unit.key.empty());
        EXPECT_FALSE(unit.displayName.empty());
        EXPECT_GT(unit.maxHp, 0);
        EXPECT_GE(unit.recovery, 1);
        // The portrait rows are ordered and stay within 0 to 255 at the bottom end.
        EXPECT_LE(unit.portraitTop, unit.portraitBottom);
        EXPECT_LE(unit.portraitBottom, 255);
        for (int32_t trait : unit.traits) {
            EXPECT_GE(trait, 1);
            EXPECT_LE(trait, 11);
        }
        for (const auto& row : unit.dieBias) {
            for (int32_t bias : row) {
                EXPECT_GE(bias, 1);
                EXPECT_LE(bias, 5);
            }
        }
        if (unit.hyperCard2 != 0) {
            EXPECT_NE(unit.hyperCard, 0) << "a second hyper card comes with a first";
        }
    }
}

TEST_F(UnitTableTest, PlayableRowsKeepTheirSpecialValues)
{
    // Tier 0 of every die-bias row is 3 for the playable units.
    for (const auto& [id, unit] : g_UnitDefs) {
        // The neutral and boss ids listed here are exempt from the rule.
        if (id == 30003 || (id >= 10003 && id <= 10014) || (id >= 10025 && id <= 10029)) {
            continue;
        }
        for (const auto& row : unit.dieBias) {
            EXPECT_EQ(row[0], 3) << id;
        }
    }
    for (const auto& [id, unit] : g_UnitDefs) {
        // 20015 is a version of 109 and keeps its hand limit of 4.
        const int expected = id == 20025 ? 2 : (id == 109 || id == 20015 || id == 20030) ? 4 : 3;
        EXPECT_EQ(unit.handLimit, expected) << id;
    }
    EXPECT_EQ(Db_FindUnit(10024)->unitCard, 0);
    EXPECT_EQ(Db_FindUnit(10024)->hyperCard, 0);
    // Row 108 repeats row 107 but for its base unit.
    SUnitDef copy = *Db_FindUnit(108);
    copy.baseUnitId = 107;
    EXPECT_EQ(copy, *Db_FindUnit(107));
    // These two rows match in full, base unit included, although their hair palettes differ.
    EXPECT_EQ(*Db_FindUnit(20035), *Db_FindUnit(20034));
    const SUnitDef& minette = *Db_FindUnit(150);
    EXPECT_EQ(minette.baseUnitId, 112);
    EXPECT_EQ(minette.maxHp, 4);
    EXPECT_EQ(minette.evasion, 0);
    EXPECT_EQ(minette.unitCard, 65);
    const SUnitDef& lancel = *Db_FindUnit(20031);
    EXPECT_EQ(lancel.hyperCard, 759);
    EXPECT_EQ(lancel.hyperCard2, 760);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces. The order of the traits counts too.
    EXPECT_EQ((std::vector<int32_t>{1, 11}), lancel.traits);
    EXPECT_EQ(lancel.dieBias[DIE_BIAS_EVASION][2], 3);
    const SUnitDef& nerith = *Db_FindUnit(20012);
    EXPECT_EQ(nerith.dieBias[DIE_BIAS_ATTACK][1], 4);
    EXPECT_EQ(nerith.dieBias[DIE_BIAS_ATTACK][2], 5);
    EXPECT_EQ(nerith.portraitTop, 68);
    EXPECT_EQ(nerith.portraitBottom, 253);
}

TEST_F(UnitTableTest, NeutralAndBossRows)
{
    const SUnitDef& a = *Db_FindUnit(10003);
    for (int32_t id : {10004, 10005}) {
        SUnitDef b = *Db_FindUnit(id);
        // The three battle values are overwritten in the copy, so everything else, names included,
        // must match 10003.
        b.attack = a.attack;
        b.defence = a.defence;
        b.evasion = a.evasion;
        EXPECT_EQ(b, a) << id;
    }
    EXPECT_EQ(a.displayName, "Seagull");
    EXPECT_EQ(a.key, "seagull");
    // Each line holds attack, defence and evasion for id 10009 plus its index, so index 3 is unit
    // 10012 with 1, -1, -1.
    const int32_t battle[][3] = {{1, 1, -1}, {-1, 2, -1}, {-1, 1, 1}, {1, -1, -1}, {-1, 1, -1},
                                 {-1, -1, 1}};
    for (int i = 0; i < 6; ++i) {
        const SUnitDef& unit = *Db_FindUnit(10009 + i);
        EXPECT_EQ(unit.attack, battle[i][0]) << 10009 + i;
        EXPECT_EQ(unit.defence, battle[i][1]) << 10009 + i;
        EXPECT_EQ(unit.evasion, battle[i][2]) << 10009 + i;
    }
    const SUnitDef& big = *Db_FindUnit(30003);
    EXPECT_EQ(big.bodyNames.size(), 1u);
    EXPECT_EQ(big.bodyNames[0].size(), 1u);
    EXPECT_EQ(big.recovery, 5);
    EXPECT_EQ(big.maxHp, 12);
    EXPECT_EQ(big.cpuNormaStyle, 4);
    for (const auto& row : big.dieBias) {
        EXPECT_EQ(row[0], 3);
        EXPECT_EQ(row[1], 3);
        EXPECT_EQ(row[2], 4);
    }
    EXPECT_EQ(Db_FindUnit(10028)->cpuNormaStyle, 1);
    EXPECT_EQ(Db_FindUnit(10028)->dieBias[0][1], 2);
    // -1 means that the unit has no place in the roster.
    for (int32_t id : {10003, 10014, 10025, 10029, 30003}) {
        EXPECT_EQ(Text_GetUnitRosterIndex(id), -1) << id;
    }
}

TEST_F(UnitTableTest, TraitTest)
{
    EXPECT_TRUE(Db_UnitHasTrait(100, 10));
    EXPECT_FALSE(Db_UnitHasTrait(100, 1));
    // An unknown id has no traits, and asking must not add a row for it, which the next check
    // confirms.
    EXPECT_FALSE(Db_UnitHasTrait(99, 2));
    EXPECT_FALSE(Db_HasUnit(99));
    // 12 is just past the highest trait number that the rows use.
    EXPECT_FALSE(Db_UnitHasTrait(107, 12));
    EXPECT_TRUE(Db_UnitHasTrait(107, 11));
}

} // namespace
