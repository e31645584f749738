// Handles and basic types of the window layer, shared by the engine and the platform layers.
#pragma once

#include <cstdint>

// The main window. Underneath it is the SDL window (platform code converts it with the helpers of
// platform/win32/internal/); game code only passes it around. In a headless run the window is a
// record without an SDL window: it gets the same messages and bookkeeping, and converts to null.
struct SWindowHandle;
using HWND = SWindowHandle*;

// The module instance handed to the entry point; there is only one.
struct SInstanceHandle;
using HINSTANCE = SInstanceHandle*;

// An icon made by the window layer (Win32_CreateIcon).
struct SIconHandle;
using HICON = SIconHandle*;

// Callback of a window-message hook: (wParam, lParam).
using MessageHookFn = void (*)(uint32_t wParam, int32_t lParam);

// Window procedure: (window, message, wParam, lParam) -> result.
using WindowProcFn = int32_t (*)(HWND window, uint32_t message, uint32_t wParam, int32_t lParam);

// A point in pixels (screen or client coordinates).
struct POINT {
    int32_t x = 0;
    int32_t y = 0;
};

// One window message as the pump takes it from the queue.
struct MSG {
    HWND hwnd = nullptr;
    uint32_t message = 0;
    uint32_t wParam = 0;
    int32_t lParam = 0;
    uint32_t time = 0; // tick count when the message was queued
};
