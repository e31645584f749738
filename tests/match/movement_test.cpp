// The movement phases on small boards: dead ends, meetings, the home-stop offer, ice slides, the
// landing table, the step achievement; and the revival phases and the warp move.
#include <gtest/gtest.h>

#include "board/panel_objects.h"

#include "match/hud_input.h"
#include "match/movement.h"
#include "match/passing_player_calls.h"
#include "match/revival_trap_phases.h"
#include "match/routes.h"
#include "rules/dice_roll.h"
#include "tests/match/board_sketch.h"
#include "tests/match/match_test_support.h"

namespace {

using matchtest::Effect;
using matchtest::LinkPath;
using matchtest::MakeBoard;

class Movement : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        g_CurrentPlayer = 0;
        for (CInGamePlayer& p : g_Players) {
            p.panel = p.nextPanel = p.homePanel = -1;
            p.moveReady = 1;
        }
    }
    // A roll of n for player 0 from the panel, then the phases until the move ends, a stop on the
    // way queues an event (the scene would run it first) or the update limit; the queued events
    // stay queued.
    void Move(int from, int steps, int limit = 2000)
    {
        P(0).panel = P(0).nextPanel = from;
        P(0).moveProgress = 0.0f;
        g_DiceRoll = SDiceRoll();
        g_DiceRoll.total = steps;
        g_MatchPhase = 300;
        Match_UpdateMovementRollPhase();
        Walk(limit);
    }
    void Walk(int limit = 2000)
    {
        for (int i = 0; i < limit && (g_MatchPhase == 310 || g_MatchPhase == 311); ++i) {
            Match_UpdateMovementPhase();
            if (g_MatchPhase == 311 && !g_PlayerEventQueue.empty())
                return;
        }
    }
    std::vector<int32_t> Kinds()
    {
        std::vector<int32_t> kinds;
        for (const SPlayerEvent& e : g_PlayerEventQueue)
            kinds.push_back(e.kind);
        return kinds;
    }
};

TEST_F(Movement, ADeadEndAfterOneStepEndsTheMoveThere)
{
    MakeBoard({"oSoo"});
    LinkPath({0, 1});
    Move(0, 3);
    EXPECT_EQ(P(0).panel, 1);
    EXPECT_EQ(P(0).stepsLeft, 0);
    EXPECT_EQ(g_MatchPhase, 900);
    EXPECT_EQ(Kinds(), std::vector<int32_t>{5}) << "the bonus panel's event";
}

TEST_F(Movement, AHomeLandingQueuesTheHealAndTheNormaCheckLast)
{
    MakeBoard({"ooH"});
    LinkPath({0, 1, 2});
    P(0).homePanel = 2;
    Move(0, 2);
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{14, 10}));
    g_PlayerEventQueue.clear();
    g_GameMode = GameModeChocolate;
    P(0).chipsCarried = 3;
    Move(0, 2);
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{14, 34, 10}));
}

TEST_F(Movement, StatusesTurnTheStopIntoADraw)
{
    MakeBoard({"ooS"});
    LinkPath({0, 1, 2});
    struct SRow {
        std::vector<SStatusEffect> statuses;
        int32_t cards;
        std::vector<int32_t> left;
    };
    const SRow rows[] = {{{Effect(2688)}, 1, {}}, {{Effect(2689)}, 2, {}}, {{Effect(2689), Effect(2650)}, 2, {2689}}};
    for (const SRow& r : rows) {
        g_PlayerEventQueue.clear();
        P(0).statusEffects = r.statuses;
        Move(0, 2);
        ASSERT_EQ(Kinds(), std::vector<int32_t>{11});
        EXPECT_EQ(g_PlayerEventQueue.back().param[2], r.cards);
        EXPECT_EQ(StatusIds(0), r.left);
    }
}

