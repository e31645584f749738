// Panel scatters (50, 51, 53), the strikes on players (54, 55, 58) and the camera sweep (52) on the
// 6 x 6 board: how many panels, in which states, what the rules are asked to do.
#include <algorithm>

#include "board/field_info.h"
#include "match/state/card_id_mappings.h"
#include "match/match_scene.h"
#include "match/state/player_event.h"
#include "match/state/player_resources.h"
#include "matchview/board_camera_sweep.h"
#include "match/effect_particles.h"
#include "matchview/panel_scatter_sequences.h"
#include "matchview/player_strike_sequences.h"
#include "tests/matchview/effect_board_fixture.h"

namespace {

using fxtest::EffectBoard;

// Fills the board's free panels with cards until `free` are left.
void LeaveFreePanels(int free)
{
    // Walks the panels in index order: the first ones that qualify stay empty and the later ones
    // get card 999. Holes, ice, panels that already hold a card and panels a player stands on
    // count as neither. If fewer qualify than asked for, all of them stay free.
    int left = 0;
    for (size_t i = 0; i < g_Board.panels.size(); ++i) {
        CPanel& p = g_Board.panels[i];
        if (!p.IsPanel() || p.GetBaseKind() == PanelIce || p.card.cardId)
            continue;
        // Looks at the whole player list, so extra records such as a boss would block their panel
        // too.
        bool stood = false;
        for (const CInGamePlayer& q : g_Players)
            stood = stood || q.panel == int(i);
        if (stood)
            continue;
        if (left < free)
            ++left;
        else
            p.card.cardId = 999;
    }
}

TEST_F(EffectBoard, TrapScatterLaysThreeCardsAndSkipsTheLastTwoSteps)
{
    // 36 - hole - ice - 4 players = 30 counted: 3 + trunc(-0.0556 + 0.5) = 3.
    Start(50, 0);
    // The host chooses and sends in the first update, before any card is on the board.
    Run(50, 1);
    EXPECT_EQ(g_LastSentGameMessage.channel, kTrapScatterChannel);
    EXPECT_EQ(Match_GetMessageKind(Sent()), kTrapScatterType);
    // The count is the byte at 8 and the panels are shorts from 10 on. With three chosen they sit
    // at 10, 12 and 14, so the short at 16 is the first unused entry and holds -1.
    EXPECT_EQ(SentByte(8), 3);
    EXPECT_EQ(SentShort(16), -1) << "entries beyond the count";
    EXPECT_EQ(UpdatesUntilState(50, g_TrapCardScatter, 200), 51);
    struct SStep {
        int32_t state;
        int updates;
    };
    // 60, 36, 50 updates, then straight to 210 (never 203 or 204).
    for (const SStep& s : {SStep{201, 60}, SStep{202, 36}, SStep{210, 50}})
        EXPECT_EQ(UpdatesUntilState(50, g_TrapCardScatter, s.state), s.updates) << s.state;
    // The cards must lie on the very panels the message named, owned by the acting player 0.
    EXPECT_EQ(CountPanelsWithCard(118), 3);
    for (int i = 0; i < 3; ++i) {
        const CPanel& p = g_Board.panels[size_t(SentShort(10 + 2 * i))];
        EXPECT_EQ(p.card.cardId, 118);
        EXPECT_EQ(p.card.owner, 0);
    }
    EXPECT_EQ(P(0).challengeCounters[2], 3) << "the local human's cards laid";
    EXPECT_EQ(RunToEnd(50), 51);
}

TEST_F(EffectBoard, ScatterCountsFollowTheBoardButNeverExceedTheCandidates)
{
    // Set before the scatter starts: in this mode the cards laid are 2617 instead of 118.
    g_GameMode = GameModeCoopBoss;
    // Two candidates are fewer than the three cards the board's size would give, so the count must
    // drop to two.
    LeaveFreePanels(2);
    Start(50, 1);
    RunToEnd(50);
    EXPECT_EQ(CountPanelsWithCard(2617), 2) << "co-op card, two candidates";
    EXPECT_EQ(P(1).challengeCounters[2], 0) << "not a local human";
}

TEST_F(EffectBoard, TheBombOrbitShowsItsBombsButLaysOnlyOnFreePanels)
{
    LeaveFreePanels(1);
    Start(53, 0);
    // Three bombs circle although only one panel is free: the number shown does not depend on the
    // candidates.
    EXPECT_EQ(g_BombOrbit.objectCount, 3);
    const float z0 = g_BombOrbit.objects[0].z;
    // The four stages add up to 805 updates.
    EXPECT_EQ(RunToEnd(53), 102 + 301 + 151 + 251);
    EXPECT_GT(g_BombOrbit.objects[0].z, z0);
    EXPECT_EQ(CountPanelsWithCard(Db_GetCoopCardVariant(128, true)), 1);
    // Counts the one card laid, not the three bombs shown.
    EXPECT_EQ(P(0).challengeCounters[2], 1);
}

TEST_F(EffectBoard, TheKindSpreadMovesThePlayerOntoTheFirstPanelEvenWhenTaken)
{
    // The changed panels last level + 1 turns, so level 2 gives the 3 checked below.
    P(2).level = 2;
    Start(51, 2);
    Run(51, 1);
    // 36 - hole - 4 homes = 31 counted: 4 + trunc(-0.083 + 0.5) = 4; candidates leave out 23.
    ASSERT_EQ(SentByte(8), 4);
    const int first = SentShort(10);
    EXPECT_NE(first, 16) << "panel 16 is a warp move already";
    // Done after the choice was sent, so the panel was free when chosen and is taken when the
    // player moves there.
    P(3).panel = first; // someone stands there
    RunToEnd(51);
    EXPECT_EQ(P(2).panel, first);
    for (int i = 0; i < 4; ++i) {
        const CPanel& p = g_Board.panels[size_t(SentShort(10 + 2 * i))];
        ASSERT_FALSE(p.kindChanges.empty());
        // The newest change is at the back of the panel's list.
        EXPECT_EQ(p.kindChanges.back().kind, PanelWarpMove);
        EXPECT_EQ(p.kindChanges.back().turnsLeft, 3) << "level + 1";
    }
    // The sequence's state stays readable after it has ended.
    EXPECT_EQ(g_PanelKindSpread.state, 210);
}

TEST_F(EffectBoard, AClientRefusesAScatterOfMoreThanItsSlots)
{
    BecomeClient();
    Start(50, 0);
    SGamePacket m = Match_MakeGameMessage(kTrapScatterType);
    // A count of 6 is beyond what the scatter holds, so the client must drop the message instead
    // of reading that many panels.
    Match_PutMessageByte(m, 8, 6);
    HostSends(m, kTrapScatterChannel);
    Run(50, 1);
    EXPECT_FALSE(Active(50));
    EXPECT_NE(Log().find("Trap scatter: refused the host's choice (count 6)"), std::string::npos) << Log();
}

TEST_F(EffectBoard, TheCountdownBlastLeavesEveryoneOnThePanelAtOneHitPoint)
{
    // Hit points before and after the blast for player 1 and the boss record. In the first row 5
    // and 3 both end at 1, in the second 1 stays 1, and in co-op only the boss loses any, from 9
    // to 5.
    struct SRow {
        int mode;
        int hp1, hp4;
        int expected1, expected4;
    };
    // Player 1 and a boss record (4) share player 0's panel; the trap is player 2's.
    const SRow rows[] = {
        {GameModeStandard, 5, 3, 1, 1},
        {GameModeStandard, 1, 1, 1, 1}, // 1 HP: the motion only
        {GameModeCoopBoss, 5, 9, 5, 5}, // the owner's team is spared, the boss takes 4
    };
    for (const SRow& r : rows) {
        // Drops the boss record of the row before, so that the new one again sits at index 4, the
        // same as its playerIndex.
        while (g_Players.size() > 4)
            g_Players.pop_back();
        g_Players.emplace_back();
        g_Players[4].playerIndex = 4;
        g_Players[4].teamId = 1;
        g_GameMode = r.mode;
        P(0).hp = 5;
        P(1).hp = r.hp1;
        P(4).hp = r.hp4;
        P(1).panel = P(4).panel = P(0).panel;
        // Laid anew for each row, because the blast removes the trap from the panel.
        Match_PlacePanelCard(P(0).panel, Db_GetCoopCardVariant(128, true), 2, 1);
        Start(54, 0);
        EXPECT_EQ(g_Board.panels[size_t(P(0).panel)].card.hover.countdown, 300);
        // Run returns the updates it made. All 301 pass without damage, and the blast comes in
        // update 302.
        EXPECT_EQ(Run(54, 301), 301);
        EXPECT_EQ(P(1).hp, r.hp1) << "not yet";
        Run(54, 1);
        EXPECT_EQ(P(0).hp, r.mode == GameModeCoopBoss ? 5 : 1) << r.mode;
        EXPECT_EQ(P(1).hp, r.expected1) << r.mode;
        EXPECT_EQ(P(4).hp, r.expected4) << r.mode;
        EXPECT_EQ(P(1).motionKind, 17);
        EXPECT_EQ(g_Board.panels[size_t(P(0).panel)].card.cardId, 0) << "the trap is cleared";
        EXPECT_EQ(RunToEnd(54), 250);
    }
}

TEST_F(EffectBoard, TheShockRingHitsEveryoneElseByFrameNineHundredAndRedoesTheHands)
{
    // Three hands for three cases: several cards, none, and a single card whose replacement is
    // certain.
    P(1).hand = {SHandCard{102, 0, 1}, SHandCard{103, 0, 1}, SHandCard{104, 0, 1}};
    P(2).hand = {};
    P(3).hand = {SHandCard{105, 0, 1}};
    g_DrawPile = {120, 121, 122};
    // Much longer than the ring, so if the sweep is inactive at the end, it was the ring that
    // ended it.
    View_StartBoardCameraSweep(2000, 0, 1.0f, {}, Board_Vector(0.0f, 0.0f, 0.0f));
    Start(55, 0);
    Run(55, 1);
    EXPECT_EQ(g_LastSentGameMessage.channel, kShockRingChannel);
    // The message has a block of 11 bytes per player from offset 8: first the hand slot to
    // replace, then the new order of the hand. The acting player's block is all -1.
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(int8_t(SentByte(8 + k)), -1) << "the acting player's block";
    // The slot is drawn at random, so only its range is checked. The cast matters: -1 travels as
    // byte 255.
    const int slot1 = int8_t(SentByte(8 + 11));
    EXPECT_GE(slot1, 0);
    EXPECT_LT(slot1, 3);
    EXPECT_EQ(int8_t(SentByte(8 + 22)), -1) << "an empty hand replaces nothing";
    // Offset 4 of the block is the fourth order entry, one past a hand of three.
    EXPECT_EQ(int8_t(SentByte(8 + 11 + 4)), -1) << "order entries beyond the hand";
    const int total = RunToEnd(55);
    EXPECT_EQ(total, 101 + 901 - 1);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(g_ShockRing.hit[i], 1) << i;
    EXPECT_EQ(g_ShockRing.hit[0], 0);
    EXPECT_EQ(P(1).hand.size(), 3u);
    const std::vector<int32_t> ids = HandIds(1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 120), 1) << "one card swapped for the pile's top";
    for (const SHandCard& c : P(1).hand)
        EXPECT_EQ(c.flipped, c.cardId == 120 ? 0 : 1) << "the hit turned the old cards face down";
    EXPECT_TRUE(P(2).hand.empty());
    // The pile is used in player order: player 1 took 120, player 2 had nothing to replace, so
    // player 3 gets 121.
    EXPECT_EQ(HandIds(3), std::vector<int32_t>{121});
    EXPECT_FALSE(g_BoardCameraSweep.active) << "the ring ends the sweep";
}

