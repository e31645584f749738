// Small game-wide services around the window and the screen: the window frames that dialogs,
// tooltips and panels draw around themselves, the scaled output of the frame in borderless mode,
// the taskbar flash, the typed-text handler slots, the device-reset callbacks, a centred lobby
// text and the release of the menu snowfall's texture.
#pragma once

#include <cstdint>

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

// The frame of skin 0..5 around the rectangle (left, top, right, bottom), every piece modulated by
// the colour (0xAARRGGBB) and alpha blended. Another skin draws nothing.
void Game_DrawWindowFrame(int left, int top, int right, int bottom, int skin, uint32_t color);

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

// The game's hooks around a device reset: before, every render target goes; after, the composed
// card renders go (they are rebuilt when next drawn).
void Game_BeforeDeviceReset();
void Game_AfterDeviceReset();

// Draws the lobby text of the id with its line centred on (x, y); nothing for an unknown id.
void Game_DrawLobbyTextCentred(int textId, int x, int y, uint32_t color);

// Releases the menu snowfall's texture and clears the reference (system shutdown).
void Game_ReleaseSnowfallTexture();
