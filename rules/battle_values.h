// Battle values: what panels, units, statuses, held cards and battle cards do to the sides'
// attack, defence and evasion and to the battle's other knobs (dice, faces, damage fields,
// exchanges, retreat, reversal).
#pragma once

#include <cstdint>

struct SBattleCombatant;

constexpr int32_t kBattleValueLimit = 9;

// Attack -1 when an object on the panel carries card 750.
void Rule_ApplyPanelBattleModifier(SBattleCombatant& c, int panel);
// The unit's passives and the statuses that reshape its values. estimateOnly (ours): the record is
// a copy for a computer player's estimate, so nothing outside it changes (no status is gained, no
// sound plays).
void Rule_ApplyUnitBattleModifiers(SBattleCombatant& c, int p, int o, bool sound, bool noPassives,
                                   bool estimateOnly = false);
void Rule_ApplyBattleStatuses();
void Rule_ApplyHeldCardBattleModifiers();
void Rule_ApplyLateUnitBattleModifiers(SBattleCombatant& c);
// A revealed card of a side (and the reveal-time passives of its unit).
void Rule_ApplyBattleCard(int side, int32_t card);
// Card 1005 only.
void Rule_ApplyShieldCounterCard(int side, int32_t card);
// The value steps of the reveal after the cards (unit 20006, charge, hit-point-loss reactions,
// clamp, reversal).
void Rule_ApplyRevealValueSteps();
void Rule_ClampBattleValues(SBattleCombatant& c);
