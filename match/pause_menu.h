// The in-match pause menu: return, settings or give up. Offline nothing else of the match runs
// while it is open; online the match goes on underneath and only the local player's prompts wait
// (the input hold makes the network look busy to them). matchview draws it
// (matchview/pause_menu_draw.h).
#pragma once

#include <cstdint>

#include "match/state/pause_menu_record.h"

// Set by giving up: leaving the match goes back to the room instead of the results. The two
// flags beside it are cleared then.
extern uint8_t g_MatchAbandoned;
extern uint8_t g_MatchAbandonFlags[2];

void Match_OpenPauseMenu();
// True when the player has given the match up and the fade has finished.
bool Match_UpdatePauseMenu();
