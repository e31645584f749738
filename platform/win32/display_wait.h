// Waiting for the display to catch up with what a window was sent.
#pragma once

#include "platform/win32/win_types.h"

// Returns once the display has taken every picture and request sent to the window so far, so
// that what is on the screen is the last frame presented (a program drawing unpaced can run
// ahead of a slow display by many frames). Returns at once without a window.
void Win32_WaitForDisplay(HWND window);
