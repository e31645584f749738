// Stand-ins for the co-op role data of the profile that the match reads, until the results and
// profile screens are built (docs/stubs.md): the cooldowns of the role abilities, and the test
// hooks that grant unlocks and replace deck-point costs (the rules are profile/coop_unlock_rules.h).
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "profile/coop_unlock_rules.h"

class CInGamePlayer;

// Set when a knock-out defeats unit 10024; cleared by the match setup.
extern uint8_t g_Unit10024Defeated;

// 99 each, then 0 for each ability whose unlock the role reaches (abilities 39..42 and 44 are
// unlocks 6, 12, 21, 27 and 35).
void Profile_InitCoopCooldowns(CInGamePlayer& record);
// Each cooldown from 1 to 98 loses 1.
void Profile_CountDownRoleCooldowns(CInGamePlayer& record);

// Test hooks: the unlock kinds of a player index, and costs that replace the table's.
void Profile_SetStubCoopUnlocks(int player, const std::set<int32_t>& kinds);
// In the co-op mode, whether a test granted the player that unlock.
bool Profile_IsStubCoopUnlockGranted(int player, int32_t kind);
std::map<int32_t, int32_t>& Profile_StubCoopCosts();
