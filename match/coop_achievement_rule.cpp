/*
 * The mode is tested first, so outside a co-op boss match the id does not matter.
 */
#include "match/coop_achievement_rule.h"

#include "match/state/match_globals.h"

bool Match_HoldsBackAchievement(int32_t id)
{
    if (g_GameMode != GameModeCoopBoss)
        return false;
    return id == 18 || id == 20 || id == 32 || id == 33 || id == 34;
}
