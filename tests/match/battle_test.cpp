// Battles: the start rules, the exchanges run to a knock-out with its spoils, damage and its ties,
// battle cards and the order of the reveal, the computer's choices and estimates, the sides held by
// index while the records move, and the checks on peers' battle messages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <string>

#include "engine/random.h"
#include "match/match_state_hash.h"
#include "match/state/battle_state.h"
#include "match/state/match_achievements.h"
#include "match/state/player_accessors.h"
#include "match/state/player_resources.h"
#include "rules/battle_end.h"
#include "rules/battle_flow.h"
#include "rules/battle_messages.h"
#include "rules/battle_rolls.h"
#include "rules/battle_setup.h"
#include "rules/battle_steps.h"
#include "rules/battle_values.h"
#include "rules/battle_voices.h"
#include "rules/cpu_battle_model.h"
#include "rules/cpu_defend_or_evade.h"
#include "rules/status_effects.h"
#include "shell/save_data.h"
#include "sound/character_voices.h"
#include "tests/match/match_test_support.h"

namespace {

using matchtest::Effect;

// Runs the battle rules on the match's global records and checks the outcome there. The fixture
// puts the battle record, the log, the message source and both random generators into a known
// state. Some tests then call Rule_StartBattle and step the battle on, often through RunBattle to
// its end. Others fill in the two sides by hand and call a single rule, so a step can be checked
// without the states before it. P(i) is a player and Side(s) a place in the battle; the order
// rules may put either fighter on side 0, so the two numbers need not agree.
class Battle : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        for (CInGamePlayer& p : g_Players)
            p.controllerKind = kControllerLocalCpu;
        g_LocalPlayer = 0;
        g_Battle = SBattleState();
        g_BattleLog.clear();
        g_BattleMessageSource = nullptr;
        // Two generators are seeded, the match's own and the C library's, so that a test's draws
        // repeat from run to run.
        g_Random.Seed(7);
        std::srand(7);
    }
    void TearDown() override
    {
        // The source is a global pointer to a test's function. Left set, it would feed that test's
        // queue to later battles.
        g_BattleMessageSource = nullptr;
        g_Battle = SBattleState();
        MatchTest::TearDown();
    }
    // Runs the battle to its end; the number of updates it took (a bound keeps a fault from
    // hanging the test).
    int RunBattle()
    {
        int updates = 0;
        // On a battle that does not end, the loop stops at 50000 with active still set. A caller
        // can tell by comparing the returned count with 50000.
        while (g_Battle.active && updates < 50000) {
            Rule_UpdateBattle();
            ++updates;
        }
        return updates;
    }
    // A reference into g_Battle, not a copy: assigning a new SBattleState, or starting another
    // battle, changes what an earlier reference shows.
    SBattleCombatant& Side(int s) { return g_Battle.combatants[s]; }
};

TEST_F(Battle, ABattleFightsToAKnockOutAndTheWinnerTakesItsSpoils)
{
    P(0).unitId = 106; // attack -1
    P(1).unitId = 112; // attack 2
    // With 1 HP one landed hit is enough. Player 1 is the first argument of the start and fights
    // from side 0, so the loser is looked up on side 1 below.
    P(0).hp = 1;
    P(0).stars = 7;
    P(1).stars = 0;
    Rule_StartBattle(1, 0, 0, 0, -1, 1);
    ASSERT_TRUE(g_Battle.active);
    EXPECT_EQ(g_MatchAchievements.battles, 1);
    RunBattle();
    EXPECT_FALSE(g_Battle.active);
    EXPECT_EQ(P(0).hp, 0) << "every hit deals at least 1";
    EXPECT_TRUE(Side(1).knockedOut);
    // Integer division: 7 / 2 is 3, so 4 stars stay and 3 move. The log must show the same 3 as a
    // loss and as a gain.
    EXPECT_EQ(P(0).stars, 4) << "7 / 2 stars move";
    EXPECT_EQ(P(1).stars, 3);
    EXPECT_EQ(P(1).wins, 2) << "the loser's knock-out wins";
    ASSERT_EQ(g_BattleLog.size(), 1u);
    const SBattleLogEntry& e = g_BattleLog[0];
    // The log's slots have their own order, so the loser's slot is found by participant before its
    // numbers are read.
    const int loserSide = e.participants[0] == 0 ? 0 : 1;
    // The loser had 1 HP to lose, so 1 is expected here however hard the hit was.
    EXPECT_EQ(e.damageTaken[loserSide], 1);
    EXPECT_EQ(e.starsGained[loserSide], -3);
    EXPECT_EQ(e.starsGained[1 - loserSide], 3);
    const std::string text = Rule_DescribeBattle(e);
    for (const char* part : {"P1 (unit 112)", "P0 (unit 106)", "P0 knocked out, stars "})
        EXPECT_NE(text.find(part), std::string::npos) << text;
}

