// Stand-in for the results scene's preparation at the end of a match, until the results scene is
// built (docs/stubs.md): it keeps the local player whose results are to be shown.
#pragma once

#include <cstdint>

extern int32_t g_PreparedResultsPlayer; // -1 none

void Results_PrepareMatchResults(int32_t localPlayer);
