// The window-message hooks the game registers at pre-initialisation (called inside the message
// pump with wParam and lParam).
#pragma once

#include <cstdint>

void Game_OnKeyDown(uint32_t wParam, int32_t lParam);      // WM_KEYDOWN
void Game_OnKeyUp(uint32_t wParam, int32_t lParam);        // WM_KEYUP
void Game_OnCharMessage(uint32_t wParam, int32_t lParam);  // WM_CHAR
void Game_OnMouseWheel(uint32_t wParam, int32_t lParam);   // WM_MOUSEWHEEL
void Game_OnImeCharMessage(uint32_t wParam, int32_t lParam); // WM_IME_CHAR
void Game_OnMouseActivate(uint32_t wParam, int32_t lParam);  // WM_MOUSEACTIVATE
void Game_OnKillFocus(uint32_t wParam, int32_t lParam);    // WM_KILLFOCUS
void Game_OnSetFocus(uint32_t wParam, int32_t lParam);     // WM_SETFOCUS

// Registers the eight hooks in the order above.
void Game_RegisterMessageHooks();
