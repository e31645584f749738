// The player event queue and the sequences it opens: last queued plays first, stale events are
// skipped in the same update; star amounts by level; the card draw's limit; the norma check at
// home; the board events of the match (heal, MIRACLE, BATTLEFIELD, CHARITY, AIRRAID, MINELAYER,
// RANDOMWARP).
#include <gtest/gtest.h>

#include "match/board_event_sequences.h"
#include "match/event_dispatch.h"
#include "match/norma_check.h"
#include "match/panel_event_sequences.h"
#include "match/presentation/match_pickup_view.h"
#include "match/state/battle_state.h"
#include "match/state/player_queries.h"
#include "rules/dice_roll.h"
#include "rules/field_effects.h"
#include "rules/status_effects.h"
#include "tests/match/match_test_support.h"

namespace {

using matchtest::Effect;

SPlayerEvent Event(int player, int32_t kind, int32_t p0 = 0, int32_t p1 = 0, int32_t p2 = 0)
{
    SPlayerEvent e;
    e.player = player;
    e.kind = kind;
    e.param[0] = p0;
    e.param[1] = p1;
    e.param[2] = p2;
    return e;
}

class EventSequences : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        g_GoalLevel = 5;
        g_PlayerEventQueue.clear();
        Match_ResetPanelEventSequences();
        Match_ResetBoardEventSequences();
        for (int i = 0; i < 4; ++i) {
            P(i).panel = i;
            P(i).homePanel = i;
        }
        for (int i = 0; i < 5; ++i)
            g_NormaChoices[i] = {1 + i, i == 0 ? 11 : 5 + i};
    }
    // Runs sequences until none is active (at most n updates).
    // The sequences and the dice overlay they open (records that roll are computers here).
    int RunSequences(int n = 5000)
    {
        int updates = 0;
        for (; updates < n; ++updates) {
            if (g_DiceRoll.active) {
                if (CInGamePlayer* p = Match_GetPlayer(g_DiceRoll.player); p && p->controllerKind != kControllerLocalHuman)
                    p->controllerKind = kControllerLocalCpu;
                Rule_UpdateDiceRoll();
            } else if (!Match_RunPanelEventSequence() && !Match_RunBoardEventSequence()) {
                break;
            }
        }
        return updates;
    }
};

TEST_F(EventSequences, TheLastQueuedStartsFirstAndStaleEventsAreSkippedAtOnce)
{
    g_PlayerEventQueue.push_back(Event(0, 10, 0)); // norma check, queued first
    g_PlayerEventQueue.push_back(Event(1, 11, 1, 0, 1));  // draw, on player 1's panel
    g_PlayerEventQueue.push_back(Event(2, 11, 7, 0, 1));  // player 2 has moved away: stale
    g_PlayerEventQueue.push_back(Event(3, 45));           // no such kind
    EXPECT_TRUE(Match_TakeQueuedPlayerEvents());
    EXPECT_TRUE(g_CardDrawSequence.active);
    EXPECT_EQ(g_CardDrawSequence.player, 1);
    ASSERT_EQ(g_PlayerEventQueue.size(), 1u);
    EXPECT_EQ(g_PlayerEventQueue.back().kind, 10) << "the older event waits";

    P(0).hp = 0;
    EXPECT_FALSE(Match_TakeQueuedPlayerEvents()) << "a knocked-out player's event is dropped";
    EXPECT_TRUE(g_PlayerEventQueue.empty());
}

TEST_F(EventSequences, BattlesWithAKnockedOutSideAndHealsAtTheGoalLevel)
{
    P(2).hp = 0;
    EXPECT_FALSE(Match_StartQueuedPlayerEvent(Event(1, 2, 2)));
    P(1).level = 5;
    EXPECT_TRUE(Match_StartQueuedPlayerEvent(Event(-1, 14, 1, 1, 2))) << "consumed";
    EXPECT_FALSE(Match_GetBoardEventSequence(14).active) << "without healing";
    P(1).level = 0;
    EXPECT_FALSE(Match_StartQueuedPlayerEvent(Event(-1, 14, 1, 3, 2))) << "not on the queued panel";
    EXPECT_TRUE(Match_StartQueuedPlayerEvent(Event(-1, 14, 1, 1, 2)));
    EXPECT_TRUE(Match_GetBoardEventSequence(14).active);
}

