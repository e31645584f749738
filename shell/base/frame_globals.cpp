/*
 * Holds the main loop's shared timing state and converts the counter's reading into the frame
 * clock.
 */
#include "shell/base/frame_globals.h"

#include "platform/win32/timers.h"

float g_FrameDeltaMs = 0.0f;
int g_UpdatesPerFrame = 0;
int g_UpdateIndex = 0;
int g_UpdateCounter = 0;
int g_FrameCounter = 0;
uint64_t g_FrameTickCount = 0;
int16_t g_SpeedTableEntry = 0;
uint8_t g_FastForwardAllowed = 0;
uint8_t g_ForcedUpdatesActive = 0;
int g_ForcedUpdates = 0;
int g_FastForwardShift = 0;
int g_FastForwardCtrl = 0;

const int kGameSpeedTable[6] = {0, 2, 3, 4, 6, 6};

int Game_GetSpeedFactor(int n)
{
    // Speeds 4 and 5 both give 6 updates.
    return n >= 0 && n < 6 ? kGameSpeedTable[n] : 0;
}

uint64_t Game_FrameClockOf(int64_t counterNs)
{
    // Whole milliseconds, rounded down: 2500000 ns gives 2. A negative reading gives 0 instead of
    // a huge unsigned value.
    return counterNs > 0 ? uint64_t(counterNs) / 1000000u : 0;
}

void Game_TickFrameClock()
{
    int64_t ns = 0;
    QueryPerformanceCounter(&ns);
    g_FrameTickCount = Game_FrameClockOf(ns);
}
