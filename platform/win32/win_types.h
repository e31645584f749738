// Handles and basic types of the window layer, shared by the engine and the platform layers.
#pragma once

#include <cstdint>

// The main window. Underneath it is the SDL window (platform code converts it with the helpers of
// platform/win32/internal/); game code only passes it around.
struct SWindowHandle;
using HWND = SWindowHandle*;

// The module instance handed to the entry point; there is only one.
struct SInstanceHandle;
using HINSTANCE = SInstanceHandle*;

// Callback of a window-message hook: (wParam, lParam).
using MessageHookFn = void (*)(uint32_t wParam, int32_t lParam);
