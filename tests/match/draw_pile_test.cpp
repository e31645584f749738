// The shared draw pile and hand cards: drawing, refilling, hyper placeholders, the hand limit,
// discarding, pulling cards and counting.
#include <gtest/gtest.h>

#include <vector>

#include "database/unit_def.h"
#include "match/presentation/presentation_calls.h"
#include "match/state/player_resources.h"
#include "tests/match/match_test_support.h"

namespace {

using matchtest::Effect;

class DrawPile : public matchtest::MatchTest {};

// The refill happens at two moments: right after a draw that takes the last card, and before a
// draw that finds the pile empty. In both cases the discard pile is left empty.
TEST_F(DrawPile, DrawingTakesTheFrontAndRefillsFromTheDiscardPile)
{
    g_DrawPile = {150, 151};
    g_DiscardPile = {152, 153};
    EXPECT_EQ(Match_DrawFromPile(0, true).cardId, 150);
    EXPECT_EQ(g_DrawPile, (std::vector<int32_t>{151}));
    EXPECT_EQ(Match_DrawFromPile(0, false).cardId, 151);
    EXPECT_EQ(g_DrawPile, (std::vector<int32_t>{152, 153})) << "emptied by the draw: refilled at once";
    EXPECT_TRUE(g_DiscardPile.empty());
    g_DrawPile.clear();
    g_DiscardPile = {154};
    const SHandCard c = Match_DrawFromPile(0, true);
    EXPECT_EQ(c.cardId, 154);
    EXPECT_EQ(c.flipped, 1);
    EXPECT_EQ(c.toDiscard, 1);
    EXPECT_EQ(Match_DrawFromPile(0, false).cardId, 0) << "both piles empty";
}

// Card 1 in the pile stands for the hyper card of whoever draws it, so the same card turns into a
// different one for each unit.
TEST_F(DrawPile, HyperPlaceholders)
{
    P(0).unitId = 100;
    g_DrawPile = {1, 150};
    EXPECT_EQ(Match_DrawFromPile(0, false).cardId, Db_FindUnit(100)->hyperCard);
    // A unit without a hyper card puts the placeholder back and draws again.
    P(1).unitId = 55555;
    g_DrawPile = {1, 151};
    g_DiscardPile.clear();
    EXPECT_EQ(Match_DrawFromPile(1, false).cardId, 151);
    // The placeholder goes to the discard pile, 151 is drawn next and empties the draw pile, and
    // the refill then brings the placeholder back.
    EXPECT_EQ(g_DrawPile, (std::vector<int32_t>{1})) << "back on the discard pile, then over with the refill";
    EXPECT_TRUE(g_DiscardPile.empty());
    // Nothing but placeholders: the draw gives up with card 0 instead of cycling for ever.
    g_DrawPile = {1, 1};
    g_DiscardPile = {1};
    EXPECT_EQ(Match_DrawFromPile(1, false).cardId, 0);
    // Only the sum is checked, as the placeholders may end up in either pile.
    EXPECT_EQ(g_DrawPile.size() + g_DiscardPile.size(), 3u) << "no card is lost";
}

// Player 0 draws, yet the stacks of players 2 and 3 go down: 2 become 1, and the status with a
// single stack is removed.
TEST_F(DrawPile, EveryDrawUsesAStackOfEveryResearch)
{
    P(2).statusEffects = {Effect(1003, 99, 2)};
    P(3).statusEffects = {Effect(1003, 99, 1)};
    g_DrawPile = {150, 151, 152};
    Match_DrawFromPile(0, false);
    EXPECT_EQ(P(2).statusEffects[0].stacks, 1);
    EXPECT_TRUE(P(3).statusEffects.empty());
}

// With 9 in hand, a draw of two takes only one card. The pile's size shows that a refused card is
// never taken: it stays at 19 when the hand is full.
TEST_F(DrawPile, DrawingStopsAtTenCards)
{
    g_DrawPile.assign(20, 150);
    P(0).hand.assign(9, SHandCard{151, 0, 1});
    Match_DrawCardsToHand(P(0), 2, false);
    EXPECT_EQ(P(0).hand.size(), 10u);
    EXPECT_EQ(g_DrawPile.size(), 19u);
    Match_DrawCardsToHand(P(0), 1, false);
    EXPECT_EQ(g_DrawPile.size(), 19u);
}

TEST_F(DrawPile, DiscardingAndCounting)
{
    P(0).hand = {SHandCard{150, 0, 1}, SHandCard{103, 0, 1}, SHandCard{151, 0, 0}, SHandCard{150, 0, 1}};
    EXPECT_EQ(Match_CountCardInHand(P(0), 150), 2);
    // Index 4 is one past the last of four cards, so nothing is discarded and the hand stays as it
    // was.
    EXPECT_FALSE(Match_DiscardHandCard(P(0), 4, 0));
    EXPECT_TRUE(Match_DiscardHandCard(P(0), 1, 0));
    EXPECT_EQ(g_DiscardPile, (std::vector<int32_t>{1})) << "a hyper card lies on the pile as card 1";
    // Discarding 103 moved the rest up, so index 1 is now 151. Its last field is 0, which keeps it
    // off the pile.
    EXPECT_TRUE(Match_DiscardHandCard(P(0), 1, 0));
    EXPECT_EQ(g_DiscardPile.size(), 1u) << "a card not to the discard pile";
    EXPECT_EQ(HandIds(0), (std::vector<int32_t>{150, 150}));
    const std::vector<SPresentationCall> popups = Match_ListPresentationCalls(EPresentationCall::Popup);
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().ints[0], 4) << "the discard popup over the unit";
}

