// What a battle yields: the amounts taken from a knocked-out side, the knock-out, the revenge
// strike and the end of the battle.
#pragma once

#include <cstdint>

struct SBattleCombatant;

int32_t Rule_GetStarsLostInBattle(const SBattleCombatant& loser, const SBattleCombatant& winner);
int32_t Rule_GetChipsLostInBattle(const SBattleCombatant& loser);
int32_t Rule_GetSnowLostInBattle(const SBattleCombatant& loser);
