// Conversions between the window layer's handles and SDL objects (platform code only).
#pragma once

#include <SDL.h>

#include "platform/win32/win_types.h"

inline SDL_Window* Win32_ToSdlWindow(HWND window)
{
    return reinterpret_cast<SDL_Window*>(window);
}

inline HWND Win32_FromSdlWindow(SDL_Window* window)
{
    return reinterpret_cast<HWND>(window);
}
