// The card table: group counts, first insert wins, value ranges by group, cross-references with
// the unit table, frame classes.
#include <gtest/gtest.h>

#include <set>

#include "database/card_def.h"
#include "database/outfits.h"
#include "database/unit_def.h"

namespace {

// Builds the global tables anew before each test. The tests share those globals, and one of them
// adds card 120, so the rebuild must drop it when they run in one process: the range test would
// reject its star cost of -1 and its empty picture key.
class CardTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Db_BuildOutfitTables();
        Db_BuildUnitTable();
        Db_BuildCardTable();
    }
};

// Turns inclusive ranges into a set of ids. A single id is written as a range with equal ends, so
// {65, 65} adds just 65, and an id covered twice is kept once.
std::set<int32_t> Ids(std::initializer_list<std::pair<int32_t, int32_t>> ranges)
{
    std::set<int32_t> ids;
    for (const auto& [low, high] : ranges) {
        for (int32_t id = low; id <= high; ++id) {
            ids.insert(id);
        }
    }
    return ids;
}

// The group sets are written out by hand rather than read from the table, so they serve as an
// independent statement of which ids exist. Adding or removing a card means changing its set here
// and the counts in HoldsEveryGroup.
const std::set<int32_t> kUnitCards = Ids({{50, 61}, {65, 65}, {80, 98}, {2000, 2030}});
const std::set<int32_t> kHyperCards =
    Ids({{100, 119}, {121, 138}, {140, 149}, {750, 755}, {757, 764}, {1106, 1109}, {3000, 3001},
         {3005, 3005}});
const std::set<int32_t> kNormalCards =
    Ids({{150, 155}, {158, 168}, {200, 212}, {250, 261}, {756, 756}, {1000, 1010}, {1020, 1031},
         {1040, 1051}, {1100, 1100}});
const std::set<int32_t> kSeasonalCards = Ids({{1101, 1105}, {1110, 1112}});
const std::set<int32_t> kStatusCards =
    Ids({{2542, 2542}, {3002, 3004}, {3006, 3008}, {3500, 3506}});
// Starts from the full block of 190 ids and takes out five, which leaves 185. 2542 lies in the
// block but belongs to the status cards; the other four have no card at all.
const std::set<int32_t> kCoopCards = [] {
    std::set<int32_t> ids = Ids({{2500, 2689}});
    for (int32_t absent : {2542, 2623, 2629, 2642, 2643}) {
        ids.erase(absent);
    }
    return ids;
}();

// Compares the table with the union of the groups in both directions, so a missing card fails as
// well as an extra one.
TEST_F(CardTableTest, HoldsEveryGroup)
{
    EXPECT_EQ(kUnitCards.size(), 63u);
    EXPECT_EQ(kHyperCards.size(), 69u);
    EXPECT_EQ(kNormalCards.size(), 79u);
    EXPECT_EQ(kCoopCards.size(), 185u);
    // Ids 0 to 2 are the card backs, which belong to none of the groups.
    std::set<int32_t> expected = {0, 1, 2};
    for (const auto* group :
         {&kUnitCards, &kHyperCards, &kNormalCards, &kSeasonalCards, &kStatusCards, &kCoopCards}) {
        expected.insert(group->begin(), group->end());
    }
    std::set<int32_t> actual;
    for (const auto& [id, card] : g_CardDefs) {
        actual.insert(id);
    }
    EXPECT_EQ(actual, expected);
    // The total also shows that the groups do not overlap: 63 unit, 69 hyper, 79 normal, 8
    // seasonal, 14 status and 185 co-op cards plus 3 backs make 421. An id listed in two groups
    // would make the union smaller than that sum.
    EXPECT_EQ(g_CardDefs.size(), 421u);
    // Apart from the four co-op gaps, these ids sit right beside used ranges, such as 120 between
    // 119 and 121, where a wrong range end would show first.
    for (int32_t absent : {2623, 2629, 2642, 2643, 3, 120, 139, 156, 157, 3009}) {
        EXPECT_FALSE(Db_HasCard(absent)) << absent;
    }
}