TEST_F(Movement, AMeetingAsksOnceAndPassingAgainReArmsIt)
{
    MakeBoard({"ooo", "o.o", "ooo"});
    LinkPath({0, 1, 2, 5, 8, 7, 6, 3, 0});
    P(1).panel = 2;
    Move(0, 10);
    // The unit stops on 2 with a challenge queued; the prompt would run here.
    EXPECT_EQ(g_MatchPhase, 311);
    EXPECT_EQ(P(0).panel, 2);
    EXPECT_EQ(Kinds(), std::vector<int32_t>{1});
    EXPECT_EQ(P(1).moveReady, 0);
    // The event ran: the arrival is repeated on the same panel, which re-arms the met player.
    g_PlayerEventQueue.clear();
    Match_UpdateMovementPhase();
    EXPECT_EQ(P(1).moveReady, 1);
    EXPECT_TRUE(g_PlayerEventQueue.empty());

    // A meeting without a prompt (the mover may not challenge) clears the flag and does not stop;
    // passing again with steps left gives no meeting but re-arms it.
    g_PlayerEventQueue.clear();
    P(0).statusEffects = {Effect(137)};
    P(1).moveReady = 1;
    Move(0, 11);
    EXPECT_EQ(P(0).panel, 5);
    EXPECT_EQ(g_MatchPhase, 900);
    EXPECT_TRUE(g_PlayerEventQueue.empty());
    EXPECT_EQ(P(1).moveReady, 1);
}

TEST_F(Movement, TheHomeOfferIsMadeOnceAndAgainAfterPassing)
{
    MakeBoard({"oH", "oo"});
    LinkPath({0, 1, 3, 2, 0});
    P(0).homePanel = 1;
    P(0).turnStartMove = 1;
    Move(0, 6);
    EXPECT_EQ(Kinds(), std::vector<int32_t>{3});
    EXPECT_EQ(P(0).turnStartMove, 0);
    g_PlayerEventQueue.clear();
    // Declined: the repeated arrival on the same panel re-arms the offer, and the next pass asks again.
    Walk();
    EXPECT_EQ(Kinds(), std::vector<int32_t>{3});
    EXPECT_EQ(P(0).panel, 1);
    EXPECT_EQ(P(0).stepsLeft, 1);

    // An icy card object on the home: no offer.
    g_PlayerEventQueue.clear();
    g_Board.panels[1].AddObject(CPanelCardObject(int32_t(3507), 3, 0, SVector3()));
    P(0).turnStartMove = 1;
    Move(0, 2);
    EXPECT_EQ(P(0).panel, 2) << "the icy object also slides the unit one panel on";
    EXPECT_TRUE(g_PlayerEventQueue.empty());
}

TEST_F(Movement, IceSlidesTenInARowAndTheStepAchievement)
{
    MakeBoard({"o" + std::string(12, 'I') + "ooooo"});
    std::vector<int> path;
    for (int i = 0; i < 18; ++i)
        path.push_back(i);
    LinkPath(path);
    P(0).slideCount = 0;
    Move(0, 1);
    EXPECT_EQ(P(0).icySlides, 10);
    EXPECT_EQ(P(0).panel, 11) << "one step and ten slides";
    EXPECT_FALSE(Unlocked(54));

    MakeBoard({std::string(20, 'o')});
    path.resize(20);
    for (int i = 0; i < 20; ++i)
        path[size_t(i)] = i;
    LinkPath(path);
    g_MatchState.tallies.turnCounters[0] = 0;
    Move(0, 16);
    EXPECT_TRUE(Unlocked(54)) << "sixteen steps in a turn";
}

TEST_F(Movement, RevivalCountsDownRollsAndRevivesByItself)
{
    P(0).controllerKind = kControllerLocalCpu;
    P(0).hp = 0;
    P(0).reviveNeed = 4;
    P(0).statusEffects = {Effect(124)}; // every roll a 1
    const int expectedNeed[3] = {3, 2, 1};
    for (int turn = 0; turn < 3; ++turn) {
        g_MatchPhase = 400;
        g_MatchPhaseTimer = 0;
        for (int i = 0; i < 1000 && g_MatchPhase != 900 && g_MatchPhase != 200; ++i) {
            if (g_DiceRoll.active)
                Rule_UpdateDiceRoll();
            else
                Match_UpdateRevivalPhase();
            ++g_MatchPhaseTimer;
        }
        EXPECT_EQ(P(0).reviveNeed, expectedNeed[turn]) << turn;
        EXPECT_EQ(P(0).hp > 0, turn == 2) << turn;
    }
}