TEST_F(EffectBoard, TheSweepSharesItsUpdateWithTheRing)
{
    Start(55, 0);
    // The sweep lasts 30 updates and the loop runs 40, so it ends on the way. The ring's 40 frames
    // show that it advanced in each of them, with the sweep and after it.
    View_StartBoardCameraSweep(30, 0, 1.0f, {Board_Vector(0.0f, 0.0f, 0.0f)}, Board_Vector(0.0f, 0.0f, 0.0f));
    ASSERT_TRUE(g_BoardCameraSweep.active);
    // The chain runs the sweep, then the ring in the same update.
    for (int i = 0; i < 40; ++i)
        Match_RunSubStateChain();
    EXPECT_FALSE(g_BoardCameraSweep.active);
    EXPECT_EQ(g_ShockRing.frames, 40);
    Match_RunSubStateChain();
    EXPECT_EQ(g_ShockRing.frames, 41) << "the ring goes on alone";
}

TEST_F(EffectBoard, TheSweepRecentresApproximately)
{
    // Over 10 updates the largest component, 40, shrinks by 4 each time and the 20 by 2, so five
    // updates leave the target at (20, -10).
    View_StartBoardCameraSweep(10, 1, 1.0f, {}, Board_Vector(40.0f, -20.0f, 0.0f));
    for (int i = 0; i < 5; ++i)
        View_UpdateBoardCameraSweep();
    // Each step moves every component by its share of the largest: 4 and 2 per update.
    EXPECT_FLOAT_EQ(g_BoardCameraSweep.target.x, 40.0f - 5 * 4.0f);
    EXPECT_FLOAT_EQ(g_BoardCameraSweep.target.y, -20.0f + 5 * 2.0f);
}

