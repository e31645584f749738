// Window icons: the program's own icon (resource 100, a 16 x 16 picture built into the program).
#pragma once

#include "platform/win32/win_types.h"

// The icon of resource 100; null for any other id.
HICON Win32_LoadIcon(int resourceId);
// Makes the icon the window's big icon (WM_SETICON).
void Win32_SetWindowIconHandle(HWND window, HICON icon);
void Win32_DestroyIcon(HICON icon);
