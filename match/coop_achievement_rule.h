// The achievements a co-op boss match does not unlock (18, 20, 32, 33 and 34). The platform
// services ask this rule before every unlock once start-up has installed it
// (Net_SetAchievementHoldBack, online/steam/achievement_hold_back.h).
#pragma once

#include <cstdint>

bool Match_HoldsBackAchievement(int32_t id);