TEST_F(EventSequences, StarGainAndLossByLevel)
{
    struct SCase {
        int32_t level, total;
        bool coop;
        int32_t gain, loss;
    };
    const SCase cases[] = {
        {0, 4, false, 4, 4}, {1, 4, false, 8, 8}, {2, 7, false, 21, 21},
        {4, 7, false, 21, 35}, {4, 7, true, 35, 35}, {3, 12, false, 36, 48},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(Match_GetStarGainAmount(c.level, c.total, c.coop), c.gain) << c.level << " x " << c.total;
        EXPECT_EQ(Match_GetStarLossAmount(c.level, c.total), c.loss) << c.level << " x " << c.total;
    }
}

TEST_F(EventSequences, AStarLossTakesOnlyWhatThereIsAndCountsIt)
{
    P(1).level = 4;
    P(1).stars = 3;
    g_MatchState.tallies.lostStarsTotal = 0;
    ASSERT_TRUE(Match_StartQueuedPlayerEvent(Event(1, 6, 1, 0, 2)));
    RunSequences();
    EXPECT_EQ(P(1).stars, 0);
    EXPECT_EQ(g_MatchState.tallies.lostStarsTotal, 3);
    const std::vector<SPresentationCall> stars = Match_ListPresentationCalls(EPresentationCall::Pickup);
    ASSERT_EQ(stars.size(), 3u) << "one falling star per star taken";
    for (const SPresentationCall& star : stars) {
        EXPECT_EQ(star.ints[0], kPickupFall);
        EXPECT_EQ(star.ints[1], 1) << "the loser's stars";
    }
}

TEST_F(EventSequences, AShieldSparesTheStarsForOneStack)
{
    P(1).stars = 30;
    P(1).statusEffects = {Effect(122, 99, 2)};
    ASSERT_TRUE(Match_StartQueuedPlayerEvent(Event(1, 6, 1, 0, 1)));
    EXPECT_EQ(g_StarLossSequence.state, 250);
    RunSequences();
    EXPECT_EQ(P(1).stars, 30);
    EXPECT_EQ(Rule_SumStatusStacks(1, 122), 1);
}

TEST_F(EventSequences, TheEncounterDrawsTheSameOpponentOnEveryMachineAndSkipsLinkedUnits)
{
    g_FieldNpcs.assign(4, SFieldNpc());
    for (size_t i = 0; i < g_FieldNpcs.size(); ++i) {
        g_FieldNpcs[i].unitId = 10003;
        g_FieldNpcs[i].hp = 3;
    }
    g_FieldNpcs[1].linkedPlayer = 1; // never the opponent of player 1
    g_ActiveFieldNpcs = {0, 1, 2};
    g_MatchSeed = 1234;
    g_ChapterCounter = 3;
    std::vector<int32_t> opponents;
    for (int run = 0; run < 2; ++run) {
        for (int32_t chapter = 1; chapter <= 8; ++chapter) {
            g_ChapterCounter = chapter;
            g_Battle = SBattleState();
            Match_OpenEncounterSequence(1, 1, false, 1);
            for (int i = 0; i < 101 && !g_Battle.active; ++i)
                Match_UpdateEncounterSequence();
            ASSERT_TRUE(g_Battle.active);
            EXPECT_EQ(g_Battle.attackerParticipant, 1);
            opponents.push_back(g_Battle.defenderParticipant);
            g_Battle = SBattleState();
            g_EncounterSequence = SEncounterSequence();
        }
    }
    EXPECT_EQ(std::vector<int32_t>(opponents.begin(), opponents.begin() + 8),
              std::vector<int32_t>(opponents.begin() + 8, opponents.end()));
    for (int32_t o : opponents) {
        EXPECT_NE(o, 101) << "the unit linked to player 1";
        EXPECT_TRUE(o == 100 || o == 102);
    }
}

TEST_F(EventSequences, AWarpToADrawnPanelWaitsForTheRemoteMachine)
{
    g_Board.panels[12].SetBaseKind(7);
    P(1).controllerKind = kControllerRemoteHuman;
    P(1).panel = 1;
    Match_OpenWarpSequence(1, 1, -1);
    for (int i = 0; i < 400; ++i)
        Match_UpdateWarpSequence();
    EXPECT_TRUE(g_WarpSequence.active) << "no message came";
    EXPECT_EQ(P(1).panel, 1);
    EXPECT_FALSE(Match_IsValidWarpDestination(5, 1)) << "a plain panel";
    EXPECT_FALSE(Match_IsValidWarpDestination(99, 1));
    EXPECT_TRUE(Match_IsValidWarpDestination(12, 1));
    EXPECT_TRUE(Match_IsValidWarpDestination(1, 1)) << "the queued panel itself";
}