TEST_F(CardTableTest, LookUpsAndFirstInsert)
{
    // 2542 is a status card of the main rows; the robo boss build does not replace it.
    const SCardDef& recoveryDown = *Db_FindCard(2542);
    EXPECT_EQ(recoveryDown.pictureKey, "recoverydown");
    EXPECT_EQ(recoveryDown.available, 0);
    EXPECT_EQ(recoveryDown.targetKind, 4);

    SCardDef other;
    other.pictureKey = "other";
    // Inserting under a used id reports false and leaves the old record alone, so where two
    // sources give the same id, the one inserted first wins.
    EXPECT_FALSE(Db_InsertCard(150, other));
    EXPECT_EQ(Db_FindCard(150)->pictureKey, "dash");

    // These checks must come before Db_IndexCard, which adds a default record when the id is
    // missing. Db_FindCard and Db_HasCard leave the table as it is.
    EXPECT_EQ(Db_FindCard(120), nullptr);
    EXPECT_FALSE(Db_HasCard(120));
    const SCardDef& inserted = Db_IndexCard(120);
    EXPECT_TRUE(Db_HasCard(120));
    EXPECT_EQ(inserted, SCardDef());
    // The defaults of -1 differ from a real cost of 0. ValuesLieInTheirRanges accepts -50 or 0 to
    // 50, so a built row whose cost was left unset fails there.
    EXPECT_EQ(inserted.starCost, -1);
    EXPECT_EQ(inserted.minLevel, -1);
    EXPECT_EQ(inserted.kind, 0);
    EXPECT_TRUE(inserted.pictureKey.empty());
}

// Shows that back 1 differs from back 0 in exactly five fields: after those are overwritten the
// whole records must be equal. A new field that differs between the two backs has to be reset here
// as well.
TEST_F(CardTableTest, CardBacks)
{
    EXPECT_EQ(*Db_FindCard(0), *Db_FindCard(2));
    // A copy, so the edits below do not reach the shared table.
    SCardDef one = *Db_FindCard(1);
    EXPECT_EQ(one.kind, 1);
    EXPECT_EQ(one.cardClass, 1);
    EXPECT_EQ(one.minLevel, 1);
    EXPECT_EQ(one.pictureKey, "skylark");
    one.kind = 0;
    one.cardClass = 0;
    one.minLevel = 0;
    one.pictureKey = "back";
    one.frameClass = 0;
    EXPECT_EQ(one, *Db_FindCard(0));
    EXPECT_EQ(Db_FindCard(0)->artistTextId, 255);
}