TEST_F(Battle, WithoutAKnockOutEachSideAttacksOnceAndTheBattleEnds)
{
    // 40 HP is far beyond what one hit deals here, so the battle ends by its exchange limit and
    // not by a knock-out.
    P(0).hp = P(1).hp = 40;
    Rule_StartBattle(0, 1, 0, 0, -1, 1);
    RunBattle();
    EXPECT_FALSE(Side(0).knockedOut || Side(1).knockedOut);
    // A strict drop on both sides shows that both strikes took place and landed.
    EXPECT_LT(P(0).hp, 40);
    EXPECT_LT(P(1).hp, 40);
    EXPECT_EQ(g_Battle.exchange, 1);
    EXPECT_EQ(P(0).stars + P(1).stars, 0);
}

// The strike order and the other start rules.
struct SStartCase {
    const char* name;
    int32_t attackerUnit, defenderUnit;
    uint8_t defenderFirst;
    int32_t expectedSide0; // participant on side 0 after the order rules
    // 0 means that no status is applied to the defender.
    int32_t defenderStatus;
    // 100 when the battle goes ahead, 950 when it is avoided; the count of battles is checked from
    // the same value.
    int expectedState;
};

TEST_F(Battle, StartRules)
{
    // Player 0 attacks and player 1 defends in every row, so an expected side 0 of 1 means the
    // defender strikes first. With one 20011 the unit decides: row 3 swaps without being asked,
    // and row 4 ignores the request. With two of them the request stands.
    const SStartCase cases[] = {
        {"20011 against 20011 keeps the order", 20011, 20011, 0, 0, 0, 100},
        {"20011 against 20011 keeps a defender-first order", 20011, 20011, 1, 1, 0, 100},
        {"an attacking 20011 lets the other strike first", 20011, 100, 0, 1, 0, 100},
        {"a defending 20011 strikes second even when asked first", 100, 20011, 1, 0, 0, 100},
        {"status 122 avoids the battle", 100, 101, 0, 0, 122, 950},
    };
    for (const SStartCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The battle, the count and the defender's statuses outlive a row, so they are cleared to
        // keep the rows independent of their order.
        g_Battle = SBattleState();
        g_MatchAchievements.battles = 0;
        P(0).unitId = c.attackerUnit;
        P(1).unitId = c.defenderUnit;
        P(1).statusEffects.clear();
        if (c.defenderStatus)
            Rule_ApplyStatusEffect(Effect(c.defenderStatus), 1, false, 999);
        Rule_StartBattle(0, 1, c.defenderFirst, 0, -1, 1);
        EXPECT_EQ(g_Battle.state, c.expectedState);
        EXPECT_EQ(Side(0).participant, c.expectedSide0);
        EXPECT_EQ(g_MatchAchievements.battles, c.expectedState == 950 ? 0 : 1)
            << "an avoided battle is not counted";
    }
    // Without a fresh record, active could still hold the value from the last row.
    g_Battle = SBattleState();
    Rule_StartBattle(2, 2, 0, 0, -1, 1);
    EXPECT_FALSE(g_Battle.active) << "a participant never fights itself";
}

TEST_F(Battle, ADefender10023CounterattacksOnlyWithStatus135)
{
    P(1).unitId = 10023;
    Rule_StartBattle(0, 1, 0, 0, -1, 1);
    EXPECT_FALSE(Side(1).mayAttack);
    EXPECT_FALSE(Side(0).mayPlayBattleCard);
    // What a side may do is worked out at the start of a battle, so the status needs a new start
    // to show.
    Rule_ApplyStatusEffect(Effect(135), 1, false, 999);
    Rule_StartBattle(0, 1, 0, 0, -1, 1);
    EXPECT_TRUE(Side(1).mayAttack);
    Rule_StartBattle(0, 1, 1, 0, -1, 1);
    EXPECT_EQ(Side(0).participant, 1);
    EXPECT_TRUE(Side(0).mayAttack) << "swapped to side 0 it attacks";
}

