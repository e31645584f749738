// The computer challenger's score for a battle it is offered: the battle model's rating of the pair
// with the panel it stands on (its hurt, its goal, the boss behind an encounter panel), and the
// prompt's answer from that score.
#include <gtest/gtest.h>

#include "board/panel_records.h"
#include "match/battle_challenge_prompt.h"
#include "match/state/field_npc.h"
#include "match/state/player_event.h"
#include "rules/cpu_battle_challenge.h"
#include "rules/cpu_battle_model.h"
#include "tests/match/match_test_support.h"

namespace {

// Measures the challenge score against the battle model's own rating, so the tests pin down what
// the panel adds and do not depend on the model's numbers. The fixture puts a computer player and
// its opponent on one panel and readies a boss that is not out yet; a test then sets the panel
// kind, the lost HP, the goal or the boss. The last test follows the score through the prompt to
// the event queue.
constexpr int kChallengerPanel = 12;
constexpr int kHome = 20;

class CpuBattleChallenge : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        P(0).controllerKind = kControllerLocalCpu;
        P(0).panel = P(1).panel = kChallengerPanel;
        P(0).homePanel = kHome;
        g_FieldNpcs.assign(2, SFieldNpc());
        g_FieldNpcs[1].unitId = 10017;
        g_FieldNpcs[1].isBoss = 1;
        g_SpecialNpcIndex = 1;
    }
    void StandOn(int kind) { g_Board.panels[kChallengerPanel].SetBaseKind(kind); }
    // The boss record exists from SetUp on but counts as out once bossAppeared is set, and it
    // stays out until a test clears that flag.
    void BossOut(int hp)
    {
        g_MatchState.tallies.bossAppeared[0] = 1;
        g_FieldNpcs[1].hp = hp;
    }
};

TEST_F(CpuBattleChallenge, ThePanelAddsItsTermToTheBattleModelsRating)
{
    struct SCase {
        const char* what;
        int kind;
        int hp;        // of 5
        bool goalMet;
        bool onHome;
        int bossHp;    // -1: the boss is not out
        int added;
    };
    // The rows fit a sum. A star panel adds 10 unhurt and 25 with 3 HP lost, so 5 per lost HP; a
    // drop panel starts at -5, and a met goal adds 30 to make 25. A boss behind an encounter panel
    // adds 20 at 0 or 2 HP, but at 3 and 8 HP it takes off 15 per HP: 8 x 15 = 120.
    const SCase cases[] = {
        {"plain panel", 1, 5, false, false, -1, 0},
        {"warp panel", 7, 5, false, false, -1, 0},
        {"home kind, unhurt", 2, 5, false, false, -1, 10},
        {"star panel, 3 HP lost", 5, 2, false, false, -1, 25},
        {"drop panel, 2 HP lost", 6, 3, false, false, -1, 5},
        {"draw panel, goal met", 4, 5, true, false, -1, 40},
        {"drop panel, goal met", 10, 5, true, false, -1, 25},
        {"goal met on its own home", 2, 5, true, true, -1, 10},
        {"move panel", 22, 5, false, false, -1, 10},
        {"warp-move panel", 24, 1, false, false, -1, 10},
        {"encounter, no boss out", 3, 5, false, false, -1, 0},
        {"encounter, boss at 2 HP", 3, 5, false, false, 2, 20},
        {"encounter, boss at 0 HP", 20, 5, false, false, 0, 20},
        {"encounter, boss at 3 HP", 3, 5, false, false, 3, -45},
        {"encounter, boss at 8 HP", 20, 5, false, false, 8, -120},
        {"boss out, star panel", 5, 5, false, false, 8, 10},
    };
    for (const SCase& c : cases) {
        g_MatchState.tallies.bossAppeared[0] = 0;
        StandOn(c.kind);
        P(0).hp = c.hp;
        P(0).normaType = 1;
        P(0).stars = c.goalMet ? 999 : 0;
        P(0).panel = c.onHome ? kHome : kChallengerPanel;
        // The home panel gets the same kind because the challenger stands there in the row on its
        // own home.
        g_Board.panels[kHome].SetBaseKind(c.kind);
        if (c.bossHp >= 0)
            BossOut(c.bossHp);
        const int rating = int(Rule_CpuRateBattle(0, 1, true));
        EXPECT_EQ(Rule_CpuRateBattleChallenge(0, 1), rating + c.added) << c.what;
    }
}

TEST_F(CpuBattleChallenge, TheCurrentKindCountsAndUnit20011RatesAsTheFirstAttacker)
{
    // A star panel turned into an encounter panel while the boss is out: the encounter's term.
    StandOn(5);
    g_Board.panels[kChallengerPanel].PushKindChange(Board_MakeKindChange(3, 3, false));
    BossOut(1);
    // The 20 is the encounter's term; the star panel underneath would have added 10.
    EXPECT_EQ(Rule_CpuRateBattleChallenge(0, 1), int(Rule_CpuRateBattle(0, 1, true)) + 20);

    // Against unit 10023 the model's flag decides who may attack, so the two ratings differ.
    g_Board.panels[kChallengerPanel].ClearKindChanges();
    StandOn(1);
    P(1).unitId = 10023;
    const int asDefender = int(Rule_CpuRateBattle(0, 1, false));
    const int asAttacker = int(Rule_CpuRateBattle(0, 1, true));
    // If the two ratings were equal, the checks below could not tell which flag was used.
    ASSERT_NE(asDefender, asAttacker);
    EXPECT_EQ(Rule_CpuRateBattleChallenge(0, 1), asAttacker);
    P(0).unitId = 20011;
    EXPECT_EQ(Rule_CpuRateBattleChallenge(0, 1), int(Rule_CpuRateBattle(0, 1, false)));
}

TEST_F(CpuBattleChallenge, TheComputerAnswersByItsScore)
{
    auto battleQueued = [&] {
        g_PlayerEventQueue.clear();
        // Set again for each prompt, so the 0 checked at the end comes from the accepted battle.
        P(0).stepsLeft = 3;
        View_StartBattleChallenge(0, 1);
        // The limit keeps a prompt that never closes from hanging the test; the check after the
        // loop reports it.
        for (int i = 0; i < 200 && g_BattleChallengePrompt.active; ++i)
            View_UpdateBattleChallenge();
        EXPECT_EQ(g_BattleChallengePrompt.active, 0);
        return !g_PlayerEventQueue.empty() && g_PlayerEventQueue.back().kind == 2;
    };
    // Far below 0: never; far above 100: always, whatever rand() draws.
    StandOn(20);
    // At 15 per HP, this boss takes 135 off the rating.
    BossOut(9);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(battleQueued()) << "a boss of 9 HP behind the panel";
    g_MatchState.tallies.bossAppeared[0] = 0;
    StandOn(6);
    P(0).maxHp = 40;
    // 39 lost HP at 5 each, less the drop panel's 5, add 190 to the rating.
    P(0).hp = 1;
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(battleQueued()) << "39 HP lost";
    EXPECT_EQ(P(0).stepsLeft, 0) << "the move ends at the battle";
}

} // namespace
