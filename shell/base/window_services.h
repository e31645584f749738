// The window services every scene reads: the scaled output of the frame in borderless mode, the
// taskbar flash and the typed-text handler slots that the window-message hooks call.
#pragma once

#include "platform/win32/win_types.h"

class CTexture;

// In borderless mode, the render target of the game resolution that every scene draws into.
extern CTexture* g_BorderlessTarget;
// The typed-text handlers the window-message hooks call with (wParam, lParam); null when none.
extern MessageHookFn g_KeyHandler;
extern MessageHookFn g_CharHandler;
extern MessageHookFn g_ImeCharHandler;
// Set once the taskbar button flashed; the focus-gained hook clears it.
extern int g_WindowFlashed;

// Where the game picture of w × h lands on an output of W × H: scaled by the smaller of the two
// ratios and centred, so that bars fill the rest. Offsets and sizes are truncated to pixels.
struct SScaledPlacement {
    float scale;
    int x, y, width, height;
};
SScaledPlacement Game_GetScaledPlacement(int width, int height, int outputWidth, int outputHeight);

// Borderless mode only: draws g_BorderlessTarget scaled into the back buffer with black bars.
// Every scene's draw calls it just before the frame is presented.
void Game_PresentScaledScreen();

// Flashes the taskbar button once while the window is inactive, until it gets the focus again.
void Game_FlashWindowIfInactive();

void Game_SetKeyDownHandler(MessageHookFn handler);
void Game_SetCharHandler(MessageHookFn handler);
void Game_SetImeCharHandler(MessageHookFn handler);
