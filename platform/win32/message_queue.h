// The thread's message queue: posted messages and the messages translated from SDL events (keys
// with virtual-key codes, typed characters as UTF-16 code units, mouse buttons and wheel, focus and
// activation, close requests), taken in order by the message pump.
#pragma once

#include "platform/win32/win_types.h"

// Takes the next message into *msg and removes it; false when none is waiting. Waiting SDL events
// are translated first. WM_QUIT comes once the queue is otherwise empty after PostQuitMessage.
bool PeekMessageW(MSG* msg);
// Kept for the shape of the pump: characters are already translated when the event arrives.
bool TranslateMessage(const MSG* msg);
// Calls the procedure of the message's window; messages of destroyed windows are dropped.
int32_t DispatchMessageW(const MSG* msg);
// Appends a message for a window to the queue.
bool PostMessageW(HWND window, uint32_t message, uint32_t wParam, int32_t lParam);
// Asks the queue to yield WM_QUIT with this exit code.
void PostQuitMessage(int exitCode);
// Empties the queue and forgets a posted quit (a new run, or a test).
void Win32_ResetMessageQueue();
