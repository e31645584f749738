// Damage outside battle and in battle: which status decides, what it costs, reflection, the
// attacker's held card 1051, and what a knock-out by damage hands on; the wins a knock-out is
// worth.
#include <gtest/gtest.h>

#include "match/state/battle_state.h"
#include "match/state/player_resources.h"
#include "rules/damage_rules.h"
#include "rules/knockout_followup.h"
#include "rules/status_effects.h"
#include "tests/match/match_test_support.h"

namespace {

using matchtest::Effect;

// Gives all four players 10 of 10 hit points, so the amounts dealt can be read straight from what
// is left.
class DamageRules : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        // The counters are global and would otherwise carry healing and stolen stars over from an
        // earlier test into the exact totals compared here.
        g_DamageCounters = SDamageCounters();
        for (int i = 0; i < 4; ++i)
            P(i).hp = P(i).maxHp = 10;
    }
};

// Under 2528 the damage is a third, rounded up, and the status loses as many stacks as damage is
// dealt: a hit of 7 deals 3 and leaves 6 of 9 stacks. 146 is decided first, so 2528 then keeps all
// 9. 2651 takes off its stack count and is gone after one hit, even when a hit of 3 meets 5
// stacks.
TEST_F(DamageRules, TheFirstStatusThatAppliesDecidesAndCostsItsStacks)
{
    struct SCase {
        const char* name;
        std::vector<SStatusEffect> statuses;
        int32_t amount;
        int32_t dealt;
        int32_t cutStacksLeft; // stacks of 2528 afterwards, -1: not held
        bool absorbLeft;
    };
    const SCase cases[] = {
        {"plain", {}, 3, 3, -1, false},
        {"146 takes all", {Effect(146)}, 5, 0, -1, false},
        {"cut of 1", {Effect(2528, 99, 9)}, 1, 1, 8, false},
        {"cut of 3", {Effect(2528, 99, 9)}, 3, 1, 8, false},
        {"cut of 4", {Effect(2528, 99, 9)}, 4, 2, 7, false},
        {"cut of 7", {Effect(2528, 99, 9)}, 7, 3, 6, false},
        {"146 before 2528", {Effect(2528, 99, 9), Effect(146)}, 7, 0, 9, false},
        {"2651 absorbs its stacks", {Effect(2651, 99, 5)}, 3, 0, -1, false},
        {"2651 lets the rest through", {Effect(2651, 99, 2)}, 5, 3, -1, false},
    };
    for (const SCase& c : cases) {
        // Hit points and statuses are both set anew for each row, since the previous row has
        // changed them.
        P(1).hp = 10;
        P(1).statusEffects = c.statuses;
        EXPECT_EQ(Rule_DamagePlayer(-1, 1, c.amount, false, true, true, true, false), c.dealt) << c.name;
        EXPECT_EQ(P(1).hp, 10 - c.dealt) << c.name;
        EXPECT_EQ(Rule_GetMaxStatusStacks(1, 2528), c.cutStacksLeft) << c.name;
        EXPECT_EQ(Rule_HasStatusEffect(1, 2651), c.absorbLeft) << c.name;
    }
}

// A hit of 7 is cut to 3, which would cost three stacks where only two are held. The cut still
// applies in full to this hit; the status then goes and 2544 takes its place.
TEST_F(DamageRules, ACutThatRunsOutLeavesItsMarkForSixTurns)
{
    P(1).statusEffects = {Effect(2528, 99, 2)};
    EXPECT_EQ(Rule_DamagePlayer(-1, 1, 7, false, false, false, false, true), 3);
    EXPECT_FALSE(Rule_HasStatusEffect(1, 2528));
    // This has to be an ASSERT: the next line uses the found position as an index, which is only
    // valid when the status is held.
    ASSERT_TRUE(Rule_HasStatusEffect(1, 2544));
    EXPECT_EQ(P(1).statusEffects[size_t(Rule_FindStatusEffect(1, 2544, false))].turns, 6);
}

