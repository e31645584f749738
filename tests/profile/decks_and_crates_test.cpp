// Starting decks by unit, the booster crate draw and the card orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "database/card_def.h"
#include "profile/coop_profile_stub.h"
#include "rules/crate_draw.h"
#include "rules/starting_decks.h"
#include "shell/save_data.h"
#include "tests/match/match_test_support.h"

namespace {

// Builds ten-card starting decks, draws from crates and compares cards, checking the results
// against the card records in g_CardDefs. Tests either seed std::rand first or check something
// that must hold whatever is drawn. The co-op costs and the owned cards are globals that tests
// fill, so TearDown empties both before the base fixture's teardown and the next test starts
// without them.
class Decks : public matchtest::MatchTest {
protected:
    void TearDown() override
    {
        Profile_StubCoopCosts().clear();
        g_SaveData.OwnedCards.clear();
        matchtest::MatchTest::TearDown();
    }
    static std::vector<int32_t> Deck(int32_t unit, int32_t role = -1)
    {
        // The array starts uninitialised, so the builder has to write all ten slots, filler
        // included.
        int32_t out[10];
        Rule_BuildStartingDeck(unit, out, 10, role);
        return std::vector<int32_t>(out, out + 10);
    }
    static int Count(const std::vector<int32_t>& deck, int32_t card)
    {
        return int(std::count(deck.begin(), deck.end(), card));
    }
};

TEST_F(Decks, FixedCardsComeFirstAndPoolCardsKeepTheirLimits)
{
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        std::srand(seed);
        const std::vector<int32_t> deck = Deck(20014);
        EXPECT_EQ(std::vector<int32_t>(deck.begin(), deck.begin() + 5),
                  (std::vector<int32_t>{1003, 1031, 1010, 1010, 1010}));
        // The fixed copies count towards the limit (they may exceed it themselves).
        EXPECT_LE(Count(deck, 1010), std::max(3, Db_FindCard(1010)->deckLimit)) << seed;
        for (int32_t card : std::vector<int32_t>(deck.begin() + 5, deck.end())) {
            // The filler 150 is held to no limit here, and the fixed cards may exceed theirs.
            if (card != 150 && card != 1010 && card != 1003 && card != 1031) {
                EXPECT_LE(Count(deck, card), Db_FindCard(card)->deckLimit) << card;
            }
        }
        const std::vector<int32_t> fixed104 = Rule_GetFixedDeckCards(104);
        EXPECT_EQ(std::count(fixed104.begin(), fixed104.end(), 1021), 2);
    }
}

TEST_F(Decks, ExhaustedPoolsEndInCard150)
{
    std::srand(9);
    const std::vector<int32_t> deck = Deck(20002);
    int limits = 0;
    // A negative limit counts as 0, so it cannot lower the sum. With limits adding up to 7, three
    // slots would be left for card 150.
    for (int32_t card : {159, 202, 200, 1003})
        limits += std::max(Db_FindCard(card)->deckLimit, 0);
    EXPECT_EQ(Count(deck, 150), std::max(0, 10 - limits));
    for (int32_t card : {159, 202, 200, 1003})
        EXPECT_LE(Count(deck, card), Db_FindCard(card)->deckLimit);
    EXPECT_EQ(Deck(20025), std::vector<int32_t>(10, 150));
    EXPECT_EQ(Deck(12345), std::vector<int32_t>(10, 150));
}

TEST_F(Decks, CoopDecksFitTheBudget)
{
    g_GameMode = GameModeCoopBoss;
    // Budget 10 (the stand-in's lowest tier): everything costs 4 but the filler.
    for (const auto& [id, def] : g_CardDefs)
        Profile_StubCoopCosts()[id] = 4;
    // The filler has to be free: two cards make 4 + 4 = 8, a third would make 12 and break the
    // budget of 10, so eight fillers complete the deck.
    Profile_StubCoopCosts()[150] = 0;
    std::srand(3);
    const std::vector<int32_t> deck = Deck(100, 0);
    int32_t total = 0;
    for (int32_t card : deck)
        total += Profile_GetCoopDeckPointCost(card);
    EXPECT_LE(total, 10);
    EXPECT_EQ(Count(deck, 150), 8) << "two cards of 4 fit, the rest is the filler";
    EXPECT_EQ(Deck(100, -1), std::vector<int32_t>(10, 150)) << "no role: no budget";
}

TEST_F(Decks, CrateDraws)
{
    EXPECT_EQ(Rule_DrawCrateCard(3), 0);
    // Nine owned copies of 1040 to 1044 take them out of crate 12's draw, which leaves 1045 as its
    // one result.
    for (int32_t card = 1040; card <= 1044; ++card)
        g_SaveData.OwnedCards.insert(g_SaveData.OwnedCards.end(), 9, card);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Rule_DrawCrateCard(12), 1045);
    for (int32_t card : {150, 151, 152, 162, 163, 164, 201, 200, 202, 250, 252, 154, 155, 207, 253, 254, 159, 167,
                         211, 259})
        g_SaveData.OwnedCards.insert(g_SaveData.OwnedCards.end(), 9, card);
    EXPECT_EQ(Rule_DrawCrateCard(1), 0);
    // The twenty draws of 1045 left no copy behind: drawing does not add to the owned cards.
    EXPECT_EQ(Rule_CountOwnedCopies(1045), 0);

    // The weights: over many draws of crate 13 (all 8) each card comes about equally often.
    std::map<int32_t, int> seen;
    std::srand(17);
    for (int i = 0; i < 6000; ++i)
        ++seen[Rule_DrawCrateCard(13)];
    // A card that was never drawn has no entry, so the loop below could not notice it; this count
    // does. Six cards share 6000 draws, hence the 1000.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [card, n] : seen)
        EXPECT_NEAR(n, 1000, 150) << card;
}

TEST_F(Decks, CardOrders)
{
    // Same class, type and rarity: by id.
    std::vector<int32_t> ids = {152, 150, 151};
    std::sort(ids.begin(), ids.end(), Rule_CardOrderByRarity);
    EXPECT_EQ(ids, (std::vector<int32_t>{150, 151, 152}));
    // Exactly one direction may be true, as a strict order demands of cards that differ.
    EXPECT_TRUE(Rule_CardOrderByType(150, 100) != Rule_CardOrderByType(100, 150));
    const SCardDef* hyper = Db_FindCard(100);
    const SCardDef* plain = Db_FindCard(150);
    ASSERT_TRUE(hyper && plain);
    EXPECT_EQ(Rule_CardOrderByType(150, 100), plain->cardClass < hyper->cardClass);
    EXPECT_EQ(Rule_CardOrderBySortValue(150, 100), plain->sortOrder < hyper->sortOrder);
    // Without second text records the picture keys decide.
    EXPECT_EQ(Rule_CardOrderByName(150, 151), plain->pictureKey < Db_FindCard(151)->pictureKey);
    EXPECT_FALSE(Rule_CardOrderByName(150, 150));
    EXPECT_EQ(g_CardDefs.count(99999), 0u);
    // The result is dropped on purpose: the call must only not insert a record, as operator[] on
    // the map would.
    Rule_CardOrderByType(99999, 150);
    EXPECT_EQ(g_CardDefs.count(99999), 0u) << "a missing id adds no record";
}

} // namespace
