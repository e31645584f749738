// Knock-outs and revival: the revival number and what lowers or raises it, the cards a knocked-out
// unit loses, the one transformation of unit 20020, the forms that swap at revival, the
// knock-out counts by opponent; the winner check and the winner sequence that ends the match.
#include <gtest/gtest.h>

#include <functional>

#include "match/state/battle_state.h"
#include "match/state/match_achievements.h"
#include "match/state/player_resources.h"
#include "match/turn_hooks.h"
#include "match/winner_check.h"
#include "match/winner_sequence.h"
#include "profile/results/results_match.h"
#include "rules/card_effect_helpers.h"
#include "rules/status_effects.h"
#include "seasonal/coop_boss_controller.h"
#include "shell/community_flags.h"
#include "shell/screen_fade.h"
#include "tests/match/match_test_support.h"

namespace {

using matchtest::Effect;

// Both ways of falling are covered here: Match_KnockOutPlayer called directly with kKnockOutOther,
// and KnockOutInBattleBy for falls that need an opponent on record.
class KnockOut : public matchtest::MatchTest {
protected:
    // Builds the smallest battle a knock-out needs, with the opponent as combatant 0 and the
    // falling player as combatant 1. Unit ids are copied at the call, so a test must set
    // P(p).unitId first. Whatever g_Battle held before is discarded.
    void KnockOutInBattleBy(int p, int opponent)
    {
        g_Battle = SBattleState();
        g_Battle.active = 1;
        g_BattleCombatants[0].participant = opponent;
        g_BattleCombatants[0].unitId = P(opponent).unitId;
        g_BattleCombatants[1].participant = p;
        g_BattleCombatants[1].unitId = P(p).unitId;
        P(p).hp = 0;
        Match_KnockOutPlayer(p, kKnockOutInBattle);
        // The battle is closed again so that a later kKnockOutOther in the same test does not run
        // with a battle still active.
        g_Battle.active = 0;
    }
};

TEST_F(KnockOut, TheRevivalNumberWithItsModifiersIsAtLeastOne)
{
    struct SCase {
        const char* name;
        int32_t unit;
        int cause;
        std::vector<SStatusEffect> statuses;
        int32_t extra; // over the unit's revival number; -1000: exactly 1
    };
    // The third argument of Effect is the stack count. 2542 with 2 stacks and 2576 with 1 give 2 +
    // 1 = 3 extra; 2588 counts double, so 2 stacks give 4. Nine stacks of 3505 together with 2615
    // test the lower bound of 1.
    const SCase cases[] = {
        {"plain", 100, kKnockOutOther, {}, 0},
        {"2542 and 2576 add their stacks", 100, kKnockOutOther, {Effect(2542, 99, 2), Effect(2576, 99, 1)}, 3},
        {"2588 adds twice", 100, kKnockOutOther, {Effect(2588, 99, 2)}, 4},
        {"3505 and 2615 lower it, to 1 at least", 100, kKnockOutOther, {Effect(3505, 99, 9), Effect(2615)}, -1000},
        {"20012 in battle: 1 whatever it holds", 20012, kKnockOutInBattle, {Effect(2588, 99, 3)}, -1000},
        {"20012 outside battle: its own", 20012, kKnockOutOther, {}, 0},
        {"10022: always 1", 10022, kKnockOutOther, {Effect(2542, 99, 5)}, -1000},
    };
    // Player 1 falls once per case without being revived, so unit, hp and statuses are all written
    // anew before each fall.
    for (const SCase& c : cases) {
        P(1).unitId = c.unit;
        P(1).hp = 0;
        P(1).statusEffects = c.statuses;
        if (c.cause == kKnockOutInBattle)
            KnockOutInBattleBy(1, 2);
        else
            Match_KnockOutPlayer(1, c.cause);
        // The marker -1000 bypasses the sum and demands exactly 1; the other cases start from the
        // unit's own number, so the test does not depend on what that number is.
        const int32_t expected = c.extra == -1000 ? 1 : std::max(1, Match_GetReviveNeed(c.unit) + c.extra);
        EXPECT_EQ(P(1).reviveNeed, expected) << c.name;
        EXPECT_EQ(P(1).koInBattle, c.cause == kKnockOutInBattle ? 1 : 0) << c.name;
    }
}

TEST_F(KnockOut, TheListedCardsLeaveTheHandInOrderExceptFor20030)
{
    // The cards that go, 136 and 1051, stand between cards that stay, so a removal that skipped a
    // neighbour or changed the order would show in the remaining ids.
    const std::vector<SHandCard> hand = {SHandCard{150, 0, 1}, SHandCard{136, 0, 1}, SHandCard{151, 0, 1},
                                         SHandCard{1051, 0, 1}, SHandCard{148, 0, 1}};
    P(1).hand = hand;
    P(1).hp = 0;
    Match_KnockOutPlayer(1, kKnockOutOther);
    EXPECT_EQ(HandIds(1), (std::vector<int32_t>{150, 151, 148})) << "148 goes only in battle";

    P(2).hand = hand;
    // The same hand now loses 148 as well, because this fall happens in battle.
    KnockOutInBattleBy(2, 0);
    EXPECT_EQ(HandIds(2), (std::vector<int32_t>{150, 151}));

    P(3).unitId = 20030;
    P(3).hand = hand;
    P(3).hp = 0;
    Match_KnockOutPlayer(3, kKnockOutOther);
    EXPECT_EQ(HandIds(3).size(), hand.size());
}

TEST_F(KnockOut, Unit20020TransformsOnceAndFallsTheSecondTime)
{
    // The first fall is turned into a transformation: status 3001 is given, hp returns to the
    // maximum and the fall is not counted.
    P(1).unitId = 20020;
    P(1).hp = 0;
    Match_KnockOutPlayer(1, kKnockOutOther);
    EXPECT_TRUE(Rule_HasStatusEffect(1, 3001));
    EXPECT_GT(P(1).hp, 0);
    EXPECT_EQ(P(1).hp, P(1).maxHp);
    EXPECT_EQ(P(1).timesKnockedOut, 0);

    // Status 3001 is still held from the first fall, and hp has to be emptied again because the
    // transformation refilled it. This time the status goes, hp stays at 0 and the count rises to
    // 1.
    P(1).hp = 0;
    Match_KnockOutPlayer(1, kKnockOutOther);
    EXPECT_FALSE(Rule_HasStatusEffect(1, 3001));
    EXPECT_EQ(P(1).hp, 0);
    EXPECT_EQ(P(1).timesKnockedOut, 1);
}

TEST_F(KnockOut, KnockOutsCountByOpponentAndClearTheStreakAndStatuses)
{
    P(1).koStreak = 4;
    // Of these three statuses only 150 outlasts a knock-out; it is there to show that the list is
    // not simply emptied.
    P(1).statusEffects = {Effect(122), Effect(1044), Effect(150)};
    for (int i = 0; i < 3; ++i)
        KnockOutInBattleBy(1, 2);
    KnockOutInBattleBy(1, 3);
    // One entry is appended per fall, holding the opponent's player index in order of the falls,
    // so repeated opponents stay as duplicates and the length matches timesKnockedOut.
    EXPECT_EQ(P(1).knockedOutBy, (std::vector<int32_t>{2, 2, 2, 3}));
    EXPECT_EQ(P(1).timesKnockedOut, 4);
    EXPECT_EQ(P(1).koStreak, 0);
    EXPECT_EQ(StatusIds(1), (std::vector<int32_t>{150}));
}

TEST_F(KnockOut, TheCoopBossWithLivesSurvivesItsFirstKnockOut)
{
    g_GameMode = GameModeCoopBoss;
    // The boss needs a player record of its own behind players 0 to 3; P(4) may only be taken once
    // it has been appended.
    g_Players.emplace_back();
    CInGamePlayer& boss = P(4);
    boss.unitId = 10029;
    boss.coopBossIndex = 0;
    // Two stacks of 2599 are the boss's lives: the first fall uses one up (2 to 1) and leaves the
    // outcome at -1, the second decides the battle with outcome 0.
    boss.statusEffects = {Effect(2599, 99, 2)};
    g_CoopBossController = CCoopBossController();
    g_CoopBossController.bossType = 3;
    Season_CreateCoopBoss(true); // the record is there: the boss takes it
    // A placeholder event is queued so that the test can tell the two falls apart: it must survive
    // the first and be dropped when the battle is decided.
    g_PlayerEventQueue.assign(1, SPlayerEvent());
    Match_KnockOutPlayer(4, kKnockOutOther);
    EXPECT_EQ(Rule_SumStatusStacks(4, 2599), 1);
    EXPECT_EQ(Season_GetCoopBattleOutcome(), -1);
    EXPECT_EQ(g_PlayerEventQueue.size(), 1u);
    Match_KnockOutPlayer(4, kKnockOutOther);
    EXPECT_EQ(Season_GetCoopBattleOutcome(), 0) << "every boss is down";
    EXPECT_TRUE(g_PlayerEventQueue.empty());
    EXPECT_EQ(g_MatchPhase, 990);
    EXPECT_EQ(boss.timesKnockedOut, 0) << "a boss record is defeated, not knocked out";
    // The boss list, controller and mode are globals that would carry over into later tests. The
    // checks above are EXPECTs, which do not leave the test, so this runs even when one of them
    // fails.
    Season_ClearCoopBossList();
    g_CoopBossController = CCoopBossController();
    g_GameMode = GameModeStandard;
}

TEST_F(KnockOut, RevivalSwapsThePairOfForms)
{
    P(1).unitId = 20018;
    P(1).activeLook = 0;
    Match_OnPlayerRevived(1);
    EXPECT_EQ(P(1).unitId, 20017);
    EXPECT_EQ(P(1).activeLook, 1);
    // A second revival must lead back to 20018 with look 0, which shows that the swap works in
    // both directions and that unit and look change together.
    Match_OnPlayerRevived(1);
    EXPECT_EQ(P(1).unitId, 20018);
    EXPECT_EQ(P(1).activeLook, 0);
    Match_OnPlayerRevived(7); // nothing for an invalid index
}

class Winner : public matchtest::MatchTest {
protected:
    // The base set-up runs first so that it cannot overwrite the goal level chosen here. Tests
    // then make a winner by setting a player's level to 5.
    void SetUp() override
    {
        MatchTest::SetUp();
        g_GoalLevel = 5;
        g_LocalSideWon = 0;
    }
};

TEST_F(Winner, TheLowestIndexAtTheGoalLevelWinsAndTheSnowCastleNeverEnds)
{
    EXPECT_FALSE(Match_CheckForWinner(true));
    // Two players stand at the goal, the higher index set first, so winner 1 can only come from
    // the index order.
    P(3).level = 5;
    P(1).level = 5;
    g_GameMode = GameModeSnowCastle;
    EXPECT_FALSE(Match_CheckForWinner(true));
    g_GameMode = GameModeStandard;
    EXPECT_TRUE(Match_CheckForWinner(false));
    EXPECT_FALSE(g_WinnerSequence.active) << "only the flag starts the sequence";
    EXPECT_TRUE(Match_CheckForWinner(true));
    EXPECT_TRUE(g_WinnerSequence.active);
    EXPECT_EQ(g_WinnerSequence.winnerSlot, 1);
    EXPECT_EQ(g_MatchPhase, kMatchDecidedPhase);
    EXPECT_FALSE(g_LocalSideWon) << "player 1 is not the local human";
}

TEST_F(Winner, PlacingsFollowTheRankingScoreWithTiesByIndex)
{
    P(0).level = 5;
    P(2).level = 2;
    P(3).level = 2;
    P(1).level = 1;
    // Players 2 and 3 are made equal in level and stars, so only their index can separate them.
    // Placings count from 0, giving 0, 3, 1, 2 for players 0 to 3.
    P(2).stars = P(3).stars = 10;
    // No update of the sequence follows: placings and match result must be complete as soon as
    // this call returns.
    Match_CheckForWinner(true);
    EXPECT_TRUE(g_LocalSideWon);
    EXPECT_EQ(P(0).placing, 0);
    EXPECT_EQ(P(2).placing, 1) << "equal to player 3: the lower index first";
    EXPECT_EQ(P(3).placing, 2);
    EXPECT_EQ(P(1).placing, 3);
    EXPECT_TRUE(g_MatchResult.valid) << "handed over to the results";
    EXPECT_EQ(g_MatchResult.winner, 0);
    EXPECT_EQ(g_MatchResult.placings[3], 2);
}

TEST_F(Winner, TheSequenceRanksReportsAndFadesOut)
{
    P(0).level = 5;
    Match_CheckForWinner(true);
    // Read after the winner is found but before the first update, so the increases checked below
    // come from the updates.
    const int32_t gamesBefore = Net_GetStat(0);
    const int32_t winsBefore = Net_GetStat(1);
    int updates = 0;
    bool finished = false;
    // The limit of 5000 ends the loop if the sequence never finishes; the check on finished then
    // fails instead of the test hanging.
    while (!finished && updates < 5000) {
        finished = Match_UpdateWinnerSequence();
        // Nothing else advances the fade in this test, so it is stepped here while the sequence is
        // in state 900.
        if (g_WinnerSequence.state == 900)
            Game_UpdateScreenFade();
        ++updates;
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(Net_GetStat(0), gamesBefore + 1);
    EXPECT_EQ(Net_GetStat(1), winsBefore + 1);
    EXPECT_GE(updates, 600 + 2000) << "celebration, then the ranking for 2000 frames offline";
}

// A click or Enter pressed at every update, from the winner's banner on: the celebration and the
// first 150 frames of the ranking ignore them; the ranking then ends at the first one.
TEST_F(Winner, ClicksAndEnterAreIgnoredUntilTheRankingHasStood150Frames)
{
    // The second pass finds the sequence in state 900 from the first, so
    // Match_CheckForWinner(true) must restart it; otherwise the loop would end without an update.
    for (const bool enter : {false, true}) {
        P(0).level = 5;
        Match_CheckForWinner(true);
        // The value -1 remains if the ranking is never reached.
        int rankingFrames = -1, updates = 0;
        while (g_WinnerSequence.state != 900 && updates < 5000) {
            (enter ? g_MatchInput.keyEnter : g_MatchInput.leftButton) = 3;
            // The timer is noted before the update, so the last value kept is the one at which the
            // press was accepted: at 150 it is still ignored, at 151 it ends the ranking.
            if (g_WinnerSequence.state == 800)
                rankingFrames = g_WinnerSequence.stateTimer;
            Match_UpdateWinnerSequence();
            ++updates;
        }
        g_MatchInput.keyEnter = g_MatchInput.leftButton = 0;
        EXPECT_EQ(g_WinnerSequence.state, 900) << enter;
        EXPECT_EQ(rankingFrames, 151) << (enter ? "Enter" : "a click") << " ended the ranking at its first chance";
        EXPECT_GE(updates, 600 + 151) << "the celebration ran its course";
    }
}

TEST_F(Winner, AnOnlineRankingEndsAfterThreeHundredFrames)
{
    P(0).level = 5;
    Match_CheckForWinner(true);
    g_OnlineSession = true;
    // Jumps straight to the end of the ranking. The update that begins with the timer at 300 still
    // stays in state 800; the next one moves on to 900.
    g_WinnerSequence.state = 800;
    g_WinnerSequence.stateTimer = 300;
    Match_UpdateWinnerSequence();
    EXPECT_EQ(g_WinnerSequence.state, 800);
    Match_UpdateWinnerSequence();
    EXPECT_EQ(g_WinnerSequence.state, 900);
    g_OnlineSession = false;
}

TEST_F(Winner, TheHostAddsTheCoopScoreToTheStatisticOfTheBossType)
{
    const uint8_t wasHost = g_IsMatchHost;
    g_GameMode = GameModeCoopBoss;
    g_IsMatchHost = 1;
    g_CoopBossController.score = 10;
    testsupport::SetTestGlobalStat(Game_GetStatFlagIndex(23), 1);
    testsupport::SetTestGlobalStat(Game_GetStatFlagIndex(24), 1);
    struct Case {
        int32_t bossType;
        int32_t stat;
        int32_t added;
    };
    // All four statistics are compared in every case, so a score added to the wrong one, or to two
    // at once, is noticed.
    const std::vector<int32_t> watched = {306, 307, 308, 314};
    for (const Case& c : {Case{0, 306, 10}, Case{1, 307, 12}, Case{2, 308, 10}, Case{3, 314, 10}}) {
        g_CoopBossController.bossType = c.bossType;
        // Read again for each case, as the earlier cases have already raised some of these
        // statistics.
        std::vector<int32_t> before;
        for (int32_t s : watched)
            before.push_back(Net_GetStat(s));
        // Starting the sequence is enough to add the score; no update is run. A score of 10 adds
        // 12 for boss type 1 and 10 for the other three.
        Match_StartWinnerSequence(0, true);
        for (size_t i = 0; i < watched.size(); ++i)
            EXPECT_EQ(Net_GetStat(watched[i]) - before[i], watched[i] == c.stat ? c.added : 0)
                << "boss type " << c.bossType << ", statistic " << watched[i];
    }
    g_CoopBossController = CCoopBossController();
    g_IsMatchHost = wasHost;
}

// The win achievements the local player 0 earns at the end of a match it won.
class WinAchievements : public Winner {
protected:
    struct Case {
        const char* what;
        // Runs on the fresh player record after all the resets, and may change globals as well as
        // the player.
        std::function<void(CInGamePlayer&)> setUp;
        bool resumed;
        int32_t achievement;
        bool earned;
    };
    // Plays one match end for player 0 from a clean state. The order matters: resets first, then
    // the case's own set-up, which would otherwise be wiped, and the goal level last, just before
    // the winner check.
    void Check(const Case& c)
    {
        testsupport::ClearTestAchievements();
        g_CardEffectTallies = SCardEffectTallies();
        Match_ResetAchievementCounters(c.resumed);
        g_WinnerSequence = SWinnerSequence();
        g_LocalSideWon = 0;
        g_MatchState.boardEventSettingA = g_MatchState.boardEventSettingB = g_MatchState.boardEventSettingC = 0;
        P(0) = CInGamePlayer();
        P(0).playerIndex = 0;
        P(0).controllerKind = 1;
        P(0).unitId = 100;
        P(0).hp = P(0).maxHp = 5;
        // Set explicitly so that achievement 20 depends on the case alone.
        P(0).neverAtOwnHome = 0;
        c.setUp(P(0));
        P(0).level = 5;
        Match_CheckForWinner(true);
        // Stops as soon as the statistics are done, so the ranking need not be sat through.
        for (int i = 0; i < 1000 && !g_WinnerSequence.statisticsDone; ++i)
            Match_UpdateWinnerSequence();
        EXPECT_EQ(testsupport::TestAchievements().count(c.achievement) == 1, c.earned)
            << c.what << ": achievement " << c.achievement;
    }
};

TEST_F(WinAchievements, FollowTheMatchRecordsAndTheCleanMatch)
{
    // Cases marked as resumed repeat a set-up that earns the achievement and change only that
    // flag, so the resumption alone must deny it. The goal counts are exact: 4 earns 32 and 8
    // earns 33, but 5 does not earn 32.
    const Case cases[] = {
        {"never at its own home", [](CInGamePlayer& p) { p.neverAtOwnHome = 1; }, false, 20, true},
        {"was at its own home", [](CInGamePlayer&) {}, false, 20, false},
        {"never at home, resumed", [](CInGamePlayer& p) { p.neverAtOwnHome = 1; }, true, 20, false},
        {"four goals counted", [](CInGamePlayer& p) { p.normaTally = 4; }, false, 32, true},
        {"eight goals counted", [](CInGamePlayer& p) { p.normaTally = 8; }, false, 33, true},
        {"five goals counted", [](CInGamePlayer& p) { p.normaTally = 5; }, false, 32, false},
        {"four goals, resumed", [](CInGamePlayer& p) { p.normaTally = 4; }, true, 32, false},
        {"bombers enabled", [](CInGamePlayer&) { g_MatchState.boardEventSettingB = 13; }, false, 83, true},
        {"no bombers", [](CInGamePlayer&) {}, false, 83, false},
        {"bombers enabled, hit by a blast",
         [](CInGamePlayer&) {
             g_MatchState.boardEventSettingB = 13;
             // Must be set here, after Match_ResetAchievementCounters has run, for the hit to
             // count against this match.
             g_BombBlastHitLocal = 1;
         },
         false, 83, false},
        {"bombers enabled, resumed", [](CInGamePlayer&) { g_MatchState.boardEventSettingB = 13; }, true, 83, false},
        {"unit 20008 never sprung", [](CInGamePlayer& p) { p.unitId = 20008; }, false, 68, true},
        {"unit 20008, resumed", [](CInGamePlayer& p) { p.unitId = 20008; }, true, 68, false},
        {"unit 20024 untransformed", [](CInGamePlayer& p) { p.unitId = 20024; }, false, 124, true},
        {"unit 20024 transformed",
         [](CInGamePlayer& p) {
             p.unitId = 20024;
             // With the unit the same as in the earning case, this tally alone decides achievement
             // 124.
             g_CardEffectTallies.untransformed20024 = 0;
         },
         false, 124, false},
        {"unit 20024, resumed", [](CInGamePlayer& p) { p.unitId = 20024; }, true, 124, false},
        {"unit 20026 never targeted", [](CInGamePlayer& p) { p.unitId = 20026; }, false, 126, true},
        {"unit 20026 targeted",
         [](CInGamePlayer& p) {
             p.unitId = 20026;
             g_CardEffectTallies.targetedLocalHuman = 1;
         },
         false, 126, false},
    };
    for (const Case& c : cases)
        Check(c);
}

} // namespace
