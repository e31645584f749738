// The computer players' battle model: survival estimates on copies of the sides, battle ratings
// and the battle-card choice. Every estimate works on value copies (their own hit points) and
// changes nothing of the match.
#pragma once

#include <cstdint>

#include "match/state/battle_state.h"

// A copy of a side for an estimate: it carries the side's hit points as its own value.
SBattleCombatant Rule_CpuEstimateCopy(const SBattleCombatant& c);
void Rule_CpuBuildEstimate(SBattleCombatant& out, int p, int q, bool noPassives);
void Rule_CpuApplyStatusesToEstimate(SBattleCombatant& e);
int32_t Rule_CpuAttackDiceCount(const SBattleCombatant& a);
int32_t Rule_CpuCardBonusGuess(int viewer, const SBattleCombatant& a);
double Rule_CpuDefendSurvival(const SBattleCombatant& d, const SBattleCombatant& a, int32_t bonus, int32_t dice);
double Rule_CpuEvadeSurvival(const SBattleCombatant& d, const SBattleCombatant& a, int32_t bonus, int32_t dice);
bool Rule_CpuHasStarGoal(int p);
bool Rule_CpuChooseDefence(const SBattleCombatant& d, const SBattleCombatant& a, double& survival);
double Rule_CpuSurvivalChance(const SBattleCombatant& d, const SBattleCombatant& a);
double Rule_CpuThreatLevel(const SBattleCombatant& e, double survival);
int32_t Rule_CpuStarsAtStake(const SBattleCombatant& e);
double Rule_CpuRateCostRoom(int p, int32_t card);
double Rule_CpuRateHandRoom(int p, int32_t card);
double Rule_CpuRateDamage(int32_t n, const SBattleCombatant& own, const SBattleCombatant& other, int32_t card);
double Rule_CpuRateGoalReward(const SBattleCombatant& own, const SBattleCombatant& other, double x, bool flag);
double Rule_CpuRateStarReward(const SBattleCombatant& own, const SBattleCombatant& other, double x, bool flag);
double Rule_CpuRateBattleReward(const SBattleCombatant& own, const SBattleCombatant& other, double x, bool flag);
// A battle of p against q (flag: p is attacked first).
double Rule_CpuRateBattle(int p, int q, bool flag);
double Rule_RateCpuBattleCard(int32_t card, const SBattleCombatant& own, const SBattleCombatant& other,
                              double ownSurvival, double otherSurvival);
// A hand index, or 99 for no card.
int32_t Rule_ChooseCpuBattleCard(int p, const SBattleCombatant& own, const SBattleCombatant& other, bool sideFlag);
bool Rule_CpuIsHomeNormaBattle(int a, int b);
bool Rule_CpuStandsOnHomePanel(int p);