// Every record's values lie in the ranges of the fields, and in those of its group.
TEST_F(CardTableTest, ValuesLieInTheirRanges)
{
    for (const auto& [id, card] : g_CardDefs) {
        SCOPED_TRACE(id);
        // Kinds 8 to 10 are not used; 11 is the one value above 7.
        EXPECT_TRUE((card.kind >= 0 && card.kind <= 7) || card.kind == 11);
        EXPECT_GE(card.cardClass, 0);
        EXPECT_LE(card.cardClass, 3);
        EXPECT_GE(card.useTiming, 0);
        EXPECT_LE(card.useTiming, 5);
        EXPECT_GE(card.rarity, 0);
        EXPECT_LE(card.rarity, 5);
        EXPECT_GE(card.effectCategory, 0);
        EXPECT_LE(card.effectCategory, 13);
        EXPECT_GE(card.battleSide, 0);
        EXPECT_LE(card.battleSide, 3);
        EXPECT_GE(card.trapUses, -1);
        EXPECT_LE(card.trapUses, 2);
        EXPECT_GE(card.deckLimit, -1);
        EXPECT_LE(card.deckLimit, 3);
        // -50 is the one negative cost allowed, so the default of -1 fails here.
        EXPECT_TRUE(card.starCost == -50 || (card.starCost >= 0 && card.starCost <= 50));
        EXPECT_GE(card.minLevel, -1);
        EXPECT_LE(card.minLevel, 4);
        EXPECT_GE(card.targetKind, 0);
        EXPECT_LE(card.targetKind, 5);
        EXPECT_GE(card.stackMode, 0);
        EXPECT_LE(card.stackMode, 6);
        EXPECT_GE(card.resolveKind, 0);
        EXPECT_LE(card.resolveKind, 6);
        EXPECT_TRUE(card.effectTurns >= 0 && card.effectTurns <= 99);
        // 256 is left out on purpose of the check: an id is either 255 or in 257 to 287.
        EXPECT_TRUE(card.artistTextId == 255 ||
                    (card.artistTextId >= 257 && card.artistTextId <= 287));
        EXPECT_GE(card.originTextId, 289);
        EXPECT_LE(card.originTextId, 301);
        EXPECT_GE(card.available, -1);
        EXPECT_LE(card.available, 1);
        EXPECT_FALSE(card.pictureKey.empty());
        EXPECT_EQ(card.sortOrder >= 0, true);
        // Kind 7 and a non-zero unitId must come together; either one without the other fails.
        EXPECT_EQ(card.kind == 7, card.unitId != 0);
        // The sum is taken before the comparison with 0, so kind 7 is expected if the id is in
        // kUnitCards or is a card from 2500 to 2571 that names a unit. For 2501 that is 0 + 1 > 0.
        // A unit card added outside both places fails here.
        EXPECT_EQ(card.kind == 7, kUnitCards.count(id) + (id >= 2500 && id <= 2571 &&
                                                            card.unitId != 0) > 0);
        // Sort order and origin carry information just for unit cards; other kinds must hold the
        // neutral values 0 and 289. The unit group below must therefore start at 290.
        if (card.kind != 7) {
            EXPECT_EQ(card.sortOrder, 0);
            EXPECT_EQ(card.originTextId, 289);
        }
        if (kHyperCards.count(id)) {
            EXPECT_EQ(card.cardClass, 2);
            EXPECT_TRUE(card.rarity == 4 || card.rarity == 5);
            // 112 and 113 are the two hyper cards with a deck limit of 3; the others have 0.
            EXPECT_EQ(card.deckLimit, (id == 112 || id == 113) ? 3 : 0);
            EXPECT_TRUE(card.kind >= 2 && (card.kind <= 6 || card.kind == 11));
        }
        if (kNormalCards.count(id)) {
            EXPECT_EQ(card.cardClass, 1);
            EXPECT_TRUE(card.kind >= 2 && card.kind <= 6);
            EXPECT_GE(card.rarity, 1);
            EXPECT_LE(card.artistTextId, 286);
        }
        if (kSeasonalCards.count(id)) {
            EXPECT_EQ(card.cardClass, 3);
            EXPECT_EQ(card.rarity, 5);
        }
        // Status cards hold 0 in class, kind, availability and deck limit, which is why 2542 is
        // counted here and not with the co-op cards.
        if (kStatusCards.count(id)) {
            EXPECT_EQ(card.cardClass, 0);
            EXPECT_EQ(card.kind, 0);
            EXPECT_EQ(card.available, 0);
            EXPECT_EQ(card.deckLimit, 0);
        }
        if (kUnitCards.count(id)) {
            EXPECT_EQ(card.cardClass, 1);
            EXPECT_GE(card.sortOrder, 0);
            EXPECT_LE(card.sortOrder, 32);
            EXPECT_EQ(card.artistTextId, 257);
            EXPECT_GE(card.originTextId, 290);
        }
        if (id >= 2646 && id <= 2650) {
            EXPECT_EQ(card.cardClass, 2);
            EXPECT_EQ(card.minLevel, 4);
        }
    }
}