// The fourth argument is the bypass. Player 1 loses the full 3 in spite of 146, and 2541 still
// sends 3 back, taking player 0 from 5 to 2. Healing by the held 1051 would have shown as a higher
// value.
TEST_F(DamageRules, BypassIgnoresTheCutsButNotTheReflection)
{
    P(1).statusEffects = {Effect(146), Effect(2541)};
    P(0).hand.push_back(SHandCard{1051, 0, 0});
    P(0).hp = 5;
    EXPECT_EQ(Rule_DamagePlayer(0, 1, 3, true, true, true, true, false), 3);
    EXPECT_EQ(P(1).hp, 7);
    EXPECT_EQ(P(0).hp, 2) << "reflected back on the attacker, and no healing by 1051 under bypass";
}

// Both sides hold 2541. The hit of 2 takes player 1 to 8 and comes back once, taking player 0 to
// 8; a second reflection would lower player 1 further.
TEST_F(DamageRules, AReflectedHitHasNoAttackerAndIsNotReflectedAgain)
{
    P(0).statusEffects = {Effect(2541)};
    P(1).statusEffects = {Effect(2541)};
    Rule_DamagePlayer(0, 1, 2, false, true, true, true, false);
    EXPECT_EQ(P(1).hp, 8);
    EXPECT_EQ(P(0).hp, 8);
}

// Two copies times 3 damage heal 6, from 2 to 8. Starting at 2 keeps the result under the maximum
// of 10, so a cap cannot hide a wrong factor.
TEST_F(DamageRules, TheAttackersBloodlustHealsByTheDamageTimesItsCopies)
{
    P(0).hp = 2;
    P(0).hand = {SHandCard{1051, 0, 0}, SHandCard{1051, 0, 0}};
    Rule_DamagePlayer(0, 1, 3, false, true, true, true, false);
    EXPECT_EQ(P(0).hp, 8);
    EXPECT_EQ(g_DamageCounters.card1051Healing, 6);
}

// The return value is the damage really taken, not the amount asked: 5 against 1 hit point returns
// 1. A player already at 0 and an index outside the four players both return 0.
TEST_F(DamageRules, DamageBeyondTheHitPointsKnocksOutWithWhatIsLeft)
{
    P(2).hp = 1;
    EXPECT_EQ(Rule_DamagePlayer(-1, 2, 5, false, true, true, true, false), 1);
    EXPECT_EQ(P(2).hp, 0);
    EXPECT_GE(P(2).reviveNeed, 1) << "the knock-out ran";
    EXPECT_EQ(P(2).timesKnockedOut, 1);
    EXPECT_EQ(Rule_DamagePlayer(-1, 2, 5, false, true, true, true, false), 0) << "nothing more to take";
    EXPECT_EQ(Rule_DamagePlayer(-1, 9, 5, false, true, true, true, false), 0) << "no such player";
}

// The attacker has to be passed for the reward to reach anyone. The 3 wins agree with the row for
// unit 30003 in KnockOutWinsByUnitAndParticipant.
TEST_F(DamageRules, TheBountyUnitPaysItsKnockerStarsAndWins)
{
    P(3).unitId = 30003;
    P(3).hp = 1;
    P(0).stars = 0;
    Rule_DamagePlayer(0, 3, 1, false, false, false, false, true);
    EXPECT_EQ(P(0).stars, 25);
    EXPECT_EQ(P(0).wins, 3);
}

// The steps share one combatant, so each builds on what the last one left. With a bonus of 1 and a
// shield of 2, a hit of 3 becomes 3 + 1 - 2 = 2; with the bonus back at 0 and a factor of 2, a hit
// of 2 becomes 4.
TEST_F(DamageRules, BattleHitsPassChargeBonusShieldAndCuts)
{
    g_Battle = SBattleState();
    SBattleCombatant& hit = g_BattleCombatants[0];
    // The participant ties the combatant to a player: the 146 given to player 1 at the end of this
    // test is what stops this combatant's damage.
    hit.participant = 1;
    hit.unitId = 100;
    g_BattleCombatants[1].participant = 2;
    EXPECT_EQ(Rule_AdjustBattleDamage(0, false, 3), 3);
    hit.flatDamageBonus = 1;
    hit.damageShield = 2;
    EXPECT_EQ(Rule_AdjustBattleDamage(0, false, 3), 2);
    EXPECT_EQ(hit.damageShield, 0) << "the shield is used up";
    hit.flatDamageBonus = 0;
    hit.damageFactor = 2;
    EXPECT_EQ(Rule_AdjustBattleDamage(0, false, 2), 4);
    hit.damageFactor = 1;
    hit.unitId = 20022;
    EXPECT_EQ(Rule_AdjustBattleDamage(0, true, 5), 2) << "20022 defending takes at most 2";
    EXPECT_EQ(Rule_AdjustBattleDamage(0, false, 5), 5);
    P(1).statusEffects = {Effect(146)};
    EXPECT_EQ(Rule_AdjustBattleDamage(0, false, 5), 0);
}

