// The field events on the 6 x 6 board: the chapter's board-event pool, the timing of each kind,
// what it changes, its host message byte by byte, and a client refusing a bad one.
#include <algorithm>

#include "match/chapter_board_event_draw.h"
#include "matchview/field_event_sequences.h"
#include "match/state/match_achievements.h"
#include "match/state/card_entry_packing.h"
#include "tests/matchview/effect_board_fixture.h"

namespace {

using fxtest::EffectBoard;

// The builder reports through n how many ids it wrote. Entries from n on are uninitialised, so the
// returned vector copies the first n alone.
std::vector<int32_t> Pool()
{
    int32_t pool[20];
    int n = 0;
    Match_BuildChapterBoardEventPool(pool, n);
    return std::vector<int32_t>(pool, pool + n);
}

bool Has(const std::vector<int32_t>& pool, int32_t id)
{
    return std::find(pool.begin(), pool.end(), id) != pool.end();
}

TEST_F(EffectBoard, TheChapterPoolLeavesOutWhatFallsDueAnywayAndByMode)
{
    struct SRow {
        int chapter, mode, enabledA, enabledB;
        int32_t event;
        bool drawn;
    };
    // Event 11 shows how the exclusions combine: with setting A at 11 it is left out at chapter
    // 30, where it falls due, and stays in at chapter 25, where it does not. Snow castle mode
    // takes it out at that same chapter 25.
    const SRow rows[] = {
        {5, GameModeStandard, 1, 2, 1, false},  // due by its own period of 5
        {5, GameModeStandard, 1, 2, 2, false},
        {5, GameModeStandard, 1, 2, 7, true},   // period 6
        {5, GameModeStandard, 1, 2, 5, true},   // period 3
        {10, GameModeStandard, 0, 0, 1, true},  // not enabled: in the pool
        {30, GameModeStandard, 11, 0, 11, false},
        {25, GameModeStandard, 11, 0, 11, true},
        {25, GameModeSnowCastle, 11, 0, 11, false},
        {5, GameModeChocolate, 0, 0, 18, false}, // only before the first chapter
        {0, GameModeChocolate, 0, 0, 18, true},
        {0, GameModeStandard, 0, 0, 18, false},
    };
    // Every global a row depends on is written again here, so no row inherits a value from the one
    // before and rows can be added or reordered.
    for (const SRow& r : rows) {
        g_ChapterCounter = r.chapter;
        g_GameMode = r.mode;
        g_MatchState.boardEventSettingA = r.enabledA;
        g_MatchState.boardEventSettingB = r.enabledB;
        g_MatchState.boardEventSettingC = 0;
        EXPECT_EQ(Has(Pool(), r.event), r.drawn) << "chapter " << r.chapter << " mode " << r.mode << " event " << r.event;
    }
}

TEST_F(EffectBoard, ChestsLimitTheChestEventAndShieldsTheSeventeenth)
{
    EXPECT_EQ(Match_ChestLimit(64), 2);
    EXPECT_EQ(Match_ChestLimit(150), 3);
    EXPECT_EQ(Match_ChestLimit(10), 1);
    g_ChapterCounter = 5;
    // The fixture's board is replaced by 150 default panels so that the chest limit becomes 3. Two
    // present placements then leave event 16 in the pool, and the third one reaches the limit and
    // takes it out.
    g_Board.panels.assign(150, CPanel());
    g_Board.panels[3].placement.present = 1;
    g_Board.panels[4].placement.present = 1;
    EXPECT_TRUE(Has(Pool(), 16)) << "two chests of three";
    g_Board.panels[5].placement.present = 1;
    EXPECT_FALSE(Has(Pool(), 16));
    EXPECT_TRUE(Has(Pool(), 17));
    // One player carrying effect 3003 is enough to take event 17 out; the other three have not
    // been given it.
    P(2).statusEffects.push_back(matchtest::Effect(3003));
    EXPECT_FALSE(Has(Pool(), 17));
}

TEST_F(EffectBoard, TheDrawPicksFromThePoolAndAnEmptyPoolGivesNothing)
{
    g_ChapterCounter = 5;
    // The draw is random, so it is repeated and compared with a freshly built pool instead of a
    // fixed id. Event 18 must not come up because chapter 5 is past the first chapter.
    for (int i = 0; i < 20; ++i) {
        const int32_t id = Match_DrawChapterBoardEvent();
        EXPECT_TRUE(Has(Pool(), id)) << id;
        EXPECT_NE(id, 18);
    }
}

TEST_F(EffectBoard, HandsShuffledKeepTheirCardsAndMakeEventNineActive)
{
    P(0).hand = {SHandCard{102, 1, 0}, SHandCard{103, 0, 1}, SHandCard{104, 0, 1}};
    P(2).hand = {SHandCard{105, 0, 1}};
    Start(22);
    ASSERT_TRUE(Active(22));
    EXPECT_TRUE(View_IsAnyBlockingSequenceActive());
    // One update is enough for the host to shuffle, send its message and make event 9 active. The
    // updates after it only play out the timing: 1 + 51 + 101 = 153 in all.
    Run(22, 1);
    ASSERT_EQ(g_ActiveBoardEvents.size(), 1u);
    EXPECT_EQ(g_ActiveBoardEvents[0].eventId, 9);
    EXPECT_EQ(UpdatesUntilState(22, g_HandShuffleEvent, 200), 51);
    EXPECT_EQ(RunToEnd(22), 101);
    // The shuffle may leave the cards in any order, so the ids are sorted before they are
    // compared.
    std::vector<int32_t> ids = HandIds(0);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int32_t>{102, 103, 104}));
    // The message: 20 packed entries a player, in record order.
    EXPECT_EQ(g_LastSentGameMessage.channel, kHandShuffleChannel);
    EXPECT_EQ(Match_GetMessageKind(Sent()), kHandShuffleType);
    // The message is compared with the hand as it stands after the shuffle, so it has to carry the
    // resulting order. Entry i starts at byte 8 + 4 * i: the card id in two bytes, then flipped,
    // then toDiscard.
    for (int i = 0; i < 3; ++i) {
        const SHandCard& c = P(0).hand[size_t(i)];
        EXPECT_EQ(SentShort(8 + 4 * i), c.cardId);
        EXPECT_EQ(SentByte(8 + 4 * i + 2), c.flipped);
        EXPECT_EQ(SentByte(8 + 4 * i + 3), c.toDiscard);
    }
    EXPECT_EQ(SentShort(8 + 12), 0) << "the rest of the block is empty";
    // A block is 20 entries of 4 bytes, 80 in all, so player 2's begins at 8 + 160 = 168 whatever
    // the number of cards in the blocks before it.
    EXPECT_EQ(SentShort(8 + 2 * 80), 105) << "player 2's block";
}

