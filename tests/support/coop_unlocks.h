// The co-op roles' unlocks for the tests of the match core, which link no profile: the unlock
// kinds granted to a player answer the core's query (Match_HasCoopUnlock,
// match/state/coop_profile_calls.h) in place of the profile's records, through the core's own
// profile calls. Granting installs those calls with this answer alone (the core's null answers
// for the rest, as without a profile); an empty set takes a player's unlocks away.
#pragma once

#include <cstdint>
#include <set>

namespace testsupport {

void GrantCoopUnlocks(int player, const std::set<int32_t>& kinds);

} // namespace testsupport
