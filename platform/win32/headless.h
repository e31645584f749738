// Headless runs: no window and no display, with the same bookkeeping (window record, messages,
// client size, frame pacing). Chosen by the test harness, or by the program option --video=null.
#pragma once

void Win32_SetHeadless(bool on);
bool Win32_IsHeadless();

// True when windows can be shown: the video system starts on a real display. Without one (DISPLAY
// unset, or its server out of reach) the video system would fall back to drawing off screen,
// where a window is never seen; that counts as no display.
bool Win32_HasDisplay();
