// The main loop's frame clock, update counts and fast-forward state, and the game speeds' update counts.
#pragma once

#include <cstdint>

extern float g_FrameDeltaMs;       // milliseconds since the previous frame, at most 25
extern int g_UpdatesPerFrame;      // scene updates run in the current frame (normally 1)
extern int g_UpdateIndex;          // index of the update being run, 0 for the first
extern int g_UpdateCounter;        // scene updates run, modulo 10000
extern int g_FrameCounter;         // frames run, modulo 10000
extern uint64_t g_FrameTickCount;  // milliseconds of the monotonic clock at the frame (64 bits)
extern int16_t g_SpeedTableEntry;  // speed-table entry of the current game speed
extern uint8_t g_FastForwardAllowed;   // a match runs: game speed and the keys act
extern uint8_t g_ForcedUpdatesActive;  // the online code forces the update count
extern int g_ForcedUpdates;
extern int g_FastForwardShift;     // 3 while Shift is held, else 1
extern int g_FastForwardCtrl;      // 2 while Ctrl is held, else 1

// Sets g_FrameTickCount from the monotonic clock. It is 64 bits wide: a 32-bit tick count wraps
// after 49.7 days of uptime, and every member's last-heard stamp would then look stale at once.
void Game_TickFrameClock();
// The frame clock's milliseconds for a reading of the nanosecond counter.
uint64_t Game_FrameClockOf(int64_t counterNs);

// Scene updates per frame by game speed 0..5 while a match runs.
extern const int kGameSpeedTable[6];

// Speed-table entry n; 0 outside the table.
int Game_GetSpeedFactor(int n);