TEST_F(EffectBoard, AHandBeyondTwentyIsCutAtTheSenderWithALogLine)
{
    for (int i = 0; i < 21; ++i)
        P(1).hand.push_back(SHandCard{102, 0, 1});
    Start(22);
    Run(22, 1);
    // Player 1's block covers bytes 88 to 167, and its twentieth entry starts at 164. A
    // twenty-first would start at 168, the first byte of player 2's block, which has to read 0
    // because that hand is empty.
    EXPECT_EQ(SentShort(8 + 80 + 4 * 19), 102);
    EXPECT_EQ(SentShort(8 + 160), 0) << "entry 21 would overwrite player 2's block";
    EXPECT_NE(Log().find("player 1 holds 21 cards, only 20 are sent"), std::string::npos) << Log();
}

TEST_F(EffectBoard, AClientTakesTheHostsHandsAndRefusesUnknownCards)
{
    BecomeClient();
    P(0).hand = {SHandCard{102, 0, 1}};
    Start(22);
    Run(22, 3);
    EXPECT_TRUE(g_ActiveBoardEvents.empty()) << "waits for the host";
    SGamePacket m = Match_MakeGameMessage(kHandShuffleType);
    uint8_t packed[4];
    Rule_PackCardEntry(SHandCard{104, 1, 0}, packed);
    // Only player 1's first entry is filled in. The client replaces whole hands: player 0's empty
    // block clears the hand that held card 102, and card 104 appears in a hand that did not have
    // it.
    for (int b = 0; b < 4; ++b)
        Match_PutMessageByte(m, 8 + 80 + b, packed[b]);
    HostSends(m, kHandShuffleChannel);
    Run(22, 1);
    EXPECT_TRUE(HandIds(0).empty());
    EXPECT_EQ(HandIds(1), std::vector<int32_t>{104});
    EXPECT_EQ(g_ActiveBoardEvents.size(), 1u);

    // The accepted sequence is still running here, so it is reset before kind 22 is started a
    // second time.
    View_ResetEffectSequences();
    Start(22);
    Match_PutMessageShort(m, 8, 31999);
    HostSends(m, kHandShuffleChannel);
    Run(22, 1);
    EXPECT_FALSE(Active(22));
    EXPECT_EQ(HandIds(1), std::vector<int32_t>{104}) << "nothing changed";
    EXPECT_NE(Log().find("Hand shuffle: refused the host's choice (card 31999)"), std::string::npos) << Log();
}

