// Clocks and sleeping: the millisecond tick counts, the performance counter and Sleep, all on the
// monotonic clock (clock_gettime).
#pragma once

#include <cstdint>

// Milliseconds since an arbitrary start, wrapping at 2^32 (both are the same clock).
uint32_t timeGetTime();
uint32_t GetTickCount();
// Nanosecond counter and its frequency (1000000000 per second). Both return 1.
int QueryPerformanceCounter(int64_t* count);
int QueryPerformanceFrequency(int64_t* frequency);
// Sleeps at least the given number of milliseconds.
void Sleep(uint32_t milliseconds);
// Sleeps until the performance counter reads at least `count` (at once when it does already).
void Win32_SleepUntilCounter(int64_t count);
// Timer resolution requests. The monotonic clock needs none; a request of 1 ms or finer makes the
// calling thread's sleeps end as close to their time as the system allows (the default lets a
// sleep run on by up to 50 microseconds), and the end of the request gives the default back. They
// return 0.
uint32_t timeBeginPeriod(uint32_t milliseconds);
uint32_t timeEndPeriod(uint32_t milliseconds);
