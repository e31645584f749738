#include "match/hud_input_stub.h"

// Weak, so that the turn flow's own win; the switches all 1, as a match sets them up.
__attribute__((weak)) uint8_t g_HudHyperSwitch[4] = {1, 1, 1, 1};
__attribute__((weak)) uint8_t g_SeatRequestLock = 0;