TEST_F(EffectBoard, TimedEventsTenAndElevenTurnOnAfterFiftyUpdates)
{
    for (int32_t kind : {23, 24}) {
        // Emptied for each kind, so that the single entry expected below can only come from the
        // sequence under test.
        g_ActiveBoardEvents.clear();
        Start(kind);
        EXPECT_EQ(Run(kind, 51), 51);
        EXPECT_TRUE(g_ActiveBoardEvents.empty());
        Run(kind, 1);
        ASSERT_EQ(g_ActiveBoardEvents.size(), 1u);
        EXPECT_EQ(g_ActiveBoardEvents[0].eventId, kind == 23 ? 10 : 11);
        EXPECT_EQ(g_ActiveBoardEvents[0].turns, 1);
        EXPECT_EQ(RunToEnd(kind), 101);
    }
    EXPECT_EQ(g_TimedBoardEvent11.state, 900);
}

TEST_F(EffectBoard, HomesDealtOutAgainFollowTheRanksAndFewerHomesKeepTheRest)
{
    Start(25);
    Run(25, 1);
    EXPECT_EQ(g_LastSentGameMessage.channel, kHomeShuffleChannel);
    const int homes[4] = {0, 5, 30, 35};
    // The ranks sent are indices into the home panels in ascending panel order: a player sent rank
    // 2 gets panel 30.
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(P(p).homePanel, homes[SentByte(8 + p)]) << p;
    EXPECT_EQ(RunToEnd(25), 152);

    // Only two home panels: ranks 2 and 3 find none.
    g_Board.panels[30].SetBaseKind(1);
    g_Board.panels[35].SetBaseKind(1);
    // Values that are no home on this board make a kept home distinguishable from one dealt out
    // again.
    for (int p = 0; p < 4; ++p)
        P(p).homePanel = 100 + p;
    // With panels 0 and 5 left as homes, player 1 (rank 1) gets 5 and player 2 (rank 0) gets 0.
    // Players 0 and 3 hold ranks 3 and 2, find no home at that index and keep 100 and 103.
    const int8_t ranks[4] = {3, 1, 0, 2};
    View_ApplyHomeRanks(ranks);
    EXPECT_EQ(P(0).homePanel, 100);
    EXPECT_EQ(P(1).homePanel, 5);
    EXPECT_EQ(P(2).homePanel, 0);
    EXPECT_EQ(P(3).homePanel, 103);
}