TEST_F(Battle, StartValuesAreClampedAndForcedFacesFollowTheLastStatus)
{
    for (int i = 0; i < 6; ++i)
        Rule_ApplyStatusEffect(Effect(2510), 0, false, 999); // one entry, attack +2
    P(0).statusEffects.push_back(Effect(2590));
    P(0).statusEffects.push_back(Effect(134, 99, 5));
    // The same two statuses in opposite orders. The later entry wins: 126 last forces a 5 on
    // player 1, 124 last forces a 1 on player 2.
    P(1).statusEffects = {Effect(124), Effect(126)};
    P(2).statusEffects = {Effect(126), Effect(124)};
    Rule_StartBattle(0, 1, 0, 0, -1, 1);
    // The sum would be 12, so 9 is the upper bound. The six applications of 2510 count as a single
    // +2.
    EXPECT_EQ(Side(0).attack, 9) << "0 + 2 + 5 + 5 clamped";
    EXPECT_EQ(g_Battle.forcedFace[1], 5) << "126 after 124";
    Rule_StartBattle(2, 3, 0, 0, -1, 1);
    EXPECT_EQ(g_Battle.forcedFace[0], 1) << "124 after 126";
}

TEST_F(Battle, BattlesInASetUpMatchEndWithTheirDecksAndComputerChoices)
{
    testsupport::SMatchDescription d;
    d.grid = testsupport::RingGrid();
    d.seed = 11;
    const int32_t units[4] = {102, 106, 111, 20011};
    for (int i = 0; i < 4; ++i)
        d.seats[size_t(i)].unitId = units[i];
    testsupport::SetUpMatch(d);
    g_LocalPlayer = -1;
    for (int round = 0; round < 12; ++round) {
        // Rounds 0 to 3 pair a player with the next seat, 4 to 7 with the second next, 8 to 11
        // with the third, so each ordered pair comes up once. Round 5, for example, gives a = 1
        // and b = 7 % 4 = 3.
        const int a = round % 4, b = (round + 1 + round / 4) % 4;
        // Players knocked out in earlier rounds stay down and are skipped, so fewer than 12
        // battles may run.
        if (a == b || g_Players[size_t(a)].hp < 1 || g_Players[size_t(b)].hp < 1)
            continue;
        g_Players[size_t(a)].stars = 20;
        Rule_StartBattle(a, b, 0, 0, g_Players[size_t(a)].panel, 1);
        EXPECT_LT(RunBattle(), 50000) << "battle " << round << " ends";
    }
    // The number of battles depends on who survives, so the log is compared with the match's own
    // count instead of a fixed number.
    EXPECT_EQ(g_BattleLog.size(), size_t(g_MatchAchievements.battles));
    for (const CInGamePlayer& p : g_Players) {
        EXPECT_GE(p.hp, 0);
        EXPECT_LE(p.hand.size(), 10u);
    }
}

TEST(BattleDamage, DefendAndEvadeTies)
{
    // Defending subtracts and raises the result to at least 1: 9 - 5 is 4, while 5 - 9 and 7 - 7
    // both become 1. Evading is all or nothing: 7 against 7 takes the full 7, and 7 against 8
    // gives -1, the mark of a miss.
    struct {
        int32_t attack, defence;
        bool evaded;
        int32_t damage;
    } cases[] = {
        {9, 5, false, 4}, {5, 9, false, 1}, {7, 7, false, 1}, // defend: never below 1
        {7, 7, true, 7},  {7, 8, true, -1}, {8, 7, true, 8},  // evade: a tie is a full hit
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rule_BattleHitDamage(c.attack, c.defence, c.evaded), c.damage) << c.attack << " vs " << c.defence;
}

TEST_F(Battle, StarsTakenFromAKnockedOutSide)
{
    // The plain rule takes half, rounded down: 7 gives 3. Half of 40 would be 20, so the other
    // rows show the take changed: 5 in mode 3, 10 from a losing 10019 or 20017, 25 from a losing
    // 30003, and 30 for a winning 30002 over a level 2 loser.
    struct {
        int32_t loserUnit, winnerUnit, stars, level, mode;
        int32_t expected;
    } cases[] = {
        {100, 100, 7, 0, 0, 3},   {100, 100, 40, 0, 3, 5},   {10019, 100, 40, 0, 0, 10}, {20017, 100, 40, 0, 0, 10},
        {30003, 100, 40, 0, 0, 25}, {100, 30002, 40, 2, 0, 30},
    };
    for (const auto& c : cases) {
        g_GameMode = c.mode;
        P(0).unitId = c.loserUnit;
        P(0).stars = c.stars;
        P(0).level = c.level;
        // The sides are built by hand and are given no stars or level, so the rule has to take
        // those from the player record that participant names.
        SBattleCombatant loser, winner;
        loser.participant = 0;
        loser.unitId = c.loserUnit;
        winner.participant = 1;
        winner.unitId = c.winnerUnit;
        EXPECT_EQ(Rule_GetStarsLostInBattle(loser, winner), c.expected) << c.loserUnit << " mode " << c.mode;
    }
    g_GameMode = 0;
    g_FieldNpcs.assign(1, SFieldNpc());
    g_FieldNpcs[0].stars = 12;
    SBattleCombatant npc, winner;
    // Participant 100 stands for g_FieldNpcs[0], not for a player; its 12 stars are read from that
    // record.
    npc.participant = 100;
    winner.participant = 0;
    EXPECT_EQ(Rule_GetStarsLostInBattle(npc, winner), 12) << "a neutral unit loses all it carries";
}

