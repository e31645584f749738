// Damage: the one way damage outside a battle reaches a player's unit, and the final damage of a
// hit inside a battle. Both apply the damage-cutting statuses (146 no damage, 2528 a cut paid in
// stacks); outside battle also 2651 (absorbs its stacks), 2541 (reflects) and the attacker's held
// card 1051 (heals by the damage).
#pragma once

#include <cstdint>

// Damage dealt (0 for an invalid or knocked-out target). attacker -1: no player.
int32_t Rule_DamagePlayer(int attacker, int target, int32_t amount, bool bypassModifiers, bool showPopup,
                          bool playMotion, bool playVoice, bool quiet);
// The final damage (at least 0) of h hits on side k of the running battle.
int32_t Rule_AdjustBattleDamage(int k, bool defended, int32_t hits);

// The local human's counters of these rules (reset with the match).
struct SDamageCounters {
    int32_t card1051Healing = 0;
    int32_t battleStarsStolen = 0;
    uint8_t coopBossHurt = 0;
};
extern SDamageCounters g_DamageCounters;