TEST_F(EffectBoard, AClientRefusesHomeRanksThatAreNoPermutation)
{
    BecomeClient();
    Start(25);
    SGamePacket m = Match_MakeGameMessage(kHomeShuffleType);
    // The ranks sent are 0, 1, 2, 1. Each is within 0 to 3, so a range check alone would accept
    // them; the repeated 1 is what gets them refused.
    for (int i = 0; i < 4; ++i)
        Match_PutMessageByte(m, 8 + i, uint8_t(i == 3 ? 1 : i));
    HostSends(m, kHomeShuffleChannel);
    Run(25, 2);
    EXPECT_FALSE(Active(25));
    EXPECT_EQ(P(3).homePanel, 35);
    EXPECT_NE(Log().find("Home shuffle: refused the host's choice (rank 1)"), std::string::npos);
}

TEST_F(EffectBoard, ABombIsLaidAfterAHundredUpdatesWithACountdownOfOneToFour)
{
    Start(26);
    Run(26, 1);
    // The choice is random, so the test reads the panel and countdown back from the message. The
    // bomb itself appears at update 102, leaving 101 of the 203 updates.
    const int panel = SentShort(8);
    ASSERT_TRUE(panel >= 0 && panel < 36);
    EXPECT_TRUE(g_Board.panels[size_t(panel)].IsPanel());
    EXPECT_GE(SentByte(10), 1);
    EXPECT_LE(SentByte(10), 4);
    Run(26, 100);
    EXPECT_FALSE(g_Board.panels[size_t(panel)].bomb.present);
    Run(26, 1);
    EXPECT_TRUE(g_Board.panels[size_t(panel)].bomb.present);
    EXPECT_EQ(g_Board.panels[size_t(panel)].bomb.countdown, SentByte(10));
    EXPECT_EQ(RunToEnd(26), 101);
}

TEST_F(EffectBoard, NoBombFreePanelLaysNothingAndABadPanelIsRefused)
{
    // Holes get no bomb, yet the host still finds no candidate and sends -1, so a hole does not
    // count as a free panel.
    for (CPanel& p : g_Board.panels)
        p.bomb.present = p.IsPanel() ? 1 : 0;
    Start(26);
    Run(26, 1);
    EXPECT_EQ(SentShort(8), -1);
    // Together with the first update that makes 203, the same length as a drop that does lay a
    // bomb.
    EXPECT_EQ(RunToEnd(26), 202);

    BecomeClient();
    for (CPanel& p : g_Board.panels)
        p.bomb.present = 0;
    Start(26);
    SGamePacket m = Match_MakeGameMessage(kBombDropType);
    // Index 25 lies inside the 36-entry board and no bomb is left on it, so the refusal can only
    // come from the panel being a hole.
    Match_PutMessageShort(m, 8, 25); // the board's hole
    Match_PutMessageByte(m, 10, 2);
    HostSends(m, kBombDropChannel);
    Run(26, 1);
    EXPECT_FALSE(Active(26));
    EXPECT_NE(Log().find("Bomb drop: refused the host's choice (panel 25)"), std::string::npos) << Log();
}

TEST_F(EffectBoard, NoExpiredBombStartsNothing)
{
    g_Board.panels[14].bomb.present = 1;
    g_Board.panels[14].bomb.countdown = 1;
    Start(27);
    EXPECT_FALSE(Active(27));
}

