// Stand-in for the results scene's preparation at the end of a match, until the results scene is
// built (docs/stubs.md): it keeps the local player whose results are to be shown, and grants the
// results' hidden reward of unit 20005 (its hair colour 8 once the save counts nine knock-outs).
#pragma once

#include <cstdint>

extern int32_t g_PreparedResultsPlayer; // -1 none

void Results_PrepareMatchResults(int32_t localPlayer);
