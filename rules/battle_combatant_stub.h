// Stand-in for the two sides of a battle, until the battle is built (docs/stubs.md): the record
// as the match state constructs it (two state words 0).
#pragma once

#include <cstdint>

struct SBattleCombatant {
    int32_t stateWords[2] = {0, 0};
};