// The last argument says whether the card may go to the pile, but 141 and 2644 stay off it even
// when it is true.
TEST_F(DrawPile, CardsLeavingPlay)
{
    Match_DiscardCard(141, 0, 0, true);
    Match_DiscardCard(2644, 0, 0, true);
    EXPECT_TRUE(g_DiscardPile.empty()) << "141 and 2644 never reach the pile";
    Match_DiscardCard(150, 0, 0, false);
    EXPECT_TRUE(g_DiscardPile.empty()) << "not to the pile";
    Match_DiscardCard(150, 0, 1, true);
    EXPECT_EQ(g_DiscardPile, (std::vector<int32_t>{150})) << "a played card that goes to the discard pile";
}

// The kinds pulled are 159, 200 and 202. A hand of 9 has room for one, so the pull stops after
// 159.
TEST_F(DrawPile, PullingCardsStopsAtTheLimit)
{
    g_DrawPile = {150, 159, 200, 202};
    P(0).hand.assign(9, SHandCard{151, 0, 1});
    Match_PullCardsFromPiles(0);
    EXPECT_EQ(P(0).hand.size(), 10u);
    EXPECT_EQ(P(0).hand.back().cardId, 159) << "only the first of the three kinds with 9 in hand";
    // The second part starts with an empty hand and finds 200 in the draw pile and 202 in the
    // discard pile. 159 is in neither and is passed over, and cards of other kinds are not pulled.
    P(1).hand.clear();
    g_DrawPile = {150, 200};
    g_DiscardPile = {202, 151};
    Match_PullCardsFromPiles(1);
    EXPECT_EQ(HandIds(1), (std::vector<int32_t>{200, 202}));
    EXPECT_EQ(g_DrawPile, (std::vector<int32_t>{150}));
}

// Passing 756 turns the held 755 into 754 and leaves 756 itself alone. A card without a partner
// and a player index outside the match both return false and change nothing.
TEST_F(DrawPile, PairedCardTurnsBack)
{
    P(0).hand = {SHandCard{756, 0, 1}, SHandCard{755, 0, 1}};
    EXPECT_TRUE(Match_RevertPairedCard(756, 0, false));
    EXPECT_EQ(HandIds(0), (std::vector<int32_t>{756, 754}));
    EXPECT_FALSE(Match_RevertPairedCard(150, 0, false));
    EXPECT_FALSE(Match_RevertPairedCard(756, 8, true));
}

} // namespace
