// The countdown of an online room's choice timer (g_RoomChoiceTimerRunning and its start and
// length, frontend/room_flags_stub.h), drawn by the room's deck panel.
#pragma once

#include <cstdint>

// The stopwatch and the remaining seconds of an online room's choice timer centred on (x, y);
// nothing unless the timer runs in an online room outside sub-states 505 and 606, or below 1 s.
void Menu_DrawChoiceCountdown(int x, int y);
// The seconds left (0 when the timer is not shown) and the digits' tint for them.
int Menu_GetChoiceCountdownSeconds();
uint32_t Menu_GetChoiceCountdownTint(int seconds);
