// The in-match pause menu: return, settings or give up. Offline nothing else of the match runs
// while it is open; online the match goes on underneath and only the local player's prompts wait
// (the input hold makes the network look busy to them).
#pragma once

#include <cstdint>

struct SPauseMenu {
    uint8_t open = 0;
    float clock = 0.0f;    // the pulse time, kept below 10000
    int32_t state = 0;     // 110 opening, 100 choosing, 200 give up?, 900 fading out
    int32_t hovered = -1;
    int32_t secondIndex = -1;
    uint8_t inputHold = 0; // the network-wait flag of the local prompts
};

extern SPauseMenu g_PauseMenu;
// Set by giving up: leaving the match goes back to the room instead of the results. The two
// flags beside it are cleared then.
extern uint8_t g_MatchAbandoned;
extern uint8_t g_MatchAbandonFlags[2];

void Match_OpenPauseMenu();
// True when the player has given the match up and the fade has finished.
bool Match_UpdatePauseMenu();
void Match_DrawPauseMenu();
