// The achievements the running game holds back: Net_UnlockAchievement asks the rule installed at
// start-up before it unlocks one (the match's rule, match/coop_achievement_rule.h: a co-op boss
// match unlocks five of them never). With no rule installed every achievement may be unlocked.
#pragma once

#include <cstdint>

// True when achievement id may not be unlocked now.
using NetAchievementHoldBack = bool (*)(int32_t id);

// Installs the rule; null removes it.
void Net_SetAchievementHoldBack(NetAchievementHoldBack rule);
