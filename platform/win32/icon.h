// Window icons: the program's own icon (resource 100) and the alternative one (resource 4000).
// Each is a picture file "<resource id>.png" in the icon folder (the program folder's icons/,
// which the data kit writes); resource 100 has a small picture built into the program as well,
// for when its file is missing.
#pragma once

#include <string>

#include "platform/win32/win_types.h"

// Where the icon pictures are looked for ("icons" beside the working folder by default).
extern std::string g_Win32IconFolder;

// The icon of resource 100 at 16 x 16, built in; null for any other id.
HICON Win32_LoadIcon(int resourceId);
// The icon of the resource at the size: its picture file when it exists and has that size, else
// the built-in one for resource 100; null otherwise.
HICON Win32_LoadIconImage(int resourceId, int width, int height);
// Makes the icon the window's big icon (WM_SETICON).
void Win32_SetWindowIconHandle(HWND window, HICON icon);
void Win32_DestroyIcon(HICON icon);
