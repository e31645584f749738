#include "platform/win32/message_queue.h"

#include <ctime>
#include <deque>

#include "platform/win32/headless.h"
#include "platform/win32/internal/event_translation.h"
#include "platform/win32/internal/sdl_handles.h"
#include "platform/win32/timers.h"
#include "platform/win32/win_messages.h"
#include "platform/win32/window.h"

namespace {

std::deque<MSG> s_Queue;
bool s_QuitPosted = false;
int s_QuitCode = 0;

// Without a window SDL has little to tell (a quit asked by a signal, an audio device come or
// gone), and an unpaced run asks for it thousands of times a second: it is asked at most every
// few milliseconds, by the kernel's coarse clock (a few nanoseconds to read, where the precise
// one costs several times that at every frame).
constexpr int64_t kHeadlessPollIntervalNs = 4000000;

int64_t CoarseNowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void TranslateWaitingEvents()
{
    static int64_t next = 0;
    const bool headless = Win32_IsHeadless();
    int64_t now = 0;
    if (headless) {
        now = CoarseNowNs();
        if (now < next)
            return;
    }
    if (!SDL_WasInit(SDL_INIT_EVENTS))
        return;
    if (headless)
        next = now + kHeadlessPollIntervalNs;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Win32_TranslateSdlEvent(event);
}

} // namespace

void Win32_EnqueueMessage(HWND window, uint32_t message, uint32_t wParam, int32_t lParam)
{
    MSG msg;
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = GetTickCount();
    s_Queue.push_back(msg);
}

bool PeekMessageW(MSG* msg)
{
    if (s_Queue.empty())
        TranslateWaitingEvents();
    if (!s_Queue.empty()) {
        *msg = s_Queue.front();
        s_Queue.pop_front();
        return true;
    }
    if (s_QuitPosted) {
        s_QuitPosted = false;
        *msg = MSG{};
        msg->message = WM_QUIT;
        msg->wParam = uint32_t(s_QuitCode);
        msg->time = GetTickCount();
        return true;
    }
    return false;
}

bool TranslateMessage(const MSG*)
{
    return false;
}

int32_t DispatchMessageW(const MSG* msg)
{
    if (!msg || msg->message == WM_QUIT)
        return 0;
    return SendMessageW(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

bool PostMessageW(HWND window, uint32_t message, uint32_t wParam, int32_t lParam)
{
    if (!IsWindow(window))
        return false;
    Win32_EnqueueMessage(window, message, wParam, lParam);
    return true;
}

void PostQuitMessage(int exitCode)
{
    s_QuitPosted = true;
    s_QuitCode = exitCode;
}

void Win32_ResetMessageQueue()
{
    s_Queue.clear();
    s_QuitPosted = false;
    s_QuitCode = 0;
    Win32_ResetEventTranslation();
}
