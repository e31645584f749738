// The state of the in-match pause menu (match/pause_menu.h runs it): open or not, its choice and
// the input hold that makes the network look busy to the local prompts while it is open.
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
