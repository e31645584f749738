// One exchange of a battle: dice counts, rolls, damage and the extra exchanges.
#pragma once

#include <cstdint>

int32_t Rule_GetAttackDiceCount(int side);
// Rolls a side's dice into the battle record (bias, 3-sided dice under 2538, forced face, die
// mode) and returns the sum.
int32_t Rule_RollBattleDice(int side, int32_t bias);
void Rule_StartBattleDice(int side, int32_t count, int32_t unit);
void Rule_UpdateBattleDice(int side);
// The damage of a hit before the damage rules: defend max(1, A - D); evade -1 when A < E, else A.
int32_t Rule_BattleHitDamage(int32_t attackTotal, int32_t defenceTotal, bool evaded);
// The hit-point-loss reactions of a side (attack from lost hit points; the attacker's drain).
void Rule_ApplyHpLossReactions(int side, int attackerSide);