// A hit of 2 with a factor of 3 asks for 6 stars. The victim has 5, so 5 change hands, and the hit
// itself deals nothing even though the stars fell short.
TEST_F(DamageRules, AStarStealTurnsTheHitIntoStarsForTheOpponent)
{
    g_Battle = SBattleState();
    g_BattleCombatants[0].participant = 1;
    g_BattleCombatants[1].participant = 0;
    g_BattleCombatants[0].starStealFactor = 3;
    P(1).stars = 5;
    P(0).stars = 0;
    EXPECT_EQ(Rule_AdjustBattleDamage(0, false, 2), 0);
    EXPECT_EQ(P(1).stars, 0) << "up to 6 asked, 5 there";
    EXPECT_EQ(P(0).stars, 5);
    EXPECT_EQ(g_DamageCounters.battleStarsStolen, 5) << "the opponent is the local human";
    EXPECT_EQ(Rule_AdjustBattleDamage(0, false, 0), 0);
    EXPECT_EQ(P(0).stars, 5) << "a hit of 0 steals nothing";
}

TEST_F(DamageRules, KnockOutsUnder116CountForEachWinnerOnItsOwn)
{
    // Two local humans with unit 20004 under status 116: achievement 46 takes five by one of them.
    for (int w : {0, 1}) {
        P(w).controllerKind = 1;
        P(w).unitId = 20004;
        P(w).statusEffects = {Effect(116)};
    }
    SBattleCombatant loser;
    loser.participant = 2;
    loser.unitId = 100;
    // The winner is built anew on each call, so the running count cannot live in the combatant; it
    // is kept in the player's koWithMark.
    auto knockOuts = [&](int w, int times) {
        SBattleCombatant winner;
        winner.participant = w;
        winner.unitId = 20004;
        for (int i = 0; i < times; ++i)
            Rule_CountPlayerKnockOut(winner, loser);
    };
    // Three and two make five in all, which must not be enough. Only the two further knock-outs by
    // player 0 bring one player to five.
    knockOuts(0, 3);
    knockOuts(1, 2);
    EXPECT_FALSE(testsupport::TestAchievements().count(46)) << "three by one, two by the other";
    knockOuts(0, 2);
    EXPECT_EQ(P(0).koWithMark, 5);
    EXPECT_EQ(P(1).koWithMark, 2);
    EXPECT_TRUE(testsupport::TestAchievements().count(46));
}

// Status 1044 doubles the wins: 2 become 4, 1 becomes 2, and the 0 of unit 10029 stays 0.
// Participants from 100 up are not players.
TEST_F(DamageRules, KnockOutWinsByUnitAndParticipant)
{
    struct SCase {
        int32_t unit;
        int participant;
        bool wanted;
        int32_t wins;
    };
    // Index 3 makes participant 103 the special one, which is worth 3 wins, while the same unit
    // 10020 as participant 101 is worth 1.
    g_SpecialNpcIndex = 3;
    const SCase cases[] = {
        {100, 1, false, 2},     {20017, 1, false, 1}, {20018, 1, false, 2}, {10000, 1, false, 1},
        {30003, 1, false, 3},   {10029, 1, false, 0}, {10029, 1, true, 0},  {100, 1, true, 4},
        {20017, 1, true, 2},    {10005, 100, false, 2}, {10020, 101, false, 1}, {10020, 103, false, 3},
    };
    for (const SCase& c : cases) {
        // Cleared for each row, or the doubling of a wanted row would spill into the rows after
        // it.
        P(1).statusEffects.clear();
        if (c.wanted)
            P(1).statusEffects.push_back(Effect(1044));
        EXPECT_EQ(Rule_GetKnockOutWins(c.unit, c.participant, 1), c.wins) << c.unit << " as " << c.participant;
    }
}

} // namespace
