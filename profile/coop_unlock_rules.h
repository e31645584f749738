// The co-op rules of the profile that the match and the deck screens apply: what a co-op deck may
// hold and what each card costs in deck points, the default co-op deck, whether a player's role
// has reached an unlock, and the abilities a role and level give at the start of a co-op match.
#pragma once

#include <cstdint>
#include <vector>

class CInGamePlayer;

// 0, 2 or 5 deck points, or 999 for a card never allowed.
int32_t Profile_GetCoopDeckPointCost(int32_t cardId);
// False for a card of the co-op exclusion list, else true unless it costs 999.
bool Profile_IsCardAllowedInCoopDeck(int32_t cardId);
std::vector<int32_t> Profile_GetDefaultCoopDeck();
// The first row of the player's role table with that unlock decides (reached by the co-op level);
// false outside co-op records (role not 0..4).
bool Profile_HasCoopUnlock(int player, int32_t kind);
// The status effects the record's role rows reached give at its match level.
void Profile_ApplyCoopAbilities(CInGamePlayer& record);
// The status effect an unlock kind gives at a match level, 0 none.
int32_t Profile_GetCoopAbilityStatus(int32_t kind, int32_t matchLevel);
