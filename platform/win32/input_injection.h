// Driving the key state and the pointer without devices: for tests and for tools that run the game
// headless. The values are what GetAsyncKeyState, GetKeyState and GetCursorPos report next.
#pragma once

// Sets a virtual key (or VK_LBUTTON, VK_RBUTTON, VK_MBUTTON) down or up. VK_SHIFT, VK_CONTROL and
// VK_MENU set the left key of the pair.
void Win32_InjectKeyState(int virtualKey, bool down);
// A press and its release that arrive together, as a quick tap comes through the message stream:
// the key is up, but counts as pressed until the main loop's next update is over.
void Win32_InjectKeyTap(int virtualKey);
// Places the pointer at a screen position (headless runs; with a display the pointer is real).
void Win32_InjectCursorPos(int x, int y);