// Cards and units name each other consistently.
TEST_F(CardTableTest, CardsAndUnitsAgree)
{
    for (const auto& [id, card] : g_CardDefs) {
        if (card.kind == 7) {
            EXPECT_TRUE(Db_HasUnit(card.unitId)) << id;
        }
    }
    for (const auto& [unitId, unit] : g_UnitDefs) {
        SCOPED_TRACE(unitId);
        if (unit.unitCard != 0) {
            const SCardDef* card = Db_FindCard(unit.unitCard);
            // A fatal check, since the pointer is read on the next line; a null would otherwise
            // crash the run instead of failing the test.
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->kind, 7);
            const SUnitDef* cardUnit = Db_FindUnit(card->unitId);
            ASSERT_NE(cardUnit, nullptr);
            // Compares base units, not unit ids, because several forms of a unit may share one
            // card that names just one of them.
            EXPECT_EQ(cardUnit->baseUnitId, unit.baseUnitId);
        }
        for (int32_t hyper : {unit.hyperCard, unit.hyperCard2}) {
            if (hyper != 0) {
                const SCardDef* card = Db_FindCard(hyper);
                ASSERT_NE(card, nullptr) << hyper;
                EXPECT_EQ(card->cardClass, 2) << hyper;
            }
        }
    }
    // The unit cards whose unit points elsewhere: the boss cards of another form.
    std::set<int32_t> notBackPointing;
    // Collects the unit cards whose unit names a different card. The exact set is compared, so a
    // new exception fails, and so does an old one that starts to point back.
    for (const auto& [id, card] : g_CardDefs) {
        if (card.kind == 7 && Db_FindUnit(card.unitId)->unitCard != id) {
            notBackPointing.insert(id);
        }
    }
    EXPECT_EQ(notBackPointing, (std::set<int32_t>{2501, 2547, 2548}));
}

// Pins single values in rows that are easy to mix up, such as different ids with the same picture:
// 61 and 65 share both picture and sort order, yet are separate records.
TEST_F(CardTableTest, RowsKeepTheirOwnValues)
{
    EXPECT_EQ(Db_FindCard(61)->pictureKey, "minette");
    EXPECT_EQ(Db_FindCard(65)->pictureKey, "minette");
    EXPECT_EQ(Db_FindCard(61)->sortOrder, 26);
    EXPECT_EQ(Db_FindCard(65)->sortOrder, 26);
    EXPECT_EQ(Db_FindCard(85)->pictureKey, "castle");
    EXPECT_EQ(Db_FindCard(91)->pictureKey, "castle");
    for (int32_t id : {1102, 1103, 1104, 1105, 1112}) {
        EXPECT_EQ(Db_FindCard(id)->pictureKey, "dash") << id;
    }
    std::set<int32_t> cheap;
    for (const auto& [id, card] : g_CardDefs) {
        // The bound of 2500 keeps co-op cards out of the list; 2567, for example, also costs -50
        // and is checked in CoopCards.
        if (id < 2500 && card.starCost == -50) {
            cheap.insert(id);
        }
    }
    EXPECT_EQ(cheap, (std::set<int32_t>{106, 123, 129, 133, 138, 750, 757, 758, 759, 761, 764,
                                        1000, 1030}));
    const SCardDef& leap = *Db_FindCard(762);
    EXPECT_FALSE(leap.toDiscardPile);
    EXPECT_FALSE(leap.consumedOnUse);
    // -1 and 0 are distinct values here: card 762 has -1, card 760 has 0, and 1026 has the upper
    // limit of 2.
    EXPECT_EQ(leap.trapUses, -1);
    EXPECT_EQ(Db_FindCard(760)->trapUses, 0);
    EXPECT_EQ(Db_FindCard(755)->areaRadius, 1);
    EXPECT_EQ(Db_FindCard(119)->areaInner, 0);
    EXPECT_EQ(Db_FindCard(119)->effectTurns, 1);
    EXPECT_EQ(Db_FindCard(109)->effectTurns, 6);
    EXPECT_EQ(Db_FindCard(109)->resolveKind, 3);
    EXPECT_TRUE(Db_FindCard(252)->stackable);
    EXPECT_EQ(Db_FindCard(252)->stackMode, 6);
    EXPECT_EQ(Db_FindCard(1026)->trapUses, 2);
    EXPECT_EQ(Db_FindCard(1010)->effectTurns, 3);
    EXPECT_EQ(Db_FindCard(1010)->resolveKind, 5);
    const SCardDef& snowball = *Db_FindCard(1110);
    EXPECT_EQ(snowball.kind, 3);
    EXPECT_EQ(snowball.useTiming, 4);
    EXPECT_EQ(snowball.battleSide, 2);
    EXPECT_EQ(snowball.starCost, 10);
    EXPECT_EQ(snowball.minLevel, 2);
    EXPECT_EQ(snowball.artistTextId, 269);
    EXPECT_EQ(Db_FindCard(1111)->artistTextId, 275);
    EXPECT_EQ(Db_FindCard(1101)->kind, 6);
}

