// Frame pacing to the target frame rate, and the once-a-second frame statistics.
#pragma once

#include <cstdint>
#include <string>

// Milliseconds to sleep after a frame that took `elapsedMs`: (1000 - f * elapsed) / f in integer
// arithmetic, never below 0; 0 when the frame rate f is 0 (pacing off). At 60: 0 ms -> 16,
// 10 ms -> 6, 17 ms or more -> 0.
int Eng_FrameWaitMs(int frameRate, uint32_t elapsedMs);

// Sleeps the rest of the frame period, counts the frame and updates the statistics.
void Eng_PaceFrame();

// Takes the per-second counters when more than 999 ms have passed since the current second
// began at `now` (the first call starts the second). True when it took them.
bool Eng_UpdateFrameStatistics(uint32_t now);
// The window title with the statistics: "%s  FPS[%d] PPS[%d] PPF[%d]".
std::string Eng_FrameStatisticsTitle();
// Starts the statistics and the frame count afresh (a new run, or a test).
void Eng_ResetFramePacing();
