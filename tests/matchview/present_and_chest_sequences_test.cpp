// Present boxes (turn action 37) and treasure chests (29, 30, 31) on the 6 x 6 board: the flight's
// timeline with the camera sweep, what each chest pays, who sees the chest's card, the host's
// placement message and a client refusing bad ones.
#include "board/field_info.h"
#include "database/card_def.h"
#include "match/chapter_start.h"
#include "match/match_scene.h"
#include "match/sequences/board_event_queries.h"
#include "match/state/player_resources.h"
#include "matchview/board_camera_sweep.h"
#include "matchview/effect_sequence_helpers.h"
#include "matchview/player_strike_sequences.h"
#include "matchview/present_and_chest_sequences.h"
#include "shell/seasonal_events.h"
#include "match/state/match_state.h"
#include "tests/matchview/effect_board_fixture.h"
#include "tests/matchview/kit_cards.h"

namespace {

using fxtest::EffectBoard;

// Adds the player event queue to the effect board. The queue is global and the sequences under
// test push to it, so it is emptied on both sides of each test; otherwise an event left by one
// test would be taken for the next one's.
class PresentsAndChests : public EffectBoard {
protected:
    void SetUp() override
    {
        EffectBoard::SetUp();
        g_PlayerEventQueue.clear();
    }
    void TearDown() override
    {
        g_PlayerEventQueue.clear();
        EffectBoard::TearDown();
    }
    // Starts the queued camera sweep as the dispatcher would at its next dispatch.
    void DispatchQueuedSweep()
    {
        ASSERT_FALSE(g_PlayerEventQueue.empty());
        // Copied before pop_back, which destroys the element in the queue. The event taken is the
        // last one pushed.
        const SPlayerEvent e = g_PlayerEventQueue.back();
        g_PlayerEventQueue.pop_back();
        // Kind 52 is the camera sweep. A failed assertion here leaves only this helper, and the
        // calling test goes on.
        ASSERT_EQ(e.kind, 52);
        ASSERT_TRUE(View_StartEffectSequence(e));
    }
    // Match updates of the scene's chain until the presents are done (or the limit).
    int ChainUntilPresentsDone(int limit = 3000)
    {
        // Returns the number of updates run, the one that ended the presents included. A result
        // equal to the limit means they never finished, and 0 means none were active.
        int n = 0;
        while (n < limit && g_PresentSequence.active) {
            Match_RunSubStateChain();
            ++n;
        }
        return n;
    }
    // A chest reuses the panel's placement record: owner holds the chest's kind, not a player, and
    // value holds its content, the card id for a card chest.
    void PutChest(int panel, int32_t kind, int32_t content)
    {
        SPanelPlacement& chest = g_Board.panels[size_t(panel)].placement;
        chest.present = 1;
        chest.owner = kind;
        chest.value = content;
    }
};

TEST_F(PresentsAndChests, PresentsFly401UpdatesInsideTheSweepAndCountForEveryone)
{
    View_StartGiftSequence(1);
    DispatchQueuedSweep();
    // The presents need 401 updates, one more than the sweep's duration, and it is their end that
    // must leave the sweep inactive.
    EXPECT_EQ(g_BoardCameraSweep.duration, 400);
    EXPECT_EQ(ChainUntilPresentsDone(), 401);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(P(i).presentsReceived, 1) << "player " << i << ", the giver included";
    EXPECT_EQ(P(1).gavePresent, 1);
    EXPECT_EQ(P(0).gavePresent, 0);
    EXPECT_FALSE(g_BoardCameraSweep.active) << "the presents end the sweep";
}

TEST_F(PresentsAndChests, ThePresentArcPeaksAt75AboveItsLineHalfWay)
{
    View_StartGiftSequence(0);
    // The rise is measured from the starting height, which works because the straight line under
    // the arc is level here.
    const float z0 = g_PresentSequence.origin.z;
    // progress after n updates is 0.01 n (n + 1) / 2: 100.11 at n = 141, just past half way.
    Run(kGiftSequenceKind, 141);
    EXPECT_NEAR(g_PresentSequence.progress[2], 100.11f, 0.01f);
    // The arc is flat around its top, so being 0.11 past half way still leaves the height within
    // the tolerance of 75.
    EXPECT_NEAR(g_PresentSequence.current[2].z - z0, 75.0f, 0.01f);
    EXPECT_EQ(g_PresentSequence.state, 100);
    // These make 200 updates in all. Progress is 199.00 after 199 updates and 201.00 after 200, so
    // it passes 200 in the last one.
    Run(kGiftSequenceKind, 59);
    EXPECT_EQ(g_PresentSequence.state, 900) << "landed in the 200th update";
}

// A shock ring (55) running with the sweep ends it by clearing the sweep's flag; the presents
// then finish in a slot of their own instead of hanging in the air.
TEST_F(PresentsAndChests, APresentWithAShockRingStillLandsAndCounts)
{
    View_StartGiftSequence(2);
    DispatchQueuedSweep();
    Start(55, 0);
    const int updates = ChainUntilPresentsDone();
    EXPECT_LT(updates, 3000) << "the presents never finished";
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(P(i).presentsReceived, 1) << i;
}

TEST_F(PresentsAndChests, ALocalHumanGivingAPresentCountsForThePresentEvent)
{
    // The event object outlives the test, so it is reset both before use and at the end. Its words
    // hold, in order, the presents still held, the deliveries and the pity.
    CQZAEvent* event = Season_GetEventById(5);
    ASSERT_NE(event, nullptr);
    event->Reset(false, -1);
    event->SetProgress(18);
    event->words[0] = 1; // one present held
    // Set before the sequence starts, since the event counts the gifts of a local human.
    P(0).controllerKind = kControllerLocalHuman;
    View_StartGiftSequence(0);
    RunToEnd(kGiftSequenceKind);
    EXPECT_EQ(event->GetProgress(), 19);
    EXPECT_EQ(event->GetCounter(), 0);
    // Gives again with none held: the held count has to stay at 0 while the delivery is still
    // counted.
    View_StartGiftSequence(0);
    RunToEnd(kGiftSequenceKind);
    EXPECT_EQ(event->GetCounter(), 0) << "never below 0";
    EXPECT_EQ(event->words[1], 2) << "both deliveries counted";
    EXPECT_EQ(event->words[2], 2) << "and the pity with them";
    event->Reset(false, -1);
}

// Opens one chest per row under the same player and compares duration, stars, hand and results
// bonus. The rows share one board, so everything a chest can change is set back first.
TEST_F(PresentsAndChests, WhatEachChestPays)
{
    const int32_t hyper = kitcards::FirstHyperCard();
    ASSERT_NE(hyper, 0);
    struct SCase {
        int32_t kind, content;
        int updates, stars, handGrowth, bonus;
    };
    // Updates: the first, then 300 until frames > 200 (card chests: 200 until frames > 100 first).
    const SCase cases[] = {
        {ChestStars, 0, 202, 12, 0, 0},
        {ChestCard, hyper, 303, 0, 1, 0},
        {ChestResultsBonus, 0, 202, 0, 0, 1},
        {ChestCard, 0, 202, 12, 0, 0}, // a card chest without a card pays as a star chest
    };
    for (const SCase& c : cases) {
        // Puts kind and content into one number so that a failure names its row.
        SCOPED_TRACE(c.kind * 1000 + c.content);
        // A star chest pays the chapter number, which is where the 12 in the table comes from.
        g_ChapterCounter = 12;
        P(0).stars = 0;
        P(0).hand.clear();
        for (int i = 0; i < 4; ++i)
            P(i).resultsBonus = 0;
        PutChest(P(0).panel, c.kind, c.content);
        SPlayerEvent e = Event(30, 0);
        e.param[0] = P(0).panel;
        ASSERT_TRUE(View_StartEffectSequence(e));
        EXPECT_TRUE(View_IsAnyBlockingSequenceActive());
        int updates = 0;
        bool cardShown = false;
        // The call that returns false is not counted, and 5000 keeps a sequence that never ends
        // from hanging the test. The totals are 1 + 201 = 202, and 1 + 101 + 201 = 303 for a card.
        while (updates < 5000 && View_RunEffectSequence(30)) {
            ++updates;
            // Latches: the shown card is below 0 while there is none, and a card seen in a single
            // update is enough.
            cardShown = cardShown || View_GetChestOpeningShownCard() >= 0;
        }
        EXPECT_EQ(updates, c.updates);
        EXPECT_EQ(cardShown, c.handGrowth == 1) << "only a card that went into the hand is shown";
        EXPECT_EQ(P(0).stars, c.stars) << "as many stars as the chapter";
        EXPECT_EQ(int(P(0).hand.size()), c.handGrowth);
        if (c.handGrowth) {
            EXPECT_EQ(P(0).hand.back().cardId, hyper);
        }
        // The bonus goes to all four players, not just to the one who opened the chest.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(P(i).resultsBonus, c.bonus) << i;
        EXPECT_FALSE(g_Board.panels[size_t(P(0).panel)].placement.present) << "the chest is gone";
    }
}

TEST_F(PresentsAndChests, AViewerWhoMayNotSeeTheCardSeesOnlyItsBack)
{
    const int32_t hyper = kitcards::FirstHyperCard();
    PutChest(P(1).panel, ChestCard, hyper);
    View_StartChestOpening(1, P(1).panel);
    Run(30, 1);
    ASSERT_EQ(g_ChestOpening.state, 200);
    struct SView {
        int32_t viewer;
        bool seesFace;
    };
    // Player 1 opened the chest and may see the card's face; for player 0 the same moment yields
    // 2, the back. Frames is written directly to put the turning card at a chosen angle.
    for (const SView v : {SView{1, true}, SView{0, false}}) {
        g_LocalPlayer = v.viewer;
        g_ChestOpening.frames = 20; // facing the screen
        EXPECT_EQ(View_GetChestOpeningShownCard(), v.seesFace ? hyper : 2) << v.viewer;
        g_ChestOpening.frames = 10; // turned away: the back for everyone
        EXPECT_EQ(View_GetChestOpeningShownCard(), 2) << v.viewer;
    }
    // Frames stands at 10 from the loop above, and this state lasts until it passes 100, so 101
    // updates are more than enough to reach the next one.
    Run(30, 101);
    ASSERT_EQ(g_ChestOpening.state, 300);
    g_LocalPlayer = 0;
    EXPECT_EQ(View_GetChestOpeningShownCard(), 2);
    g_LocalPlayer = 1;
    EXPECT_EQ(View_GetChestOpeningShownCard(), hyper);
}

TEST_F(PresentsAndChests, TheHostPlacesAChestOnAFreePanelAndSaysWhere)
{
    // Chests never go on homes, ice, warp-move panels or on another chest.
    PutChest(1, ChestStars, 0);
    View_StartChestPlacement(-1);
    Run(29, 1);
    EXPECT_EQ(g_LastSentGameMessage.channel, kChestPlacementChannel);
    EXPECT_EQ(Match_GetMessageKind(Sent()), kChestPlacementType);
    // Layout of the placement message: the panel as a short at 8, the kind as a byte at 10, a zero
    // byte at 11 and the content as a word at 12. AClientRefusesABadPlacement builds its messages
    // the same way.
    const int panel = SentShort(8);
    const int32_t kind = SentByte(10);
    EXPECT_EQ(SentByte(11), 0);
    ASSERT_TRUE(fx::IsRealPanel(panel));
    // A reference to the live panel, so the later checks see the chest appear on it.
    const CPanel& p = g_Board.panels[size_t(panel)];
    EXPECT_NE(p.GetBaseKind(), PanelHome);
    EXPECT_NE(p.GetBaseKind(), PanelIce);
    EXPECT_NE(p.GetBaseKind(), PanelWarpMove);
    EXPECT_NE(panel, 1);
    // The kind is drawn at random, so either is accepted; a results bonus chest does not come from
    // this call.
    EXPECT_TRUE(kind == ChestStars || kind == ChestCard);
    if (kind == ChestCard) {
        EXPECT_NE(Match_GetMessageWord(Sent(), 12), 0) << "never a card chest without a card";
    }
    EXPECT_FALSE(p.placement.present) << "not before 100 updates";
    EXPECT_EQ(UpdatesUntilState(29, g_ChestPlacement, 200), 101) << "frames past 100";
    EXPECT_TRUE(p.placement.present);
    EXPECT_EQ(p.placement.owner, kind);
    // The chest put on panel 1 at the start and the new one.
    EXPECT_EQ(View_CountTreasureChests(), 2);
    EXPECT_EQ(RunToEnd(29), 151);
}

TEST_F(PresentsAndChests, WithNoHyperCardToDrawTheHostPlacesStarChests)
{
    // The card table is global and is put back at the end. The loop in between uses EXPECT rather
    // than ASSERT, so a failing seed cannot skip that.
    const CardTable saved = g_CardDefs;
    for (auto it = g_CardDefs.begin(); it != g_CardDefs.end();)
        it = it->second.cardClass == CARD_CLASS_HYPER ? g_CardDefs.erase(it) : std::next(it);
    // One draw in five would make a card chest: over these seeds some do, and none may go out
    // as a card chest without a card.
    for (unsigned seed = 1; seed <= 30; ++seed) {
        // Without this the chests of earlier seeds would pile up and use up the free panels.
        for (CPanel& p : g_Board.panels)
            p.placement.present = 0;
        std::srand(seed);
        View_StartChestPlacement(-1);
        Run(29, 1);
        EXPECT_EQ(SentByte(10), ChestStars) << seed;
        EXPECT_EQ(Match_GetMessageWord(Sent(), 12), 0) << seed;
        RunToEnd(29);
    }
    g_CardDefs = saved;
}

TEST_F(PresentsAndChests, KindThirtyOneIsAResultsBonusChestAndNoPanelMeansNoChest)
{
    View_StartEffectSequence(Event(31));
    RunToEnd(31);
    EXPECT_EQ(View_CountTreasureChests(), 1);
    for (const CPanel& p : g_Board.panels) {
        if (p.placement.present) {
            EXPECT_EQ(p.placement.owner, ChestResultsBonus);
        }
    }

    // Marks each real panel as taken. That makes 35 chests, the 36 panels less the hole, and the
    // message then carries panel -1.
    for (CPanel& p : g_Board.panels)
        p.placement.present = p.IsPanel() ? 1 : 0;
    View_StartChestPlacement(-1);
    Run(29, 1);
    EXPECT_EQ(SentShort(8), -1);
    RunToEnd(29);
    EXPECT_EQ(View_CountTreasureChests(), 35) << "nothing placed, nothing announced";
}

TEST_F(PresentsAndChests, TheBoardEventStopsQueueingChestsAtTheLimit)
{
    // 64 panels: the limit is max(1, (64 - 100) / 50 + 2) = 2 (the division towards zero).
    matchtest::MakeBoard(std::vector<std::string>(8, "oooooooo"));
    // Setting 16 selects the board event that queues chest placements, events of kind 29.
    g_MatchState.boardEventSettingA = 16;
    // One chest is below the limit and must get another queued; two are at the limit and must not.
    for (int chests : {1, 2}) {
        for (CPanel& p : g_Board.panels)
            p.placement.present = 0;
        for (int k = 0; k < chests; ++k)
            PutChest(3 + k, ChestStars, 0);
        g_PlayerEventQueue.clear();
        Match_QueueChapterBoardEvents(7);
        int queued = 0;
        for (const SPlayerEvent& e : g_PlayerEventQueue)
            queued += e.kind == 29;
        EXPECT_EQ(queued, chests == 2 ? 0 : 1) << chests << " chest(s)";
    }
    // The setting is global, so it is switched off again.
    g_MatchState.boardEventSettingA = 0;
}

TEST_F(PresentsAndChests, AClientRefusesABadPlacement)
{
    // Each row breaks one rule: a panel past the last index 35, the hole, an unknown kind, a card
    // chest with no card, a card that does not exist, and a star chest that names a card. The text
    // is what the log must give as the reason.
    struct SCase {
        int16_t panel;
        uint8_t kind;
        int32_t content;
        const char* refused;
    };
    const int32_t hyper = kitcards::FirstHyperCard();
    const SCase cases[] = {
        {36, ChestStars, 0, "(panel 36)"},
        {25, ChestStars, 0, "(panel 25)"}, // the hole
        {3, 3, 0, "(kind 3)"},
        {3, ChestCard, 0, "(content 0)"},
        {3, ChestCard, 999999, "(content 999999)"},
        {3, ChestStars, hyper, "(content"},
    };
    BecomeClient();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.refused);
        // Empties the log, so that a refusal from an earlier row cannot satisfy this one.
        std::ofstream(g_LogFilePath, std::ios::trunc).close();
        View_StartChestPlacement(-1);
        SGamePacket m = Match_MakeGameMessage(kChestPlacementType);
        Match_PutMessageShort(m, 8, c.panel);
        Match_PutMessageByte(m, 10, c.kind);
        Match_PutMessageWord(m, 12, c.content);
        HostSends(m, kChestPlacementChannel);
        Run(29, 2);
        // A refused choice ends the sequence at once and leaves the board without a chest.
        EXPECT_FALSE(Active(29));
        EXPECT_NE(Log().find(std::string("Chest placement: refused the host's choice ") + c.refused), std::string::npos)
            << Log();
        EXPECT_EQ(View_CountTreasureChests(), 0);
    }
    // A good one is placed as sent.
    View_StartChestPlacement(-1);
    // Panel 3 and the card kind each appeared in refused rows, so it was the combination that was
    // refused there.
    SGamePacket m = Match_MakeGameMessage(kChestPlacementType);
    Match_PutMessageShort(m, 8, 3);
    Match_PutMessageByte(m, 10, ChestCard);
    Match_PutMessageWord(m, 12, hyper);
    HostSends(m, kChestPlacementChannel);
    RunToEnd(29);
    EXPECT_TRUE(g_Board.panels[3].placement.present);
    EXPECT_EQ(g_Board.panels[3].placement.value, hyper);
}

} // namespace
