/*
 * Feeds window messages to their handlers and reports whether the main loop should go on. A pump
 * call takes messages until the queue is empty or a quit message arrives; dispatching them lets
 * the window procedure update shared flags such as g_WindowActive and g_DoubleClicked, run the
 * matching hooks and finish with the default handling. Closing turns into WM_DESTROY, which posts
 * the quit message, and taking that message clears g_Running. Frame pacing is part of the pump, so
 * it is meant to run once per frame.
 */
#include "engine/message_pump.h"

#include "engine/app_shell.h"
#include "engine/audio_workers.h"
#include "engine/frame_pacing.h"
#include "engine/input/direct_input.h"
#include "platform/win32/key_state.h"
#include "platform/win32/message_queue.h"
#include "platform/win32/win_messages.h"
#include "platform/win32/window.h"

SMessageHook g_MessageHooks[kMaxMessageHooks];
int g_MessageHookCount = 0;
int g_DoubleClicked[3] = {};

namespace {
uint32_t s_LastMessageWParam = 0;
}

int Eng_AddMessageHook(uint32_t message, MessageHookFn callback)
{
    // A full table refuses a 65th hook with 0 and keeps the 64 it has.
    if (g_MessageHookCount >= kMaxMessageHooks)
        return 0;
    g_MessageHooks[g_MessageHookCount].message = message;
    g_MessageHooks[g_MessageHookCount].callback = callback;
    ++g_MessageHookCount;
    return 1;
}

void Eng_ClearMessageHooks()
{
    for (SMessageHook& hook : g_MessageHooks)
        hook = SMessageHook{};
    g_MessageHookCount = 0;
}

uint32_t Eng_GetLastMessageWParam()
{
    return s_LastMessageWParam;
}

int32_t Eng_WindowProc(HWND window, uint32_t message, uint32_t wParam, int32_t lParam)
{
    switch (message) {
    case WM_CREATE:
        if (!g_ShowSystemCursor)
            ShowCursor(0);
        break;
    case WM_DESTROY:
        if (!g_ShowSystemCursor)
            ShowCursor(1);
        PostQuitMessage(0);
        break;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            // ShowCursor changes a counter and returns the new value. Counting up to 1 undoes
            // however many hides came before, so the user has a visible cursor in other windows.
            while (ShowCursor(1) < 1) {
            }
            g_WindowActive = 0;
        }
        break;
    case WM_ACTIVATEAPP:
        g_WindowActive = wParam != 0 ? 1 : 0;
        break;
    case WM_CLOSE:
        g_WindowHandle = nullptr;
        SendMessageW(window, WM_DESTROY, 0, 0);
        break;
    case WM_SYSKEYDOWN:
        // Alt alone must not reach the system menu, nor the hooks.
        if (wParam == VK_MENU)
            return 0;
        break;
    case WM_LBUTTONDBLCLK:
        g_DoubleClicked[0] = 1;
        break;
    case WM_RBUTTONDBLCLK:
        g_DoubleClicked[1] = 1;
        break;
    case WM_MBUTTONDBLCLK:
        g_DoubleClicked[2] = 1;
        break;
    case WM_MOUSEWHEEL:
        Eng_AddMouseWheelDelta(GET_WHEEL_DELTA_WPARAM(wParam));
        break;
    case WM_USER + 1:
        Eng_OnStreamEvent();
        break;
    default:
        break;
    }
    for (int i = 0; i < g_MessageHookCount; ++i)
        if (g_MessageHooks[i].message == message && g_MessageHooks[i].callback)
            g_MessageHooks[i].callback(wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

int Eng_PumpMessages()
{
    MSG msg;
    while (PeekMessageW(&msg)) {
        s_LastMessageWParam = msg.wParam;
        if (msg.message == WM_QUIT) {
            g_Running = 0;
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // The break above leaves just the loop, so the call that takes WM_QUIT is paced as well.
    Eng_PaceFrame();
    return g_Running;
}
