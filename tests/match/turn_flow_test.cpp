// The turn bookkeeping and the hooks at its seams: which sub-states hold the phase handler (those
// of the effect sequences' table: tests/matchview/effect_sequence_table_test.cpp), the reset, the end of a turn and the start of the next, a new chapter, entering a panel, and the
// played hand card.
#include <gtest/gtest.h>

#include "match/board_event_sequences.h"
#include "match/card_play.h"
#include "match/panel_event_sequences.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/turn_bookkeeping.h"
#include "match/turn_hooks.h"
#include "match/sequences/effect_sequences.h"
#include "tests/support/coop_unlocks.h"
#include "tests/match/match_test_support.h"

namespace {

using matchtest::Effect;

// Drives the turn hooks one call at a time on a four-player match and reads the outcome from the
// global match state. Each test puts players, phase and current player in place, calls a hook such
// as Match_EndTurn or Match_BeginPlayerTurn, and checks where it left the phase and whose turn it
// is. The globals carry over from call to call within a test, so later steps build on earlier ones
// and set again what a hook has moved on.
class TurnFlow : public matchtest::MatchTest {};

TEST_F(TurnFlow, SequencesHoldThePhaseHandlerUnlessARunnerIsActive)
{
    EXPECT_FALSE(Match_IsAnySequenceActive());
    g_StarGainSequence.active = 1;
    EXPECT_TRUE(Match_IsAnySequenceActive());
    g_MatchState.sequences.moveAgainRoll.active = 1;
    EXPECT_TRUE(Match_IsAnySequenceActive()) << "the first group decides before the runners";
    g_StarGainSequence.active = 0;
    // Board event 15 alone would hold the handler, as the check after the runner stops shows, so
    // the false here comes from the runner outranking it.
    Match_GetBoardEventSequence(15).active = 1; // a board-event sequence
    EXPECT_FALSE(Match_IsAnySequenceActive()) << "a runner beside the phase handler";
    g_MatchState.sequences.moveAgainRoll.active = 0;
    EXPECT_TRUE(Match_IsAnySequenceActive());
    // Board event 15 is still active at this point, so the reset has to stop it as well for the
    // next check to be false.
    Match_ResetTurnState();
    EXPECT_FALSE(Match_IsAnySequenceActive());
    EXPECT_EQ(g_MatchPhase, 100);
    EXPECT_EQ(g_CurrentPlayer, -1);
    for (const CInGamePlayer& p : g_Players) {
        EXPECT_EQ(p.moveReady, 1);
        EXPECT_EQ(p.stepsLeft, 0);
    }
}

TEST_F(TurnFlow, EndOfTurnHandsOnAndTheLastSlotStartsAChapter)
{
    g_GoalLevel = 5;
    g_ChapterCounter = 3;
    g_CurrentPlayer = 0;
    // 151 counts down from 2 turns to 1, while 126 is dropped with 99 turns left, from player 2
    // too although only player 0's turn ends.
    P(0).statusEffects = {Effect(151, 2), Effect(126, 99)};
    P(2).statusEffects = {Effect(126, 99)};
    P(0).autoPlay = 1;
    Match_EndTurn();
    EXPECT_EQ(P(0).statusEffects.size(), 1u) << "126 of everyone goes";
    EXPECT_EQ(P(0).statusEffects[0].turns, 1);
    EXPECT_TRUE(P(2).statusEffects.empty());
    EXPECT_EQ(P(0).autoPlay, 0);
    EXPECT_EQ(P(0).autoTurns, 1);
    EXPECT_EQ(g_CurrentPlayer, 1);
    EXPECT_EQ(g_MatchPhase, 200);

    // Slot 3 is the last of four, so no player follows: the chapter counter goes from 3 to 4,
    // nobody is current and the phase is 100, not the 200 of a handover.
    g_CurrentPlayer = 3;
    g_MatchSeed = 77;
    g_MatchSeedKnown = 1;
    g_RansomNoteCount = 2;
    Match_EndTurn();
    EXPECT_EQ(g_ChapterCounter, 4);
    EXPECT_EQ(g_CurrentPlayer, -1);
    EXPECT_EQ(g_MatchPhase, 100);
    EXPECT_EQ(g_MatchSeed, 0) << "the seed is forgotten";
    EXPECT_EQ(g_MatchSeedKnown, 0);
    EXPECT_EQ(g_RansomNoteCount, 0);

    // In this mode the last slot leads to phase 1200 and the chapter counter waits at 4. The call
    // before left the current player at -1, hence slot 3 is set again.
    g_GameMode = GameModeSnowCastle;
    g_CurrentPlayer = 3;
    Match_EndTurn();
    EXPECT_EQ(g_MatchPhase, 1200);
    EXPECT_EQ(g_ChapterCounter, 4);
}

TEST_F(TurnFlow, TheWinnerStopsTheEndOfTurn)
{
    g_GoalLevel = 5;
    g_CurrentPlayer = 1;
    P(2).level = 5;
    Match_EndTurn();
    EXPECT_EQ(g_CurrentPlayer, 1);
    EXPECT_EQ(g_MatchPhase, 1100);
}

TEST_F(TurnFlow, DefeatedExtraCoopRecordsAreErasedFromIndexFive)
{
    g_GameMode = GameModeCoopBoss;
    g_GoalLevel = 5;
    for (int i = 4; i < 8; ++i) {
        g_Players.emplace_back();
        g_Players.back().playerIndex = g_Players.back().turnSlot = i;
        g_Players.back().unitId = 100;
    }
    // Entries equal to their index show which ones the erasure takes: records 5 and 7 go, so the
    // values 5 and 7 must vanish from koAgainst and 6 moves up to index 5.
    for (CInGamePlayer& p : g_Players)
        p.koAgainst = {0, 1, 2, 3, 4, 5, 6, 7};
    g_Players[4].hp = 0; // the main boss: kept
    g_Players[5].hp = 0;
    g_Players[6].hp = 3;
    g_Players[7].hp = 0;
    g_CurrentPlayer = 1;
    Match_EndTurn();
    ASSERT_EQ(g_Players.size(), 6u);
    EXPECT_EQ(g_Players[5].turnSlot, 5);
    EXPECT_EQ(g_Players[5].hp, 3);
    EXPECT_EQ(g_Players[0].koAgainst, (std::vector<int32_t>{0, 1, 2, 3, 4, 6}));
}

TEST_F(TurnFlow, TurnStartClearsTheTurnFlagsAndSkipsALostTurn)
{
    g_CurrentPlayer = 2;
    P(2).cardPlayed = P(2).turnActionUsed = 1;
    P(2).pendingNorma = 3;
    P(2).chainCount = 4;
    Match_BeginPlayerTurn();
    EXPECT_EQ(P(2).cardPlayed, 0);
    EXPECT_EQ(P(2).turnActionUsed, 0);
    EXPECT_EQ(P(2).pendingNorma, 0);
    EXPECT_EQ(P(2).chainCount, 0);
    EXPECT_EQ(P(2).idleClockRunning, 1);
    g_MatchPhase = 200;
    P(2).hp = 0;
    Match_BeginPlayerTurn();
    EXPECT_EQ(g_MatchPhase, 400) << "a knocked-out player goes to the revival check";
    P(2).hp = 5;
    P(2).statusEffects = {Effect(764)};
    g_MatchPhase = 200;
    Match_BeginPlayerTurn();
    EXPECT_EQ(P(2).cardPlayed, 1) << "no card under the special stage";
    EXPECT_EQ(g_MatchPhase, 200);
}

TEST_F(TurnFlow, FindingAPlayerByUnit)
{
    P(0).unitId = 100;
    P(0).controllerKind = 3;
    P(1).unitId = 101;
    P(2).unitId = 100;
    P(2).controllerKind = 1;
    P(3).unitId = 100;
    P(3).hp = 0;
    EXPECT_EQ(Match_FindPlayerByUnit(100, true, false), 2) << "the local human, though a computer comes first";
    // Either living holder of unit 100 may be returned, so ten calls are checked against both;
    // player 3 has the unit too but 0 hit points and must not turn up.
    for (int i = 0; i < 10; ++i) {
        const int found = Match_FindPlayerByUnit(100, false, false);
        EXPECT_TRUE(found == 0 || found == 2);
    }
    EXPECT_EQ(Match_FindPlayerByUnit(20034, false, false), -1);
}

TEST_F(TurnFlow, PlayingAHandCard)
{
    P(0).hand = {SHandCard{150, 0, 1}, SHandCard{200, 0, 1}};
    Match_PlayHandCard(0, 200, 1); // a trap
    EXPECT_EQ(g_MatchPhase, 600);
    EXPECT_EQ(g_MatchState.trapPlacement.active, 1);
    EXPECT_EQ(g_MatchState.trapPlacement.cardId, 200);
    // The trap's play has already taken index 1 and this one takes index 0, which is why the hand
    // is empty below.
    Match_PlayHandCard(0, 150, 0);
    EXPECT_EQ(g_MatchPhase, 500);
    EXPECT_EQ(g_MatchState.cardUse.card, 150);
    EXPECT_EQ(P(0).cardsUsed, 1);
    EXPECT_EQ(P(0).cardPlayed, 1);
    EXPECT_TRUE(P(0).hand.empty());
    EXPECT_EQ(g_RecentCards.back().cardId, 150);
    Match_PlayHandCard(0, 150, 0); // no hand card at the index: nothing
    EXPECT_EQ(P(0).cardsUsed, 1);
    // An unknown id must not get into g_CardDefs: looking it up with the map's operator[] would
    // add an empty entry.
    Match_PlayHandCard(0, 4321, 0);
    EXPECT_EQ(g_CardDefs.count(4321), 0u);
}

TEST_F(TurnFlow, ChapterSevenRemarkAndChapterCountdowns)
{
    g_ChapterCounter = 6;
    P(1).statusEffects = {Effect(2570)};
    g_ActiveBoardEvents = {{9, 1}};
    Match_StartNextChapter();
    EXPECT_EQ(g_ChapterCounter, 7);
    EXPECT_FALSE(P(1).statusEffects.size());
    EXPECT_TRUE(g_ActiveBoardEvents.empty());
}

TEST_F(TurnFlow, EnteringAPanel)
{
    P(0).unitId = 20009;
    P(0).level = 2;
    P(0).panel = 6;
    Match_OnPlayerStepOnPanel(0);
    EXPECT_EQ(P(0).stars, 9);
    EXPECT_EQ(P(0).shownStars, 9) << "at once, without particles";
    EXPECT_EQ(P(0).chainCount, 1);
    EXPECT_EQ(g_Board.panels[6].visited, 1);
    P(0).level = 1;
    g_DrawPile = {150};
    Match_OnPlayerStepOnPanel(0);
    EXPECT_EQ(P(0).hand.size(), 1u) << "at level 1 a card instead";

    // One card, also for a co-op player whose draws into the hand bring an extra card.
    g_GameMode = GameModeCoopBoss;
    testsupport::GrantCoopUnlocks(0, {34});
    P(0).hand.clear();
    // The pile holds two cards so that an extra draw would show as 151 in the hand.
    g_DrawPile = {150, 151};
    Match_OnPlayerStepOnPanel(0);
    EXPECT_EQ(HandIds(0), std::vector<int32_t>{150});
    testsupport::GrantCoopUnlocks(0, {});
}

TEST_F(TurnFlow, TurnEndPassives)
{
    g_GoalLevel = 5;
    P(0).unitId = 20029;
    P(0).hp = 3;
    P(0).maxHp = 5;
    P(0).panel = P(1).panel = 6;
    P(1).hp = 4;
    EXPECT_TRUE(Match_ApplyTurnEndPassives(0));
    EXPECT_EQ(P(1).hp, 5);
    EXPECT_EQ(P(0).hp, 4);
    EXPECT_EQ(P(0).stars, 5);
    // The return value does not tell whether anything happened: player 0 still heals from 4 to 5,
    // yet the result is false.
    P(1).panel = 7;
    EXPECT_FALSE(Match_ApplyTurnEndPassives(0)) << "alone: heals itself, no stars";
    EXPECT_EQ(P(0).hp, 5);
    EXPECT_EQ(P(0).stars, 5);

    // A special-stage holder at level 3 two panels away takes 20 stars.
    P(2).panel = 8;
    P(2).level = 3;
    P(2).statusEffects = {Effect(764)};
    P(3).unitId = 100;
    P(3).panel = 6;
    P(3).stars = 25;
    EXPECT_TRUE(Match_ApplyTurnEndPassives(3));
    EXPECT_EQ(P(3).stars, 5);
    EXPECT_EQ(P(2).stars, 20);
    // Player 1 takes no part in the exchange above, yet its reaching level 5 stops the passives of
    // player 3.
    P(1).level = 5;
    EXPECT_FALSE(Match_ApplyTurnEndPassives(3)) << "nothing once the goal level is reached";
}

TEST_F(TurnFlow, ReviveNeed)
{
    const struct {
        int mode;
        int32_t unit;
    } cases[] = {{0, 100}, {3, 100}, {5, 100}};
    const SUnitDef* def = Db_FindUnit(100);
    ASSERT_NE(def, nullptr);
    for (const auto& c : cases) {
        g_GameMode = c.mode;
        int32_t expected = std::max(1, def->recovery);
        // Mode 3 adds the attack only when it is positive and the recovery is above 1: recovery 5
        // with attack 1 would need 6, while recovery 1 stays at 1.
        if (c.mode == 3)
            expected = std::max(1, def->recovery + (def->attack > 0 && def->recovery > 1 ? def->attack : 0));
        // Halved with integer division, then one more: recovery 5 gives 5 / 2 + 1 = 3.
        if (c.mode == 5)
            expected = std::max(1, def->recovery / 2 + 1);
        EXPECT_EQ(Match_GetReviveNeed(c.unit), expected) << "mode " << c.mode;
    }
    // The mode is still 5 from the last row, so 11 is the need in that mode.
    EXPECT_EQ(Match_GetReviveNeed(30003), 11);
}

} // namespace
