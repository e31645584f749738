// The countdown of an online room's choice timer (the room record's countdown: running, elapsed
// and limit in milliseconds), drawn on the deck page.
#pragma once

#include <cstdint>

// The stopwatch and the remaining seconds of an online room's choice timer centred on (x, y);
// nothing unless the countdown runs in an online session outside room states 505 and 606, or below 1 s.
void Menu_DrawChoiceCountdown(int x, int y);
// The seconds left (0 when the timer is not shown) and the digits' tint for them.
int Menu_GetChoiceCountdownSeconds();
uint32_t Menu_GetChoiceCountdownTint(int seconds);
