// The four minigames of the match (declared with the match state, match/state/match_state.h).
#pragma once

// Aborts every one of them (the match installs this as its minigames' abort,
// match/minigame_calls.h).
void Evt_AbortMatchMinigames();
