// The effect sequences' table as matchview hands it to the framework: which kinds the framework
// knows and how a start is reported, and which kinds hold the turn's phase handler.
#include <gtest/gtest.h>

#include "match/board_event_sequences.h"
#include "match/sequences/effect_sequences.h"
#include "match/turn_bookkeeping.h"
#include "tests/match/match_test_support.h"

namespace {

class TurnFlow : public matchtest::MatchTest {};

TEST(EffectSequenceFramework, AStartOfAKnownKindCountsAsStartedEvenWhenItFindsNothing)
{
    SPlayerEvent e;
    e.player = -1;
    for (int32_t kind : {22, 27, 35, 50, 59, 73}) {
        e.kind = kind;
        ASSERT_NE(View_FindEffectSequence(kind), nullptr) << kind;
        EXPECT_TRUE(View_StartEffectSequence(e)) << kind;
    }
    for (int32_t kind : {21, 36, 41, 49, 74}) {
        e.kind = kind;
        EXPECT_EQ(View_FindEffectSequence(kind), nullptr) << kind;
        EXPECT_FALSE(View_StartEffectSequence(e)) << kind;
    }
}

TEST_F(TurnFlow, EveryBoardEventSequenceHoldsThePhaseHandler)
{
    // Heal .. mine layer (14..21) hold it; not the minigame start (36).
    for (int kind = 14; kind <= 21; ++kind) {
        Match_GetBoardEventSequence(kind).active = 1;
        EXPECT_TRUE(Match_IsAnySequenceActive()) << "kind " << kind;
        Match_GetBoardEventSequence(kind).active = 0;
    }
    g_MatchState.sequences.byKind[36].active = 1;
    EXPECT_FALSE(Match_IsAnySequenceActive());
    // The presentation's confusion .. playground (22..35) and the countdown blast (54) hold the
    // queue back through the effect-sequence table; the scatters, the bomb orbit and the other
    // card animations (50..53, 55..60) run alongside it.
    for (int kind = 22; kind <= 60; ++kind) {
        const SEffectSequenceKind* k = View_FindEffectSequence(kind);
        if (kind == 36 || (kind > 40 && kind < 50)) {
            EXPECT_EQ(k, nullptr) << "kind " << kind;
            continue;
        }
        ASSERT_NE(k, nullptr) << "kind " << kind;
        EXPECT_EQ(k->blocksDispatch, kind <= 35 || kind == 54) << "kind " << kind;
    }
}

} // namespace
