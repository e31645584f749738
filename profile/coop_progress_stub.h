// Stand-in for the co-op role progression, until the profile's co-op pages are built
// (docs/stubs.md): the five roles' experience copied from their statistics (299 + role), the
// level by the thresholds T(n) = 100 n + 15 n (n - 1) up to 25, gains capped at 400 and at
// T(25). The roles' unlock tables are still empty, so a gain reaches no unlock row; a reached
// row's reward is its 50 vorns alone.
#pragma once

#include <cstdint>
#include <vector>

struct SCoopUnlockEntry {
    int32_t level = 0;
    int32_t kind = 0; // 0 none, 1 vorns, 2 deck point, 3 ability
    int32_t value = 0;
    int32_t menuText = -1;
    int32_t abilityText = 0;
};

constexpr int kCoopRoles = 5;
constexpr int32_t kCoopFirstExperienceStat = 299;
constexpr int32_t kCoopTopLevel = 25;

extern std::vector<int32_t> g_CoopExperience;

// The experience at which level n ends: T(n); T(0) = 0.
constexpr int32_t Profile_CoopLevelThreshold(int32_t n) { return n <= 0 ? 0 : 100 * n + 15 * n * (n - 1); }
// 1 + the thresholds reached, at most 25.
int32_t Profile_CoopLevelOf(int32_t experience);

void Profile_LoadCoopExperience();
int32_t Profile_GetCoopExperience(int32_t role);
// 0 for a role outside 0..4.
int32_t Profile_GetCoopLevel(int32_t role);
int32_t Profile_GetCoopLevelEndExperience(int32_t role);
int32_t Profile_CapCoopExperienceGain(int32_t role, int32_t amount);
// The capped gain added at once; the first row of the new level when the level changed.
SCoopUnlockEntry Profile_AddCoopExperience(int32_t role, int32_t amount);
// Point by point; every row of each new level.
std::vector<SCoopUnlockEntry> Profile_AddCoopExperienceStepwise(int32_t role, int32_t amount);
// The rows of the role's unlock table (none yet).
const std::vector<SCoopUnlockEntry>& Profile_GetCoopUnlockTable(int32_t role);
// A row of a kind brings 50 vorns; true when it did.
bool Profile_GrantCoopUnlockReward(SCoopUnlockEntry row);
