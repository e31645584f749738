// The four minigames of the match (declared with the match state, match/state/match_state.h), by
// game index: 0 the card shuffle, 1 the memory match, 2 the roulette, 3 the barrel whack.
#pragma once

#include <cstdint>

class CMinigame_Base;

// Aborts every one of them and ends a launch that has not opened yet (the match installs this as
// its minigames' abort, match/minigame_calls.h).
void Evt_AbortMatchMinigames();
// The game of the index that the launcher may open; null for an index outside 0..3 and for a
// game not built yet.
CMinigame_Base* Evt_GetMatchMinigame(int32_t game);
