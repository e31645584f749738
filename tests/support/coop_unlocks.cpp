#include "tests/support/coop_unlocks.h"

#include <map>

#include "match/state/coop_profile_calls.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"

namespace testsupport {

namespace {

std::map<int, std::set<int32_t>> s_Unlocks;

// As the profile answers: in the co-op mode, for a player of the match.
bool HasUnlock(int player, int32_t kind)
{
    if (g_GameMode != GameModeCoopBoss || !Match_IsValidPlayerIndex(player))
        return false;
    const auto it = s_Unlocks.find(player);
    return it != s_Unlocks.end() && it->second.count(kind) > 0;
}

} // namespace

void GrantCoopUnlocks(int player, const std::set<int32_t>& kinds)
{
    s_Unlocks[player] = kinds;
    SCoopProfileCalls calls;
    calls.hasCoopUnlock = &HasUnlock;
    Match_SetCoopProfileCalls(calls);
}

} // namespace testsupport
