// The phases after a played card and at the end of a turn: the stocked effect, card 1004, the
// Research owner's status, the hand-limit discard and the card-136 scatter.
#include <gtest/gtest.h>

#include "database/card_def.h"
#include "match/card_use_end_turn.h"
#include "match/state/player_resources.h"
#include "match/turn_prompts.h"
#include "rules/field_effects.h"
#include "rules/status_effects.h"
#include "tests/match/match_test_support.h"

namespace {

// Each test sets a phase number and lets the real handlers move it on. Player 0 is the acting
// player, run by the computer, so prompts can be answered without pointer input.
class EndOfTurn : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        g_GoalLevel = 5;
        g_CurrentPlayer = 0;
        P(0).controllerKind = kControllerLocalCpu;
    }
    // The phase handler and the discard prompt it opens, as the match scene runs them.
    int RunUntilPhase(int32_t phase, int limit = 2000)
    {
        // Counts prompts by the change from closed to open, so a prompt that stays open for many
        // updates counts once.
        int openings = 0;
        bool wasOpen = false;
        // The limit keeps a handler that never reaches the phase from hanging the run; the
        // caller's expectations then fail instead.
        for (int i = 0; i < limit && g_MatchPhase != phase; ++i) {
            if (g_HandDiscardPrompt.active)
                View_UpdateHandDiscard();
            else
                Match_UpdateEndTurnPhase();
            if (g_HandDiscardPrompt.active && !wasOpen)
                ++openings;
            wasOpen = g_HandDiscardPrompt.active;
            // The loop moves the timer itself, also while a prompt is open.
            ++g_MatchPhaseTimer;
        }
        return openings;
    }
    std::vector<SHandCard> Cards(std::initializer_list<int32_t> ids)
    {
        std::vector<SHandCard> hand;
        for (int32_t id : ids)
            hand.push_back(SHandCard{id, 0, 1});
        return hand;
    }
};

TEST_F(EndOfTurn, AHandOverTheLimitIsDiscardedOneCardAPrompt)
{
    // The limit is asked from the rules, so the test holds whatever its value: two cards over it
    // must give two prompts.
    const int limit = Match_GetHandLimit(P(0));
    P(0).hand.assign(size_t(limit + 2), SHandCard{150, 0, 1});
    g_MatchPhase = 900;
    g_MatchPhaseTimer = 0;
    EXPECT_EQ(RunUntilPhase(1000), 2);
    EXPECT_EQ(int(P(0).hand.size()), limit);

    // At the goal level (or knocked out) the hand stays as it is.
    P(0).hand.assign(size_t(limit + 2), SHandCard{150, 0, 1});
    // Equals the g_GoalLevel of SetUp. The hand was refilled first because the run above had cut
    // it down.
    P(0).level = 5;
    g_MatchPhase = 900;
    g_MatchPhaseTimer = 0;
    EXPECT_EQ(RunUntilPhase(1000), 0);
    EXPECT_EQ(int(P(0).hand.size()), limit + 2);
}

TEST_F(EndOfTurn, CardsOneThirtySixScatterOtherCardsToOtherPlayers)
{
    struct SRow {
        std::vector<int32_t> hand;
        size_t left;
    };
    // Each 136 sends away one other card while there is one. Seven cards with two 136s leave 7 - 2
    // = 5; five 136s with a single 150 can send only that one, so 5 of 6 stay; without a 136
    // nothing leaves.
    const SRow rows[] = {{{136, 150, 151, 136, 152, 153, 154}, 5}, {{136, 136, 136, 136, 136, 150}, 5}, {{150, 151}, 2}};
    for (const SRow& r : rows) {
        g_PlayerEventQueue.clear();
        P(0).hand.clear();
        for (int32_t id : r.hand)
            P(0).hand.push_back(SHandCard{id, 0, 1});
        g_MatchPhase = 1000;
        Match_UpdateEndTurnPhase();
        EXPECT_EQ(g_MatchPhase, 1001);
        EXPECT_EQ(P(0).hand.size(), r.left);
        const bool any = r.left < r.hand.size();
        ASSERT_EQ(g_PlayerEventQueue.size(), any ? 1u : 0u);
        if (!any)
            continue;
        const SPlayerEvent& e = g_PlayerEventQueue.back();
        EXPECT_EQ(e.kind, 59);
        for (int i = 0; i < 5; ++i) {
            // Receivers are packed two to a parameter as 16-bit halves: i = 0 is the low half of
            // param[0], i = 1 its high half, i = 4 the low half of param[2]. The cast to int16_t
            // turns an unused 0xFFFF back into -1.
            const int16_t receiver = int16_t(uint32_t(e.param[i / 2]) >> (16 * (i % 2)));
            // Parameters 3 to 7 run parallel to the five receivers; zero marks an unused place.
            if (e.param[3 + i] != 0) {
                EXPECT_NE(receiver, 0) << "never the holder";
                EXPECT_GE(receiver, 1);
                EXPECT_LE(receiver, 3);
            } else {
                EXPECT_EQ(receiver, -1);
            }
        }
    }
}

TEST_F(EndOfTurn, AStockedEffectAndTheResearchOwnersStatus)
{
    const SCardDef* def = Db_FindCard(116);
    ASSERT_TRUE(def);
    // The phase numbers below hold only for a card of these kinds, so this part runs only when the
    // card table gives them.
    if (def->targetKind == 1 && def->resolveKind == 3) {
        View_StartCardUseDisplay(0, 116, 1);
        // The display is opened for its card data and then marked as finished, so phase 500 moves
        // on at the first update.
        g_CardUseDisplay.active = 0;
        g_MatchPhase = 500;
        Match_UpdateCardUsePhase();
        EXPECT_EQ(g_MatchPhase, 520);
        Match_UpdateCardUsePhase();
        EXPECT_EQ(g_MatchPhase, 550);
        EXPECT_TRUE(Rule_HasStatusEffect(0, 116));
        const std::vector<SPresentationCall> messages = Match_ListPresentationCalls(EPresentationCall::GameMessage);
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back().ints[0], 328);
    }

    // Field effect 1003: its owner gets status 1003 with as many stacks as the pile has cards, at
    // most three, and after 250 more updates the field effect goes.
    g_FieldEffects = {SStatusEffect{1003, 99, 2, -1, 1}};
    // Two cards in the pile give two stacks, below the cap of three.
    g_DrawPile = {150, 151};
    g_MatchPhase = 550;
    g_MatchPhaseTimer = 51;
    Match_UpdateCardUsePhase();
    EXPECT_EQ(g_MatchPhase, 551);
    EXPECT_EQ(Rule_SumStatusStacks(2, 1003), 2);
    // The loop sets the timer from 52 and stops as soon as the handler leaves phase 551.
    for (g_MatchPhaseTimer = 52; g_MatchPhaseTimer <= 251 && g_MatchPhase == 551; ++g_MatchPhaseTimer)
        Match_UpdateCardUsePhase();
    EXPECT_EQ(g_MatchPhase, 200);
    EXPECT_FALSE(Rule_IsFieldEffectActive(1003));
}

TEST_F(EndOfTurn, TheTurnEndsAfterThePausesAndTheNextSlotTakesOver)
{
    // Phase 1001 follows the scatter, so this starts just behind it, with player 0 still to hand
    // over.
    g_MatchPhase = 1002;
    g_MatchPhaseTimer = 0;
    RunUntilPhase(200);
    EXPECT_EQ(g_CurrentPlayer, 1);
    EXPECT_EQ(g_MatchPhase, 200);
}

} // namespace