TEST_F(Movement, TheAutomaticRevivalOfTwoUnitsGivesFewerHitPoints)
{
    struct SRow {
        int32_t unit;
        uint16_t koInBattle, koMark;
        int32_t hp;
    };
    for (const SRow& r : {SRow{10022, 0, 0, 1}, SRow{20012, 1, 0, 2}, SRow{20012, 1, 1, -1}, SRow{100, 0, 0, -1}}) {
        P(0).unitId = r.unit;
        P(0).hp = 0;
        P(0).maxHp = 6;
        P(0).reviveNeed = 2;
        P(0).koInBattle = r.koInBattle;
        P(0).koMark = r.koMark;
        g_MatchPhase = 400;
        g_MatchPhaseTimer = 101;
        Match_UpdateRevivalPhase();
        EXPECT_EQ(g_MatchPhase, 420);
        EXPECT_EQ(P(0).hp, r.hp < 0 ? 6 : r.hp) << r.unit;
    }
}

TEST_F(Movement, AWarpWithoutAnotherWarpPanelStaysAndStillRollsAgain)
{
    MakeBoard({"oWo"});
    P(0).controllerKind = kControllerLocalCpu;
    P(0).panel = P(0).nextPanel = 1;
    Match_StartWarpMoveSequence(0, 1, 2);
    for (int i = 0; i < 400 && g_WarpMove.active; ++i)
        Match_UpdateWarpMoveSequence();
    EXPECT_EQ(P(0).panel, 1);
    ASSERT_FALSE(g_PlayerEventQueue.empty());
    EXPECT_EQ(g_PlayerEventQueue.back().kind, 12);
    EXPECT_EQ(g_PlayerEventQueue.back().param[0], 1);
    EXPECT_EQ(g_PlayerEventQueue.back().param[2], 2);

    // The move-again roll: 81 updates, then the roll of two dice and phase 300.
    Match_StartMoveAgainRoll(0, 1, 2);
    int updates = 0;
    while (g_MoveAgainRoll.active) {
        Match_UpdateMoveAgainRoll();
        ++updates;
    }
    EXPECT_EQ(updates, 82);
    EXPECT_EQ(g_MatchPhase, 300);
    EXPECT_EQ(g_DiceRoll.active, 1);
    EXPECT_EQ(g_DiceRoll.diceCount, 2);
}

// What a step reports to the passing-player effects: for each passed player by index, first its
// statuses 2505 and 2550, then the mover's snatcher card; unit 20030 never snatches; one push per
// step that reported anything.
std::vector<std::vector<int32_t>> g_Passes;
int g_PassPushes = 0;

TEST_F(Movement, PassingReportsTheStatusesOfThePassedThenTheSnatcher)
{
    Match_SetPassingPlayerCalls({[](int32_t m, int32_t p, int32_t c) { g_Passes.push_back({m, p, c}); },
                                 [] { ++g_PassPushes; }});
    MakeBoard({"oooo"});
    LinkPath({0, 1, 2, 3});
    for (int i = 1; i < 4; ++i)
        P(i).panel = P(i).nextPanel = 2;
    P(2).statusEffects = {Effect(2550), Effect(137), Effect(2505)};
    P(0).statusEffects = {Effect(2550)}; // the mover's own statuses do not act
    P(0).hand = {SHandCard{1050, 0, 1}};
    g_Passes.clear();
    g_PassPushes = 0;
    Move(0, 3);
    const std::vector<std::vector<int32_t>> want = {{0, 1, 1050}, {0, 2, 2550}, {0, 2, 2505}, {0, 2, 1050},
                                                    {0, 3, 1050}};
    EXPECT_EQ(g_Passes, want);
    EXPECT_EQ(g_PassPushes, 1);

    g_Passes.clear();
    g_PassPushes = 0;
    P(0).unitId = 20030;
    P(2).statusEffects.clear();
    for (int i = 1; i < 4; ++i)
        P(i).moveReady = 1;
    g_PlayerEventQueue.clear();
    Move(0, 3);
    EXPECT_TRUE(g_Passes.empty());
    EXPECT_EQ(g_PassPushes, 0);
    Match_SetPassingPlayerCalls({});
}

} // namespace
