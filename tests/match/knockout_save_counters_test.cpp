// The save's progress counters that a local human's knock-outs raise: unit 20005 in hat 8 against
// its five rivals (KnockoutCount), unit 107 in colour 14 against hat-9 looks by the loser's wins
// (KnockoutPoints), unit 107 in colour 9 against a boss neutral unit, by 3 online (UnlockWord1).
#include "match/state/battle_state.h"
#include "match/state/field_npc.h"
#include "match/state/online_session.h"
#include "rules/knockout_followup.h"
#include "tests/match/match_test_support.h"

namespace {

// Feeds knock-outs straight to Rule_OnBattleKnockOut without playing a battle, then reads the
// counters in g_SaveData. Each case writes unit and look into the players' records and passes two
// combatants built by Side, which carry no look of their own. The counters add up from call to
// call, so the tests run SetUp again before each new case.
class KnockOutSaveCounters : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        g_SaveData.KnockoutCount = g_SaveData.KnockoutPoints = 0;
        g_SaveData.UnlockWord1 = 0;
    }
    // The boss test ends with the online flag set and a unit in the list; both are globals that
    // would outlive it.
    void TearDown() override
    {
        g_OnlineSession = false;
        g_FieldNpcs.clear();
        MatchTest::TearDown();
    }
    SBattleCombatant Side(int participant, int32_t unit, int32_t wins = 0)
    {
        SBattleCombatant c;
        c.participant = participant;
        c.unitId = unit;
        c.knockOutWins = wins;
        return c;
    }
};

TEST_F(KnockOutSaveCounters, StreakRowsRaiseTheSavesCounters)
{
    // look is a hat for unit 20005 and a colour for unit 107. The wins reach only the points: 2
    // wins still count 1, while 4 wins give 4 points.
    struct SCase {
        const char* what;
        int32_t winner, look, loser, loserHat, wins;
        int32_t count, points;
    } cases[] = {
        {"20005 in hat 8 against 10001", 20005, 8, 10001, -1, 2, 1, 0},
        {"20005 in hat 8 against 20020", 20005, 8, 20020, -1, 2, 1, 0},
        {"20005 in hat 8 against another unit", 20005, 8, 100, -1, 2, 0, 0},
        {"20005 without the hat", 20005, 3, 10001, -1, 2, 0, 0},
        {"107 in colour 14 against hat 9", 107, 14, 100, 9, 4, 0, 4},
        {"107 in colour 14 against another hat", 107, 14, 100, 3, 4, 0, 0},
        {"107 in colour 9 against hat 9", 107, 9, 100, 9, 4, 0, 0},
    };
    for (const SCase& c : cases) {
        // Without this the second row would read a count of 2, the first row's 1 included.
        SetUp();
        P(0).unitId = c.winner;
        P(1).unitId = c.loser;
        if (c.winner == 20005)
            P(0).looks[0].hat = c.look;
        else
            P(0).looks[0].colourVariant = c.look;
        P(1).looks[0].hat = c.loserHat;
        Rule_OnBattleKnockOut(Side(0, c.winner), Side(1, c.loser, c.wins));
        EXPECT_EQ(g_SaveData.KnockoutCount, c.count) << c.what;
        EXPECT_EQ(g_SaveData.KnockoutPoints, c.points) << c.what;
        EXPECT_EQ(g_SaveData.UnlockWord1, 0) << c.what;
    }
    // A computer player's knock-out counts for nothing.
    SetUp();
    // Unit, hat and loser match the first row, which counts 1, so the controller kind decides
    // here.
    P(0).controllerKind = kControllerLocalCpu;
    P(0).unitId = 20005;
    P(0).looks[0].hat = 8;
    Rule_OnBattleKnockOut(Side(0, 20005), Side(1, 10001));
    EXPECT_EQ(g_SaveData.KnockoutCount, 0);
}

TEST_F(KnockOutSaveCounters, ABossNeutralUnitRaisesTheColourNineCounter)
{
    for (const bool online : {false, true}) {
        SetUp();
        g_OnlineSession = online;
        SFieldNpc boss;
        boss.unitId = 10015;
        boss.isBoss = 1;
        g_FieldNpcs = {boss};
        P(0).unitId = 107;
        P(0).looks[0].colourVariant = 9;
        // The base with nothing added stands for entry 0 of the list, the boss.
        Rule_OnBattleKnockOut(Side(0, 107), Side(kFieldNpcParticipantBase, 10015));
        EXPECT_EQ(g_SaveData.UnlockWord1, online ? 3 : 1) << "online " << online;
        g_FieldNpcs[0].isBoss = 0;
        // No reset in between: a second raise would show as 2 offline or 6 online.
        Rule_OnBattleKnockOut(Side(0, 107), Side(kFieldNpcParticipantBase, 10015));
        EXPECT_EQ(g_SaveData.UnlockWord1, online ? 3 : 1) << "not a boss";
    }
}

} // namespace