TEST_F(EventSequences, ACardDrawNeverFillsTheHandPastTen)
{
    g_DrawPile.assign(20, 150);
    P(1).hand.assign(9, SHandCard{151, 0, 1});
    Match_OpenCardDrawSequence(1, 1, 2, SHandCard());
    EXPECT_EQ(P(1).hand.size(), 10u);
    EXPECT_EQ(g_CardDrawSequence.shown, (std::vector<int32_t>{150}));
    RunSequences();
    g_CardDrawSequence = SCardDrawSequence();
    Match_OpenCardDrawSequence(1, 1, 2, SHandCard());
    EXPECT_FALSE(g_CardDrawSequence.active) << "nothing to show at 10 cards";
}

TEST_F(EventSequences, TheNormaCheckRaisesTheLevelOfAMetGoal)
{
    P(1).controllerKind = kControllerLocalCpu;
    P(1).normaType = 1; // 10 stars
    P(1).stars = 10;
    Match_OpenNormaCheckSequence(1, 1);
    RunSequences();
    EXPECT_EQ(P(1).level, 1);
    EXPECT_EQ(P(1).normaType, 2) << "the computer's next goal among the level's choices";

    P(2).controllerKind = kControllerLocalCpu;
    P(2).normaType = 1;
    P(2).stars = 9;
    Match_OpenNormaCheckSequence(2, 2);
    RunSequences();
    EXPECT_EQ(P(2).level, 0);
}

TEST_F(EventSequences, BlockingCardsAndModesStopTheCheck)
{
    struct SCase {
        const char* name;
        int32_t unit;
        int32_t mode;
        int32_t level;
        int32_t heldCard;
        int32_t levelAfter;
    };
    const SCase cases[] = {
        {"held 1043 blocks", 100, GameModeStandard, 0, 1043, 0},
        {"held 1051 blocks", 100, GameModeStandard, 0, 1051, 0},
        {"not for 20030", 20030, GameModeStandard, 0, 1043, 1},
        {"snow castle at level 4", 100, GameModeSnowCastle, 4, 0, 4},
        {"standard at level 4", 100, GameModeStandard, 4, 0, 5},
    };
    for (const SCase& c : cases) {
        g_GameMode = c.mode;
        P(1).unitId = c.unit;
        P(1).level = c.level;
        P(1).controllerKind = kControllerLocalCpu;
        P(1).normaType = 1;
        P(1).stars = 9999;
        P(1).hand.clear();
        if (c.heldCard)
            P(1).hand.push_back(SHandCard{c.heldCard, 0, 1});
        Match_OpenNormaCheckSequence(1, 1);
        RunSequences();
        EXPECT_EQ(P(1).level, c.levelAfter) << c.name;
    }
    g_GameMode = GameModeStandard;
}

TEST_F(EventSequences, Unit20013TakesTheWinGoalWithoutAChoice)
{
    P(1).unitId = 20013;
    P(1).controllerKind = kControllerLocalCpu;
    P(1).normaType = 11;
    P(1).wins = 1;
    Match_OpenNormaCheckSequence(1, 1);
    RunSequences();
    EXPECT_EQ(P(1).level, 1);
    EXPECT_EQ(P(1).normaType, g_NormaChoices[1][1]);
    EXPECT_EQ(P(1).normaTally, 2);
}

TEST_F(EventSequences, AReachedWinningLevelCancelsTheWaitingChocolateStores)
{
    P(1).controllerKind = kControllerLocalCpu;
    P(1).level = 4;
    P(1).normaType = 5;
    P(1).stars = 200;
    g_PlayerEventQueue.push_back(Event(2, 34, 2));
    g_PlayerEventQueue.push_back(Event(2, 11, 2));
    Match_OpenNormaCheckSequence(1, 1);
    RunSequences();
    EXPECT_EQ(P(1).level, 5);
    ASSERT_EQ(g_PlayerEventQueue.size(), 1u);
    EXPECT_EQ(g_PlayerEventQueue[0].kind, 11);
}

