// Stand-ins for the co-op role data of the profile that the match and the starting decks read,
// until the results and profile screens and the co-op bosses are built (docs/stubs.md). Roles
// reach their abilities by the unlock tables (or a test grants them, Profile_SetStubCoopUnlocks);
// costs follow a simple table of ours; the cooldown count-down and the default co-op deck are complete.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

class CInGamePlayer;

// Set when a knock-out defeats unit 10024; cleared by the match setup.
extern uint8_t g_Unit10024Defeated;

// In the co-op mode, whether the player's role has reached ability k (its table's first row of
// it), or a test granted it.
bool Profile_HasCoopUnlock(int player, int32_t kind);
void Profile_ApplyCoopAbilities(CInGamePlayer& record);
// 99 each, then 0 for each ability whose unlock the role reaches (abilities 39..42 and 44 are
// unlocks 6, 12, 21, 27 and 35).
void Profile_InitCoopCooldowns(CInGamePlayer& record);
// Each cooldown from 1 to 98 loses 1.
void Profile_CountDownRoleCooldowns(CInGamePlayer& record);
// 0, 2 or 5, or 999 for a card not allowed. The stand-in: 999 for a card not in the card table or
// of the hyper class, 0 for ids below 200, 2 below 1000, 5 above.
int32_t Profile_GetCoopDeckPointCost(int32_t cardId);
bool Profile_IsCardAllowedInCoopDeck(int32_t cardId);
std::vector<int32_t> Profile_GetDefaultCoopDeck();

// Test hooks: the unlock kinds of a player index, and costs that replace the table's.
void Profile_SetStubCoopUnlocks(int player, const std::set<int32_t>& kinds);
std::map<int32_t, int32_t>& Profile_StubCoopCosts();