TEST_F(EffectBoard, AJumpAttackEndsInABattleUnlessTheTargetIsDownOrShielded)
{
    // The rows are a plain hit, a target with no hit points, and a target holding status 122. The
    // last one avoids the battle at the cost of that status.
    struct SRow {
        int targetHp;
        bool shield;
        bool battle;
    };
    const SRow rows[] = {{5, false, true}, {0, false, false}, {5, true, false}};
    for (const SRow& r : rows) {
        g_PlayerEventQueue.clear();
        P(1).hp = r.targetHp;
        P(1).statusEffects.clear();
        if (r.shield)
            P(1).statusEffects.push_back(matchtest::Effect(122));
        // Put back for each row, since a completed jump leaves the jumper on the target's panel.
        // Still being on 7 then proves that no jump took place.
        P(0).panel = 7;
        View_QueueJumpAttack(0, 1);
        RunToEnd(58);
        EXPECT_EQ(g_PlayerEventQueue.size(), r.battle ? 1u : 0u) << r.targetHp << r.shield;
        if (r.battle) {
            ASSERT_FALSE(g_PlayerEventQueue.empty());
            const SPlayerEvent& e = g_PlayerEventQueue.back();
            // Event kind 2 is the battle: the jumper is its player, the first parameter is the
            // target and the third is the panel.
            EXPECT_EQ(e.kind, 2);
            EXPECT_EQ(e.player, 0);
            EXPECT_EQ(e.param[0], 1);
            EXPECT_EQ(e.param[2], P(1).panel);
            EXPECT_EQ(P(0).panel, P(1).panel) << "landed on the target's panel";
        }
        if (r.shield) {
            EXPECT_EQ(StatusIds(1), std::vector<int32_t>{}) << "status 122 consumed instead";
        }
        if (r.targetHp == 0) {
            EXPECT_EQ(P(0).panel, 7) << "no jump";
        }
    }
}

TEST_F(EffectBoard, AJumpAttackOnAnInvalidPlayerIsSkipped)
{
    // One bad target and one bad jumper. Both are turned away when queued, so the run that follows
    // has nothing to do and no battle comes of it.
    View_QueueJumpAttack(0, 9);
    View_QueueJumpAttack(-3, 1);
    EXPECT_TRUE(g_JumpAttacks.queue.empty());
    RunToEnd(58);
    EXPECT_TRUE(g_PlayerEventQueue.empty());
    EXPECT_NE(Log().find("Jump attack skipped: jumper 0, target 9"), std::string::npos);
}

} // namespace
