// The main window: creation in the three screen modes, style refresh, title, destruction, and the
// window procedure calls (send, dispatch, default handling).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32/win_types.h"

// What the window looks like. Windowed with caption: a framed window with a title bar, centred on
// the primary screen. Windowed without caption: a borderless window, centred (a desktop-sized one
// covers the screen). Full screen: the client size as the display mode, at (0, 0).
struct SWindowDesc {
    std::string title;      // UTF-8, also the window class name
    int clientWidth = 640;
    int clientHeight = 480;
    bool windowed = false;
    bool caption = true;
};

// Creates the main window, OpenGL-capable (the graphics device creates its context on it), shows
// it and sends it WM_CREATE through `proc`. In a headless run no SDL window is made, but the
// window record, its messages and its client size behave the same. Null on failure.
HWND Win32_CreateMainWindow(const SWindowDesc& desc, WindowProcFn proc);

// Destroys a window: it disappears from the screen and receives WM_DESTROY; later messages to it
// are dropped. The SDL window itself stays allocated until Win32_ReleaseWindows, so that the
// graphics device can still release what it made on it.
bool DestroyWindow(HWND window);
// True while the window exists (not yet destroyed).
bool IsWindow(HWND window);

// Re-applies the style and size of `desc` (windowed or full screen) and centres a windowed one.
void Win32_ApplyWindowStyle(HWND window, const SWindowDesc& desc);
void Win32_SetWindowTitle(HWND window, const char* titleUtf8);
// The caption last given (at creation or since), also of a headless window.
std::string Win32_GetWindowTitle(HWND window);
// The client size the window was created or restyled with.
void Win32_GetClientSize(HWND window, int* width, int* height);
// Top-left corner of the client area in screen coordinates.
POINT Win32_GetClientOrigin(HWND window);
// Size of the primary display (its desktop mode); 1920 x 1080 in a headless run.
void Win32_GetDesktopSize(int* width, int* height);
// The part of the primary display that windows may use (without the desktop's panels and docks);
// the desktop size where the display does not tell, and in a headless run.
void Win32_GetUsableScreenSize(int* width, int* height);
// Sets the window icon from 32-bit RGBA pixels (row after row, top row first).
void Win32_SetWindowIcon(HWND window, const uint32_t* rgbaPixels, int width, int height);
// The icon last set (also on a headless window); false when none was.
bool Win32_GetWindowIcon(HWND window, int* width, int* height, std::vector<uint32_t>* rgbaPixels);

// Calls the window's procedure at once and returns its result (0 for a destroyed window).
int32_t SendMessageW(HWND window, uint32_t message, uint32_t wParam, int32_t lParam);
// The default handling that follows every message: WM_CLOSE destroys the window, Alt+F4 asks it to
// close, WM_IME_CHAR is passed on as WM_CHAR. Everything else does nothing.
int32_t DefWindowProcW(HWND window, uint32_t message, uint32_t wParam, int32_t lParam);

// Frees every SDL window, destroyed or not, and the video subsystem. Called last at shutdown.
void Win32_ReleaseWindows();
