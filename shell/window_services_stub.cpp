// Globals of the game's start-up that the window services use, until the start-up defines them
// (docs/stubs.md). Weak, so that its own definitions win.
#include "shell/window_frames.h"

__attribute__((weak)) CTexture* g_BorderlessTarget = nullptr;
__attribute__((weak)) MessageHookFn g_KeyHandler = nullptr;
__attribute__((weak)) MessageHookFn g_CharHandler = nullptr;
__attribute__((weak)) MessageHookFn g_ImeCharHandler = nullptr;
__attribute__((weak)) int g_WindowFlashed = 0;
