/*
 * Counts every flash request, even when no SDL window is there to flash, then passes it to SDL.
 */
#include "platform/win32/window_flash.h"

#include "platform/win32/internal/sdl_handles.h"

namespace {
int g_FlashCount = 0;
}

void Win32_FlashWindow(HWND window)
{
    ++g_FlashCount;
    if (SDL_Window* sdl = Win32_ToSdlWindow(window))
        SDL_FlashWindow(sdl, SDL_FLASH_UNTIL_FOCUSED);
}

int Win32_GetFlashCount()
{
    return g_FlashCount;
}