TEST_F(CardTableTest, CoopCards)
{
    // Compares whole records, so a change to one card of a pair must be made to the other too.
    auto same = [](int32_t a, int32_t b) { return *Db_FindCard(a) == *Db_FindCard(b); };
    EXPECT_TRUE(same(2510, 2511));
    EXPECT_TRUE(same(2518, 2519));
    EXPECT_TRUE(same(2585, 2586));
    // 2595 and 2596 may differ in hideAsStatus alone. The flag is cleared in a copy before the
    // records are compared, which also proves that it is false in 2596.
    SCardDef rampage = *Db_FindCard(2595);
    EXPECT_TRUE(rampage.hideAsStatus);
    rampage.hideAsStatus = false;
    EXPECT_EQ(rampage, *Db_FindCard(2596));
    SCardDef hyper = *Db_FindCard(2597);
    hyper.hideAsStatus = false;
    EXPECT_EQ(hyper, *Db_FindCard(2598));
    EXPECT_EQ(Db_FindCard(2644)->available, -1);
    EXPECT_EQ(Db_FindCard(2612)->trapUses, -1);
    EXPECT_EQ(Db_FindCard(2544)->pictureKey, Db_FindCard(2528)->pictureKey);
    EXPECT_EQ(Db_FindCard(2545)->pictureKey, Db_FindCard(2541)->pictureKey);
    EXPECT_EQ(Db_FindCard(2557)->kind, 4);
    EXPECT_EQ(Db_FindCard(2580)->kind, 4);
    EXPECT_EQ(Db_FindCard(2571)->originTextId, 290);
    EXPECT_EQ(Db_FindCard(2502)->artistTextId, 280);
    EXPECT_EQ(Db_FindCard(2523)->artistTextId, 269);
    EXPECT_EQ(Db_FindCard(2601)->artistTextId, 269);
    EXPECT_EQ(Db_FindCard(2686)->artistTextId, 255);
    const SCardDef& ransom = *Db_FindCard(2567);
    EXPECT_EQ(ransom.kind, 6);
    EXPECT_EQ(ransom.effectTurns, 99);
    EXPECT_EQ(ransom.starCost, -50);
    EXPECT_EQ(Db_FindCard(2602)->cardSet, 6);
    EXPECT_EQ(Db_FindCard(2602)->cardClass, 1);
    EXPECT_EQ(Db_FindCard(2646)->deckLimit, -1);
    EXPECT_EQ(Db_FindCard(2650)->artistTextId, 287);
}

// Samples the frame class over the groups. Neighbouring ids need not share a frame: 80, 81 and 82
// give 14, 16 and 18, 83 to 85 repeat that run, and 86 gives 13.
TEST_F(CardTableTest, FrameClasses)
{
    const std::pair<int32_t, int32_t> cases[] = {
        {0, 0},     {1, 1},     {150, 2},   {162, 3},   {200, 4},   {250, 5},   {756, 6},
        {100, 9},   {114, 8},   {117, 11},  {118, 10},  {136, 12},  {127, 11},  {1110, 3},
        {50, 13},   {53, 15},   {56, 17},   {59, 19},   {55, 21},   {2015, 23}, {80, 14},
        {81, 16},   {82, 18},   {83, 14},   {84, 16},   {85, 18},   {86, 13},   {2500, 14},
        {2501, 14}, {2571, 14}, {2522, 16}, {2023, 18}, {2546, 20}, {2547, 20}, {2548, 20},
        {2014, 15}, {3002, 0},  {2646, 8},
    };
    for (const auto& [id, frame] : cases) {
        EXPECT_EQ(Db_FindCard(id)->frameClass, frame) << id;
    }
}

} // namespace
