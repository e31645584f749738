// Headless runs: no window and no display, with the same bookkeeping (window record, messages,
// client size, frame pacing). Chosen by the test harness, or by the program option --video=null.
#pragma once

void Win32_SetHeadless(bool on);
bool Win32_IsHeadless();
