// Keyboard and mouse state as the message stream left it, and the system cursor.
#pragma once

#include <cstdint>

#include "platform/win32/win_types.h"

// State of a virtual key (keys, VK_LBUTTON, VK_RBUTTON, VK_MBUTTON): the high bit (0x8000) is set
// while it is down. VK_SHIFT, VK_CONTROL and VK_MENU cover both keys of the pair.
int16_t GetAsyncKeyState(int virtualKey);
int16_t GetKeyState(int virtualKey);
// Pointer position in screen coordinates. Always succeeds (1).
int GetCursorPos(POINT* point);
// Converts a screen position to the window's client coordinates; 0 when the window is gone.
int ScreenToClient(HWND window, POINT* point);
// Raises or lowers the cursor display count and returns the new count; the system cursor shows
// while the count is 0 or more. The count starts at 0.
int ShowCursor(int show);
// The cursor display count as it stands.
int Win32_GetCursorDisplayCount();
// Goes up whenever the tracked cursor (headless runs) moves or the cursor display count changes: a
// reader that saw the same count before may take the pointer as it was then.
uint32_t Win32_GetPointerChangeCount();
// Forgets every key and button (a new run, or a test).
void Win32_ResetKeyState();

// True when the key (or button) went down in the message stream since the last
// Win32_ClearKeyPresses, even when it is up again by now: a tap quicker than the updates that read
// the keys, or a tool that sends the press and the release at once. VK_SHIFT, VK_CONTROL and
// VK_MENU cover both keys of the pair.
bool Win32_WasKeyPressed(int virtualKey);
// Forgets the presses seen so far (the main loop does so after each scene update).
void Win32_ClearKeyPresses();
// False while no key or button is down and none went down since the last Win32_ClearKeyPresses:
// then every key reads as up, and a reader of many keys may skip asking for each.
bool Win32_IsAnyKeyDownOrPressed();
