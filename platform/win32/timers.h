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
// Timer resolution requests; the monotonic clock needs none, so they only return 0.
uint32_t timeBeginPeriod(uint32_t milliseconds);
uint32_t timeEndPeriod(uint32_t milliseconds);
