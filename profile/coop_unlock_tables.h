// The co-op roles' unlock tables: what each of the five roles (attacker, guardian, support,
// avenger, dealer) gains at which of its levels, the rating of every unit for every role, the
// cards a co-op deck may not hold, and the lookups the role window, the results and the match make
// over them. Everything is built in memory from fixed values.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "text/card_text.h"

class CInGamePlayer;

struct SCoopUnlockEntry {
    int32_t level = 0;
    int32_t kind = 0; // 0 none, 1 vorns, 2 deck point, 3 ability
    int32_t value = 0; // ability 1..36, 37 the role hyper card; 0 for vorns and deck points
    int32_t menuText = -1; // 747 vorns, 748 deck point, -1 ability
    int32_t abilityText = 0; // 281 + ability
};

constexpr int kCoopRoles = 5;
constexpr int32_t kCoopRoleHyperAbility = 37;
constexpr int32_t kCoopRoleHyperLevel = 10;

using CoopRatings = std::array<int32_t, kCoopRoles>;

extern std::vector<std::vector<SCoopUnlockEntry>> g_CoopUnlockTables;
extern std::map<int32_t, CoopRatings> g_CoopRoleRatings;
extern std::vector<int32_t> g_CoopExcludedCards;

void Profile_BuildCoopUnlockTables();
void Profile_AddCoopVornRows(int32_t role, const std::vector<int32_t>& levels);
void Profile_BuildCoopRoleRatings();
void Profile_BuildCoopExcludedCards();

// The role's rows (built first when empty); an empty list for a role outside 0..4.
const std::vector<SCoopUnlockEntry>& Profile_GetCoopUnlockTable(int32_t role);
// The rows without vorns, by level (0 counts as 99), equal levels in table order.
std::vector<SCoopUnlockEntry> Profile_GetSortedCoopUnlocks(int32_t role);
// The list without the abilities whose upgrade is reached.
std::vector<SCoopUnlockEntry> Profile_FilterSupersededAbilities(const std::vector<SCoopUnlockEntry>& rows);
bool Profile_IsCoopAbilityUnlocked(int32_t role, int32_t ability);
bool Profile_IsAbilityUpgradeUnlocked(int32_t ability);
// Roles 0..2 always, 3 once the avenger is unlocked, 4 with the summer event's co-op reward.
bool Profile_IsCoopRoleAvailable(int32_t role);
int32_t Profile_CountVisibleCoopRoles();
std::vector<int32_t> Profile_ListVisibleCoopRoles();

// The unit's five ratings (0 best .. 4 worst); zeros for a unit not in the map, which is not
// added to it.
CoopRatings Profile_GetCoopRoleRatings(int32_t unitId);
int32_t Profile_GetCoopRoleRating(int32_t unitId, int32_t role);

int32_t Profile_GetCoopAbilityCard(int32_t ability, bool onlyUnlocked);
SCardText Profile_GetCoopAbilityText(int32_t ability, int32_t role);
std::string Profile_GetCoopAbilityName(int32_t ability, int32_t role);
std::string Profile_GetCoopAbilityDescription(int32_t ability, int32_t role);

// The five ability counters: 99 unavailable, 0 ready, 1..98 turns to wait.
void Profile_ResetCoopAbilityCounters(CInGamePlayer& record);
void Profile_CountDownCoopAbilityCounters(CInGamePlayer& record);
