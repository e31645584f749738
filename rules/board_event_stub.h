// Stand-in for the rules' active board events until the rules are built (weak: the rules' own
// definition wins).
#pragma once

#include <cstdint>
#include <vector>

// The ids of the board events active in the match.
extern std::vector<int32_t> g_ActiveBoardEvents;
bool Rule_IsBoardEventActive(int32_t boardEventId);