TEST_F(Battle, ANeutralUnitKnockedOutGivesItsStarsAndWinsExceptTo20023)
{
    g_FieldNpcs.assign(1, SFieldNpc());
    g_FieldNpcs[0].unitId = 10000;
    g_FieldNpcs[0].hp = 1;
    g_FieldNpcs[0].stars = 9;
    P(0).unitId = 20023;
    P(0).hp = 20;
    Rule_StartBattle(0, 100, 0, 0, -1, 1);
    RunBattle();
    EXPECT_EQ(g_FieldNpcs[0].hp, 0);
    EXPECT_EQ(P(0).stars, 9);
    EXPECT_EQ(P(0).wins, 0) << "unit 20023 takes no wins from neutral units";
}

// Filled by the observer below and read by the test. It is at namespace scope because a plain
// function has no captures to reach a local list.
std::vector<int> s_OwnerLines;

void RecordOwnerLine(int, int category, int, int player, int)
{
    if (player == 1)
        s_OwnerLines.push_back(category);
}

TEST_F(Battle, TheOwnerOfANeutralUnitSpeaksAsUnit20027OnlyOfSmallAndLargeTakes)
{
    g_FieldNpcs.assign(1, SFieldNpc());
    g_FieldNpcs[0].unitId = 10000;
    P(1).unitId = 20027;
    g_VoiceRequestObserver = RecordOwnerLine;
    // The takes are 10, 11, 49 and 50, the values on both sides of the two limits: 10 still counts
    // as small, 50 already as large, and 11 to 49 bring no line.
    const struct {
        int32_t stars; // the loser's; half of them are taken
        int expected;  // the owner's line, 0 for none
    } cases[] = {{20, 572}, {22, 0}, {98, 0}, {100, 573}};
    for (const auto& c : cases) {
        // The battle is set up by hand instead of started, so that the knock-out rule runs alone.
        // Side 0 is a neutral unit that belongs to player 1.
        g_Battle = SBattleState();
        g_Battle.active = 1;
        Side(0).participant = 100;
        Side(0).unitId = 10000;
        Side(0).ownerPlayer = 1;
        Side(1).participant = 0;
        Side(1).unitId = 100;
        P(0).stars = c.stars;
        P(0).hp = 0;
        s_OwnerLines.clear();
        // The first argument is the winning side and the second the side knocked out.
        Rule_BattleKnockOut(0, 1);
        // The stars go to the neutral unit's owner. They are cleared afterwards so that the next
        // row's total starts from 0.
        EXPECT_EQ(P(1).stars, c.stars / 2);
        P(1).stars = 0;
        int said = 0;
        // The owner may have asked for other lines too, so the two categories in question are
        // picked out of all that were recorded.
        for (int category : s_OwnerLines)
            if (category == 572 || category == 573)
                said = category;
        EXPECT_EQ(said, c.expected) << c.stars / 2 << " stars taken";
    }
    // The observer is global and would go on recording in later tests.
    g_VoiceRequestObserver = nullptr;
}

