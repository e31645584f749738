// Stand-in for the match's pause menu record, until the match is built (docs/stubs.md): what the
// settings screen reads when the pause menu opened it.
#pragma once

#include <cstdint>

struct SPauseMenu {
    uint8_t open = 0;
    int32_t state = 0; // 100 while it waits for a choice
    int32_t clock = 0;
};

extern SPauseMenu g_PauseMenu;
