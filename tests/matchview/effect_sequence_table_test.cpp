// The effect sequences' table as matchview hands it to the framework: which kinds the framework
// knows and how a start is reported, which kinds hold the turn's phase handler, and that the
// scene's chain runs the kinds of the table set last.
#include <gtest/gtest.h>

#include <iterator>

#include "match/board_event_sequences.h"
#include "match/match_scene.h"
#include "match/sequences/effect_sequences.h"
#include "match/turn_bookkeeping.h"
#include "matchview/effect_sequence_kinds.h"
#include "tests/match/match_test_support.h"

namespace {

class TurnFlow : public matchtest::MatchTest {};

// Two tables of one kind each, over one record's flag: the scene's chain must run the kind of the
// table set last, and nothing once no table knows the kind.
uint8_t s_Active = 0;
int s_FirstRuns = 0, s_SecondRuns = 0;
const SEffectSequenceKind kFirstTable[] = {{22, nullptr, [] { ++s_FirstRuns; }, nullptr, &s_Active, true}};
const SEffectSequenceKind kSecondTable[] = {{22, nullptr, [] { ++s_SecondRuns; }, nullptr, &s_Active, true}};

class OwnTables : public matchtest::MatchTest {
protected:
    void TearDown() override
    {
        View_InstallEffectSequenceKinds();
        MatchTest::TearDown();
    }
};

TEST_F(OwnTables, TheChainRunsTheKindsOfTheTableSetLast)
{
    s_Active = 1;
    Match_SetEffectSequenceKinds(kFirstTable, std::size(kFirstTable), nullptr);
    EXPECT_TRUE(Match_RunSubStateChain());
    Match_SetEffectSequenceKinds(kSecondTable, std::size(kSecondTable), nullptr);
    EXPECT_TRUE(Match_RunSubStateChain());
    EXPECT_TRUE(Match_RunSubStateChain());
    EXPECT_EQ(s_FirstRuns, 1);
    EXPECT_EQ(s_SecondRuns, 2);
    Match_SetEffectSequenceKinds(nullptr, 0, nullptr);
    EXPECT_FALSE(Match_RunSubStateChain());
    EXPECT_EQ(s_FirstRuns + s_SecondRuns, 3);
    s_Active = 0;
}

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
