// Frame pacing to the target frame rate, and the once-a-second frame statistics.
#pragma once

#include <cstdint>
#include <string>

// Nanoseconds left of the frame period (1e9 / f) after a frame that took `elapsedNs`, never below
// 0; 0 when the frame rate f is 0 (pacing off). At 60: 0 ns -> 16,666,666; 10 ms -> 6,666,666.
int64_t Eng_FrameWaitNs(int frameRate, int64_t elapsedNs);

// Where the next frame's period starts after a frame whose wait ended at `deadline` and whose
// sleep woke at `woke`: at the deadline itself when the sleep ran over by less than half a period
// (the overrun comes off the next wait, so the rate holds exactly), at the wake-up otherwise (a
// late frame is not caught up).
int64_t Eng_NextFrameStart(int frameRate, int64_t deadline, int64_t woke);

// The frame period starts now (the start of the main loop).
void Eng_StartFramePeriod();

// Sleeps the rest of the frame period (to within microseconds, not whole milliseconds), counts
// the frame and updates the statistics.
void Eng_PaceFrame();

// Takes the per-second counters when more than 999 ms have passed since the current second
// began at `now` (the first call starts the second). True when it took them.
bool Eng_UpdateFrameStatistics(uint32_t now);
// The window title with the statistics: "%s  FPS[%d] PPS[%d] PPF[%d]".
std::string Eng_FrameStatisticsTitle();
// The frame loop's own pace: the periods from its first paced frame to its last and the
// milliseconds between them (the start-up before the first frame and the shutdown after the last
// are not in it). False before two frames were paced.
bool Eng_GetFrameLoopSpan(int& periods, double& milliseconds);
// Where the frame loop lost time since its first paced frame: frames whose own work ran past
// the period (nothing left to wait), waits that woke half a period or more after their deadline
// (the period starts at the wake-up), and the longest period in milliseconds.
struct SFrameLoopLosses {
    int overPeriod = 0;
    int lateWakeUps = 0;
    double longestMs = 0.0;
};
SFrameLoopLosses Eng_GetFrameLoopLosses();
// Starts the statistics and the frame count afresh (a new run, or a test).
void Eng_ResetFramePacing();
