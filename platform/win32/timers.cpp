/*
 * Answers Win32 timing calls from Linux clocks. Readings all start as CLOCK_MONOTONIC nanoseconds,
 * so a counter value plus a delay can go straight to Win32_SleepUntilCounter as its deadline.
 */
#include "platform/win32/timers.h"

#include <sys/prctl.h>

#include <cerrno>
#include <ctime>

namespace {

int64_t NowNanoseconds()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

} // namespace

uint32_t timeGetTime()
{
    // The cast keeps the low 32 bits: the count wraps to 0 after about 49.7 days.
    return uint32_t(NowNanoseconds() / 1000000);
}

uint32_t GetTickCount()
{
    return timeGetTime();
}

int QueryPerformanceCounter(int64_t* count)
{
    if (count)
        *count = NowNanoseconds();
    return 1;
}

int QueryPerformanceFrequency(int64_t* frequency)
{
    if (frequency)
        *frequency = 1000000000;
    return 1;
}

void Sleep(uint32_t milliseconds)
{
    timespec request;
    request.tv_sec = milliseconds / 1000;
    request.tv_nsec = long(milliseconds % 1000) * 1000000;
    timespec remaining;
    // A signal cuts the sleep short; the loop sleeps the rest.
    while (nanosleep(&request, &remaining) != 0 && errno == EINTR)
        request = remaining;
}

void Win32_SleepUntilCounter(int64_t count)
{
    timespec until;
    until.tv_sec = time_t(count / 1000000000);
    until.tv_nsec = long(count % 1000000000);
    // The deadline is absolute, so a retry needs no remainder; the error is returned, not put in
    // errno.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

uint32_t timeBeginPeriod(uint32_t milliseconds)
{
    // Affects the calling thread only.
    if (milliseconds <= 1)
        prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    return 0;
}

uint32_t timeEndPeriod(uint32_t milliseconds)
{
    if (milliseconds <= 1)
        prctl(PR_SET_TIMERSLACK, 0UL, 0UL, 0UL, 0UL); // 0: the thread's default again
    return 0;
}
