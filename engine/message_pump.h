// The main window's procedure with its table of message hooks, and the message pump.
#pragma once

#include <cstdint>

#include "platform/win32/win_types.h"

// One extra handler of a window message, in registration order.
struct SMessageHook {
    uint32_t message = 0;
    MessageHookFn callback = nullptr;
};

constexpr int kMaxMessageHooks = 64;

extern SMessageHook g_MessageHooks[kMaxMessageHooks];
extern int g_MessageHookCount;

// The window procedure: the built-in handling of a message, then every hook registered for it in
// table order (the count is re-read after each call, so a hook may add hooks), then the default
// handling. Alt pressed alone (WM_SYSKEYDOWN with VK_MENU) returns 0 before the hooks.
int32_t Eng_WindowProc(HWND window, uint32_t message, uint32_t wParam, int32_t lParam);

// Empties the hook table (a new run, or a test).
void Eng_ClearMessageHooks();
// The wParam of the last message the pump took (the exit code after the quit message).
uint32_t Eng_GetLastMessageWParam();
// Double-click flags of the left, right and middle buttons (set by the window procedure).
extern int g_DoubleClicked[3];