TEST_F(EventSequences, MiracleAndBattlefieldChangePanelKinds)
{
    const int32_t kinds[] = {3, 4, 5, 6, 9, 10, 21, 23, 27, 1};
    for (size_t i = 0; i < std::size(kinds); ++i)
        g_Board.panels[i].SetBaseKind(kinds[i]);
    Match_OpenMiracleEvent();
    RunSequences();
    std::vector<int32_t> after;
    for (size_t i = 0; i < std::size(kinds); ++i)
        after.push_back(g_Board.panels[i].GetCurrentKind());
    EXPECT_EQ(after, (std::vector<int32_t>{20, 8, 9, 10, 9, 10, 22, 24, 28, 1}));
    EXPECT_TRUE(Rule_IsBoardEventActive(6));

    for (CPanel& p : g_Board.panels)
        p.ClearKindChanges();
    Match_OpenBattlefieldEvent();
    RunSequences();
    after.clear();
    for (size_t i = 0; i < std::size(kinds); ++i)
        after.push_back(g_Board.panels[i].GetCurrentKind());
    EXPECT_EQ(after, (std::vector<int32_t>{3, 4, 3, 3, 20, 20, 21, 23, 27, 1}));
    EXPECT_EQ(g_Board.panels[2].kindChanges.back().turnsLeft, 3);
}

TEST_F(EventSequences, CharityAirRaidAndHealAct)
{
    g_DrawPile.assign(20, 150);
    P(2).hand.assign(10, SHandCard{151, 0, 1});
    Match_OpenCharityEvent();
    RunSequences();
    EXPECT_EQ(P(0).hand.size(), 1u);
    EXPECT_EQ(P(2).hand.size(), 10u) << "skipped at 10 cards";

    P(3).hp = 0;
    Match_OpenAirRaidEvent();
    RunSequences();
    EXPECT_EQ(P(0).hp, 4);
    EXPECT_EQ(P(3).hp, 0);

    P(0).maxHp = 5;
    Match_OpenHealSequence(-1, 1);
    RunSequences();
    EXPECT_EQ(P(0).hp, 5);
    EXPECT_EQ(P(1).hp, 5) << "already full";
    EXPECT_EQ(P(3).hp, 0) << "a knocked-out unit is not healed";
}

TEST_F(EventSequences, TheMineLayerLaysAMineOnAFreePanelOrNothing)
{
    g_IsMatchHost = 1;
    Match_OpenMineLayerEvent();
    RunSequences();
    const SBoardEventSequence& s = Match_GetBoardEventSequence(21);
    ASSERT_GE(s.minePanel, 4) << "not where a unit stands";
    EXPECT_EQ(g_Board.panels[size_t(s.minePanel)].card.cardId, s.mineCard);
    EXPECT_TRUE(s.mineCard >= 200 && s.mineCard <= 202);

    for (CPanel& p : g_Board.panels)
        p.SetBaseKind(25);
    Match_ClearPresentationCalls();
    Match_OpenMineLayerEvent();
    RunSequences();
    EXPECT_EQ(Match_GetBoardEventSequence(21).minePanel, -1);
    const std::vector<SPresentationCall> banners = Match_ListPresentationCalls(EPresentationCall::FieldEventMessage);
    ASSERT_EQ(banners.size(), 1u) << "the banner still shows";
    EXPECT_EQ(banners[0].ints[0], 5);
    EXPECT_TRUE(Match_ListPresentationCalls(EPresentationCall::HideMessage).empty());
}

TEST_F(EventSequences, RandomWarpMovesEveryUnitButAHolderOf135)
{
    g_IsMatchHost = 1;
    for (CPanel& p : g_Board.panels)
        p.arrows = 0x0F;
    P(1).statusEffects = {Effect(135)};
    Match_OpenRandomWarpEvent();
    RunSequences();
    EXPECT_EQ(P(1).panel, 1);
    const SBoardEventSequence& s = Match_GetBoardEventSequence(16);
    ASSERT_EQ(s.destinations.size(), 4u);
    EXPECT_EQ(P(0).panel, s.destinations[0]);
    EXPECT_EQ(P(2).panel, s.destinations[2]);
}

} // namespace