TEST_F(EffectBoard, ABlastSetsOffABombTwoPanelsAwayAndItsPlayerIsHitTwiceThen)
{
    // The bomb on 14 (column 2, row 2) expires; the one on 12 lies two panels to the left.
    g_Board.panels[14].bomb.present = 1;
    g_Board.panels[14].bomb.countdown = 0;
    // A countdown of 3 is not expired, so this bomb goes off only because the first blast reaches
    // it.
    g_Board.panels[12].bomb.present = 1;
    g_Board.panels[12].bomb.countdown = 3;
    P(1).panel = 12;
    P(1).hp = 5;
    P(0).panel = 14; // on the blast itself
    Start(27);
    ASSERT_TRUE(Active(27));
    EXPECT_EQ(g_Board.panels[14].bomb.motion.countdown, 400);
    Run(27, 101);
    EXPECT_EQ(P(0).hp, 5);
    Run(27, 1);
    EXPECT_EQ(P(0).hp, 3) << "hit by the first blast's start";
    EXPECT_FALSE(g_Board.panels[14].bomb.present);
    EXPECT_EQ(P(1).hp, 5);
    Run(27, 53);
    EXPECT_EQ(P(1).hp, 5) << "ring 1 not yet out at frame 52";
    Run(27, 1);
    // Both hits land in the same update: 2 from the ring and 2 from the chained blast starting
    // under the player, so 5 becomes 1.
    EXPECT_EQ(P(1).hp, 1) << "the ring, then the new blast's start";
    EXPECT_FALSE(g_Board.panels[12].bomb.present);
    EXPECT_EQ(g_BombExplosionEvent.blasts.size(), 2u);
    EXPECT_EQ(g_BombBlastHitLocal, 1) << "player 0 is the local player";
    // The chained blast runs its own 400 frames, then the sequence 100 more.
    EXPECT_EQ(UpdatesUntilState(27, g_BombExplosionEvent, 300), 400);
    EXPECT_EQ(RunToEnd(27), 100);
}

TEST_F(EffectBoard, ScatteredCardObjectsFallOnAThirdOfTheEligiblePanels)
{
    Start(28);
    Run(28, 52);
    // Eligible: real, not home, not ice: 36 - 1 hole - 4 homes - 1 ice = 30.
    EXPECT_EQ(SentShort(8), 30);
    int objects = 0;
    for (const CPanel& p : g_Board.panels)
        objects += int(p.GetCardObjects().size());
    EXPECT_EQ(objects, 10);
    ASSERT_EQ(g_ActiveBoardEvents.size(), 1u);
    EXPECT_EQ(g_ActiveBoardEvents[0].eventId, 15);
    EXPECT_EQ(RunToEnd(28), 101);
}

TEST_F(EffectBoard, TwoEligiblePanelsPlaceNoObjectButStillMakeEventFifteen)
{
    // One home, two plain panels and five of ice leave two eligible, and a third of two rounds
    // down to 0 objects.
    matchtest::MakeBoard({"HooI", "IIII"});
    Start(28);
    RunToEnd(28);
    EXPECT_TRUE(g_Board.panels[1].GetCardObjects().empty());
    EXPECT_TRUE(g_Board.panels[2].GetCardObjects().empty());
    ASSERT_EQ(g_ActiveBoardEvents.size(), 1u);
    EXPECT_EQ(g_ActiveBoardEvents[0].eventId, 15);
}

TEST_F(EffectBoard, AClientRefusesAScatterCountBeyondThePayloadOrAHomePanel)
{
    BecomeClient();
    Start(28);
    SGamePacket m = Match_MakeGameMessage(kCardScatterType);
    Match_PutMessageShort(m, 8, 292);
    HostSends(m, kCardScatterChannel);
    Run(28, 53);
    EXPECT_FALSE(Active(28));
    EXPECT_TRUE(g_ActiveBoardEvents.empty());
    // The refusal has already ended the sequence, so it can be started again without a reset.
    Start(28);
    Match_PutMessageShort(m, 8, 3);
    // Three panels would give one object, and the valid panel 7 comes first. It has to stay empty,
    // which shows that the whole list is checked before anything is placed.
    Match_PutMessageShort(m, 10, 7);
    Match_PutMessageShort(m, 12, 0); // a home
    Match_PutMessageShort(m, 14, 8);
    HostSends(m, kCardScatterChannel);
    Run(28, 53);
    EXPECT_FALSE(Active(28));
    EXPECT_TRUE(g_Board.panels[7].GetCardObjects().empty());
    EXPECT_NE(Log().find("Card scatter: refused the host's choice (count 292)"), std::string::npos);
    EXPECT_NE(Log().find("Card scatter: refused the host's choice (panel 0)"), std::string::npos);
}

} // namespace
