// Flashing the window's taskbar button to ask for the player's attention.
#pragma once

#include "platform/win32/win_types.h"

// Flashes the window until it gets the focus (nothing in a headless run or for a null window).
void Win32_FlashWindow(HWND window);
// How many flashes were asked for since the start (tests).
int Win32_GetFlashCount();