// A local avenger (co-op role 3) on unit 20017 or 20018 that knocks out one of the neutral units
// 10002..10005 in a co-op match adds a battle to the save's count (the results' hat 12 at 7).
TEST_F(Battle, TheAvengerPairsCoopKnockOutsAreCountedInTheSave)
{
    // The first two rows meet all the conditions. Each later row departs from the first in a
    // single field, so a wrong count points at the condition that failed.
    const struct {
        const char* what;
        int32_t mode, unit, role, controller, npcUnit;
        int added;
    } cases[] = {
        {"unit 20017 as the avenger", GameModeCoopBoss, 20017, 3, kControllerLocalHuman, 10002, 1},
        {"unit 20018, neutral 10005", GameModeCoopBoss, 20018, 3, kControllerLocalHuman, 10005, 1},
        {"another role", GameModeCoopBoss, 20017, 2, kControllerLocalHuman, 10002, 0},
        {"another unit", GameModeCoopBoss, 100, 3, kControllerLocalHuman, 10002, 0},
        {"a computer's knock-out", GameModeCoopBoss, 20017, 3, kControllerLocalCpu, 10002, 0},
        {"another neutral unit", GameModeCoopBoss, 20017, 3, kControllerLocalHuman, 10006, 0},
        {"not a co-op match", GameModeStandard, 20017, 3, kControllerLocalHuman, 10002, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_GameMode = c.mode;
        g_FieldNpcs.assign(1, SFieldNpc());
        g_FieldNpcs[0].unitId = c.npcUnit;
        P(0).unitId = c.unit;
        P(0).controllerKind = c.controller;
        Match_SetCoopRole(P(0), c.role);
        g_Battle = SBattleState();
        g_Battle.active = 1;
        Side(0).participant = 0;
        Side(0).unitId = c.unit;
        Side(1).participant = 100;
        Side(1).unitId = c.npcUnit;
        // Starting at 4 and not 0 makes a count that was reset show up as well as one that was not
        // raised.
        g_SaveData.BattleFeatCount = 4;
        Rule_BattleKnockOut(0, 1);
        EXPECT_EQ(g_SaveData.BattleFeatCount, 4 + c.added);
    }
    // The save, the mode and the neutral units are shared with other tests, so they are put back
    // by hand.
    g_SaveData.BattleFeatCount = 0;
    g_GameMode = GameModeStandard;
    g_FieldNpcs.clear();
}

TEST_F(Battle, TheKnockOutEndTakesTheBossOffTheBoardOnceItHasNoHitPointsLeft)
{
    // The boss is in the second slot, so the rule has to find it by isBoss and not by position.
    g_FieldNpcs.assign(2, SFieldNpc());
    g_FieldNpcs[1].isBoss = 1;
    for (int32_t bossHp : {3, 0}) {
        g_FieldNpcs[1].hp = bossHp;
        g_MatchState.tallies.bossAppeared[0] = g_MatchState.tallies.bossAppeared[1] = 1;
        g_Battle = SBattleState();
        g_Battle.active = 1;
        g_Battle.state = 900;
        // With the timer at 201 a single call is enough to leave state 900 for 901.
        g_Battle.timer = 201;
        Rule_BattleStepKnockOutEnd();
        EXPECT_EQ(g_Battle.state, 901);
        // The two entries differ: the first says whether the boss is on the board and is cleared
        // once it is at 0 HP; the second records that it has appeared and stays set.
        EXPECT_EQ(g_MatchState.tallies.bossAppeared[0], bossHp > 0 ? 1 : 0) << "boss at " << bossHp << " HP";
        EXPECT_EQ(g_MatchState.tallies.bossAppeared[1], 1) << "it appears only once a match";
    }
    g_MatchState.tallies.bossAppeared[0] = g_MatchState.tallies.bossAppeared[1] = 0;
}

TEST_F(Battle, BattleCardEffects)
{
    Rule_StartBattle(0, 1, 0, 0, -1, 1);
    // Effects are measured as differences from these copies, so the checks do not depend on the
    // units' own values.
    const SBattleCombatant start0 = Side(0), start1 = Side(1);
    // Puts back the two sides, the reversal count and the retreat mode, and nothing else. Stars,
    // hands and HP carry over from one block to the next, so a block has to set those it relies
    // on.
    auto reset = [&]() {
        Side(0) = start0;
        Side(1) = start1;
        g_Battle.reversalCount = 0;
        g_Battle.retreatMode = 0;
    };
    // 138 at 0 stars still gives +1 attack and +1 defence.
    P(0).stars = 0;
    Rule_ApplyBattleCard(0, 138);
    EXPECT_EQ(Side(0).attack, start0.attack + 1);
    EXPECT_EQ(Side(0).defence, start0.defence + 1);
    reset();
    // 108: the hand size now + 1.
    P(0).hand.assign(3, SHandCard{150, 0, 0});
    Rule_ApplyBattleCard(0, 108);
    EXPECT_EQ(Side(0).attack, start0.attack + 4);
    EXPECT_EQ(Side(0).evasion, start0.evasion - 4);
    reset();
    // 165 at 1 HP does nothing; above it costs 1 HP of the live record.
    P(0).hp = 1;
    Rule_ApplyBattleCard(0, 165);
    EXPECT_EQ(Side(0).attack, start0.attack);
    P(0).hp = 4;
    Rule_ApplyBattleCard(0, 165);
    EXPECT_EQ(P(0).hp, 3);
    EXPECT_EQ(Side(0).attack, start0.attack + 2);
    reset();
    // 166 only on side 1.
    Rule_ApplyBattleCard(0, 166);
    EXPECT_TRUE(Side(0).mayAttack);
    Rule_ApplyBattleCard(1, 166);
    EXPECT_FALSE(Side(1).mayAttack);
    EXPECT_EQ(Side(1).defence, start1.defence + 3);
    reset();
    // Two reversals cancel out.
    Rule_ApplyBattleCard(0, 168);
    Rule_ApplyBattleCard(1, 168);
    // The reversals are counted as the cards are applied, and these steps then act on the count,
    // so attack is read after them.
    Rule_ApplyRevealValueSteps();
    EXPECT_EQ(Side(0).attack, start0.attack);
    reset();
    Rule_ApplyBattleCard(0, 168);
    Rule_ApplyRevealValueSteps();
    EXPECT_EQ(Side(0).attack, -start0.attack);
    reset();
    // 1000 against a played card: no retreat, no stars move.
    P(1).stars = 30;
    // The opponent's battleCard decides what 1000 does, so both fields are filled in by hand
    // before the call.
    Side(0).battleCard = 162;
    Side(1).battleCard = 1000;
    Rule_ApplyBattleCard(1, 1000);
    EXPECT_EQ(g_Battle.retreatMode, 0);
    EXPECT_EQ(P(1).stars, 30);
    // Against no card: a paid retreat of (level + 1) x 5 stars to the other side.
    Side(0).battleCard = 0;
    Rule_ApplyBattleCard(1, 1000);
    EXPECT_EQ(g_Battle.retreatMode, 1);
    EXPECT_EQ(P(1).stars, 25);
    // Player 0 still has the 0 stars set for card 138, so 5 is the whole payment. At level 0 it is
    // (0 + 1) x 5, which takes player 1 from 30 to 25.
    EXPECT_EQ(P(0).stars, 5);
    reset();
    // 1005 when the attacker's attack is below its defence: a 1-point hit, then no further exchange.
    Side(0).attack = 0;
    Side(0).defence = 3;
    Rule_ApplyShieldCounterCard(1, 1005);
    EXPECT_EQ(g_Battle.damage, 1);
    EXPECT_EQ(g_Battle.exchangeLimit, 0);
    EXPECT_TRUE(g_Battle.noSpoils);
    EXPECT_EQ(g_Battle.state, 510);
}

TEST_F(Battle, TheComputerDefenderChoosesByTheAttackAndItsDice)
{
    Rule_StartBattle(0, 1, 0, 0, -1, 1);
    SBattleCombatant& d = Side(1);
    // A fixed evasion leaves the gap to the attack as the deciding number: 9 is 7 above it, 4 is 2
    // above it, and 6 is 4 above it.
    d.evasion = 2;
    P(1).hp = 10;
    EXPECT_EQ(Rule_CpuChooseDefendOrEvade(9, 1), 0) << "9 against 2: defend";
    EXPECT_EQ(Rule_CpuChooseDefendOrEvade(4, 1), 1) << "4 against 2: evade";
    int evades = 0;
    // At one in five, 500 calls should evade about 100 times. The bounds of 40 and 160 are more
    // than six standard deviations away, so chance alone will hardly break them.
    for (int i = 0; i < 500; ++i)
        evades += Rule_CpuChooseDefendOrEvade(6, 1);
    EXPECT_GT(evades, 40) << "6 against 2 evades on a draw of 4 (one in five)";
    EXPECT_LT(evades, 160);
    // Evasion 2 plus the forced 3 makes 5. That beats an attack of 4, but only ties with 5, and a
    // tied evasion takes the full hit.
    g_Battle.forcedFace[1] = 3;
    EXPECT_EQ(Rule_CpuChooseDefendOrEvade(4, 1), 1) << "forced 3 beats a gap of 2";
    EXPECT_EQ(Rule_CpuChooseDefendOrEvade(5, 1), 0) << "but not a gap of 3";
    // -1 means that no face is forced.
    g_Battle.forcedFace[1] = -1;
    P(1).hp = 1;
    EXPECT_EQ(Rule_CpuChooseDefendOrEvade(9, 1), 1) << "at 1 HP it evades";
    // The ban on evading outranks the rule for 1 HP: the same attack now has to be defended.
    d.mayEvade = 0;
    EXPECT_EQ(Rule_CpuChooseDefendOrEvade(9, 1), 0);
}

TEST_F(Battle, TheComputersEstimatesChangeNothingOfTheMatch)
{
    P(0).unitId = 10029;
    Rule_ApplyStatusEffect(Effect(2573), 0, false, 999);
    P(0).hand = {SHandCard{165, 0, 0}, SHandCard{162, 0, 0}};
    P(0).hp = 4;
    Rule_StartBattle(0, 1, 0, 0, -1, 1);
    // The hash is taken after the status, the hand and the real start, so a difference later can
    // come only from the estimates.
    const uint64_t before = Match_ComputeStateHash();
    const SBattleCombatant side0 = Side(0);
    Rule_CpuRateBattle(0, 1, false);
    Rule_CpuRateBattle(1, 0, true);
    Rule_RateCpuBattleCard(165, Side(0), Side(1), 50.0, 50.0);
    Rule_ChooseCpuBattleCard(0, Side(0), Side(1), true);
    Rule_CpuChooseDefendOrEvade(7, 0);
    EXPECT_EQ(Match_ComputeStateHash(), before);
    EXPECT_EQ(P(0).hp, 4) << "card 165's rating lowers only its copy";
    EXPECT_EQ(Side(0).attack, side0.attack);
    // An estimate that ran the start effects on the live record would leave a second stack here.
    EXPECT_EQ(Rule_SumStatusStacks(0, 2600), 1) << "the one 2600 of the real start, none from estimates";
}

TEST_F(Battle, TheModelsRulesAtTheEdges)
{
    SBattleCombatant d, a;
    // The estimates are built from both points of view: d is player 1 facing 0, a is player 0
    // facing 1. The HP changed below is the estimate's own, not the player's.
    Rule_CpuBuildEstimate(d, 1, 0, false);
    Rule_CpuBuildEstimate(a, 0, 1, false);
    d.estimateHp = 1;
    double s = 0.0;
    // True means defend and false evade; the rating comes back through s.
    EXPECT_FALSE(Rule_CpuChooseDefence(d, a, s)) << "1 HP always evades";
    d.estimateHp = 5;
    Rule_ApplyStatusEffect(Effect(146), 1, false, 999);
    Rule_CpuChooseDefence(d, a, s);
    EXPECT_EQ(s, 100.0) << "status 146: nothing can knock it out";
    for (int q = 1; q < 4; ++q) {
        const double v = Rule_CpuRateBattle(0, q, false);
        EXPECT_GE(v, -70.0);
        EXPECT_LE(v, 100.0);
    }
    d.estimateHp = 1;
    EXPECT_EQ(Rule_RateCpuBattleCard(1046, d, a, 50.0, 50.0), 100.0);
}

TEST_F(Battle, SidesFollowTheirRecordsWhenThePlayerListMoves)
{
    P(0).hp = 30;
    P(1).hp = 30;
    Rule_StartBattle(0, 1, 0, 0, -1, 1);
    // The sides name their fighters by index. A pointer kept from the start would dangle once the
    // growing list moves its records.
    for (int i = 0; i < 8; ++i) {
        g_Players.emplace_back(); // the list reallocates under the running battle
        // The index has to match the slot, as it does for the players already in the list.
        g_Players.back().playerIndex = int(g_Players.size()) - 1;
    }
    RunBattle();
    EXPECT_LT(P(0).hp, 30);
    EXPECT_LT(P(1).hp, 30);
    EXPECT_EQ(Rule_GetCombatantHp(Side(0)), P(Side(0).participant).hp);
}

// A remote computer side's messages: bad ones are dropped, the battle waits for a good one.
std::deque<SGamePacket> g_Incoming;

// False means that nothing has arrived, and the battle asks again on a later update.
bool FromQueue(int, int, SGamePacket& packet)
{
    if (g_Incoming.empty())
        return false;
    packet = g_Incoming.front();
    g_Incoming.pop_front();
    return true;
}

// Builds a message of type 3 with the faces as single bytes from byte 8 on. The values are not
// checked, so that bad faces can be sent as well.
SGamePacket Roll(std::initializer_list<int> faces)
{
    SGamePacket p = Match_MakeGameMessage(3);
    int i = 0;
    for (int f : faces)
        p[size_t(8 + i++)] = uint8_t(f);
    return p;
}

TEST_F(Battle, BadMessagesFromPeersAreDroppedAndTheBattleWaitsForAGoodOne)
{
    P(1).controllerKind = kControllerRemoteCpu;
    P(0).hp = P(1).hp = 40;
    g_BattleMessageSource = FromQueue;
    Rule_StartBattle(1, 0, 0, 0, -1, 1); // the remote side attacks first
    // Steps to state 200, where the remote attacker's roll is awaited. The check on active ends
    // the loop should the battle finish first.
    while (g_Battle.state != 200 && g_Battle.active)
        Rule_UpdateBattle();
    // The two bad rolls come first: were either accepted, the sum would be 9 or 0 and not 4. Ten
    // updates leave room to drop both and still take the third.
    g_Incoming = {Roll({9}), Roll({0}), Roll({4})};
    for (int i = 0; i < 10 && g_Battle.state == 200; ++i)
        Rule_UpdateBattle();
    EXPECT_EQ(g_Battle.state, 210);
    EXPECT_EQ(g_Battle.refusedMessages, 2) << "faces 9 and 0 are no die's";
    EXPECT_EQ(g_Battle.diceSum[0], 4);

    SGamePacket card = Match_MakeGameMessage(9);
    Match_PutMessageWord(card, 8, 5); // no such hand card
    Match_PutMessageWord(card, 12, 0);
    EXPECT_FALSE(Rule_IsValidBattleCardMessage(card, 0));
    // 99 passes although no hand is that large, so it is a special value and not a position. The
    // word at byte 12 is the side, which has to agree with the second argument.
    Match_PutMessageWord(card, 8, 99);
    EXPECT_TRUE(Rule_IsValidBattleCardMessage(card, 0));
    Match_PutMessageWord(card, 12, 1);
    EXPECT_FALSE(Rule_IsValidBattleCardMessage(card, 0)) << "the side must be the sender's";

    SGamePacket choice = Match_MakeGameMessage(6);
    choice[8] = 1;
    // With evading barred, choice 1 is refused for this side. Choice 2 is refused as no choice at
    // all, and 0, to defend, remains.
    Side(1).mayEvade = 0;
    EXPECT_FALSE(Rule_IsValidDefenderChoiceMessage(choice, 1));
    choice[8] = 2;
    EXPECT_FALSE(Rule_IsValidDefenderChoiceMessage(choice, 1));
    choice[8] = 0;
    EXPECT_TRUE(Rule_IsValidDefenderChoiceMessage(choice, 1));

    SGamePacket random = Match_MakeGameMessage(25);
    // The values take two bytes, low byte first: 0x96 and 0x00 make 150. 0xFFFF means no card, and
    // a message with that in both places is valid.
    random[8] = 0x96; // card 150 for a side that played no 1023
    random[9] = 0;
    random[10] = random[11] = 0xFF;
    EXPECT_FALSE(Rule_IsValidRandomCardsMessage(random));
    random[8] = random[9] = 0xFF;
    EXPECT_TRUE(Rule_IsValidRandomCardsMessage(random));
}

TEST_F(Battle, VoiceLineTables)
{
    P(0).unitId = 101;
    P(1).unitId = 105;
    EXPECT_EQ(Rule_GetPairLineCategory(0, 1, 1), 170);
    EXPECT_EQ(Rule_GetPairLineCategory(0, 1, 0), 0) << "170 is for the first speaker only";
    P(0).unitId = 104;
    P(1).unitId = 100;
    EXPECT_EQ(Rule_GetPairLineCategory(0, 1, 0), 276);
    P(0).unitId = 20026;
    P(1).unitId = 101;
    // The list holds the player behind each knock-out. {0} is a first time for player 0; in {0, 2,
    // 0} player 0 appears twice, which brings the special line.
    P(1).knockedOutBy = {0};
    EXPECT_EQ(Rule_GetKnockOutLineCategory(0, 1), 0) << "the first knock-out: the generic line";
    P(1).knockedOutBy = {0, 2, 0};
    EXPECT_EQ(Rule_GetKnockOutLineCategory(0, 1), 539);
    g_FieldNpcs.assign(1, SFieldNpc());
    // The neutral unit is the same 101 that just earned player 1 the line, so the 0 comes from it
    // being no player and not from its unit.
    g_FieldNpcs[0].unitId = 101;
    EXPECT_EQ(Rule_GetKnockOutLineCategory(0, 100), 0) << "a neutral unit counts no knock-outs";
}

} // namespace
