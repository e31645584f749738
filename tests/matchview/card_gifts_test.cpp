// The cards the end-of-turn scatter of card 136 flies to other players: they arrive in the
// receivers' hands, but a hand that already holds ten cards takes none of them; such a card goes
// to the discard pile, and the receiver still gets the giver's status 137.
#include "match/state/player_resources.h"
#include "matchview/card_flight_sequences.h"
#include "rules/status_effects.h"
#include "tests/matchview/effect_board_fixture.h"

namespace {

using fxtest::EffectBoard;

TEST_F(EffectBoard, ScatteredCardsStopAtTheTenCardHand)
{
    struct SCase {
        const char* what;
        size_t held; // cards in the receiver's hand before
        size_t after;
        size_t discarded;
    } cases[] = {
        {"an empty hand", 0, 2, 0},
        {"room for one", 9, 10, 1},
        {"a full hand", 10, 10, 2},
    };
    for (const SCase& c : cases) {
        SetUp();
        P(2).hand.assign(c.held, SHandCard{150, 0, 1});
        const int16_t receivers[5] = {2, 2, -1, -1, -1};
        const int32_t cards[5] = {151, 152, 0, 0, 0};
        const uint8_t flags[5] = {0, 0, 0, 0, 0};
        View_StartCardGifts(0, receivers, cards, flags);
        ASSERT_TRUE(g_CardGifts.active) << c.what;
        int updates = 0;
        while (g_CardGifts.active && updates++ < 1000)
            View_UpdateCardGifts();
        EXPECT_FALSE(g_CardGifts.active) << c.what;
        EXPECT_EQ(P(2).hand.size(), c.after) << c.what;
        EXPECT_EQ(g_DiscardPile.size(), c.discarded) << c.what;
        if (c.held == 9) {
            EXPECT_EQ(P(2).hand.back().cardId, 151) << "the first card fits";
            EXPECT_EQ(g_DiscardPile, std::vector<int32_t>{152});
        }
        EXPECT_TRUE(Rule_HasStatusEffect(2, 137)) << c.what;
    }
}

} // namespace
