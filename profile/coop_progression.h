// The co-op roles' progression for the local user: each role's experience (statistics 299 to 303,
// a copy kept in memory), its level by the thresholds T(n) = 100 n + 15 n (n - 1) up to 25, the
// capped gains and the unlock rows they reach, the rewards of a reached row, the computer players'
// levels and the deck-point budget of a role and a unit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "profile/coop_unlock_tables.h"

class CInGamePlayer;

constexpr int32_t kCoopFirstExperienceStat = 299;
constexpr int32_t kCoopTopLevel = 25;
constexpr int32_t kCoopGainCap = 400;

extern std::vector<int32_t> g_CoopExperience;

// T(n), the experience at which level n ends; T(0) = 0.
constexpr int32_t Profile_CoopLevelThreshold(int32_t n) { return n <= 0 ? 0 : 100 * n + 15 * n * (n - 1); }
// 1 + the thresholds reached, at most 25 (-1, an unread statistic, is level 1).
int32_t Profile_CoopLevelOf(int32_t experience);

void Profile_LoadCoopExperience();
int32_t Profile_GetCoopExperience(int32_t role);
// 0 for a role outside 0..4.
int32_t Profile_GetCoopLevel(int32_t role);
int32_t Profile_GetCoopLevelEndExperience(int32_t role);
int32_t Profile_CapCoopExperienceGain(int32_t role, int32_t amount);
// The capped gain at once; the first row of the new level when the level changed, else an empty row.
SCoopUnlockEntry Profile_AddCoopExperience(int32_t role, int32_t amount);
// Point by point; every row of each new level, in table order.
std::vector<SCoopUnlockEntry> Profile_AddCoopExperienceStepwise(int32_t role, int32_t amount);

// A notice the results screen queues for a reward: kind 3 a new dice (diceId), kind 8 a picture
// and a menu text, kind 7 a card.
struct SCoopRewardNotice {
    int32_t kind = 0;
    int32_t diceId = 0;
    std::string texture;
    int32_t menuText = 0;
    int32_t cardId = 0;
};
// The rewards of one reached row for the role the results show: its achievement, the role's dice
// at levels 10 and 25, the avenger at the attacker's level 10, and 50 vorns for a row of a kind.
// The notices are appended to `notices` when given. True when the vorns were added.
bool Profile_GrantCoopUnlockReward(SCoopUnlockEntry row, int32_t role = -1,
                                   std::vector<SCoopRewardNotice>* notices = nullptr);

// The player's level: level + a random -3..3, kept inside 1..25.
void Profile_SetRandomCoopLevel(CInGamePlayer& player, int32_t level);
// The base by the unit's rating for the role (10, 13, 17, 21, 25) plus one point per deck-point
// row reached; 0 for role -1 or unit 0.
int32_t Profile_GetCoopDeckPointBudget(int32_t role, int32_t unitId);
// Repairs a role and a level from a peer: role -1..4 (0 in the co-op mode), level 1..25; logs a repair.
int32_t Profile_RepairCoopRole(int32_t role, bool coopMode);
int32_t Profile_RepairCoopLevel(int32_t level);
