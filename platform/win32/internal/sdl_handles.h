// Conversions between the window layer's handles and SDL objects (platform code only).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/win32/win_types.h"

// The record behind an HWND.
struct SWindowHandle {
    SDL_Window* sdl = nullptr; // null in a headless run
    WindowProcFn proc = nullptr;
    bool alive = false;        // false once destroyed
    bool owned = true;         // made by the window layer (else only given a handle)
    int clientWidth = 0;
    int clientHeight = 0;
    struct SDialogNode* dialog = nullptr; // dialogs and their controls (platform/win32/dialog*)
    // The caption and the big icon last given, kept in a headless run too.
    std::string title;
    int iconWidth = 0, iconHeight = 0;
    std::vector<uint32_t> iconPixels;
};

// The SDL window of a handle; null for a headless window or a null handle.
inline SDL_Window* Win32_ToSdlWindow(HWND window)
{
    return window ? window->sdl : nullptr;
}

// The handle of an SDL window: the window layer's own, or a new handle for a window made elsewhere
// (which gets no messages and is not destroyed by the layer).
HWND Win32_FromSdlWindow(SDL_Window* window);
