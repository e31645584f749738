// One frame of the main loop: the frame clock, the number of scene updates, the updates, the
// per-frame services. The message pump at the end of the frame is the caller's.
#pragma once

#include <cstdint>

// The update count of the coming frame (also takes g_SpeedTableEntry): one update, or while a
// match runs the speed-table entry of the game speed times min(Shift x Ctrl factor, 6), or the
// forced count of an online match.
int Game_ComputeUpdatesPerFrame();
// Milliseconds from `previous` to `now`, at most 25 and never negative; `previous` := now.
float Game_FrameDelta(double now, double& previous);

// Starts the frame clock (counts per millisecond and the start count).
void Game_InitFrameTimer();
// Milliseconds since the frame clock started.
double Game_ReadFrameClock();
// Runs one frame (steps before the message pump). Takes its clock reading from the frame clock.
void Game_RunFrame();
// The previous reading of the frame clock (set when the clock starts).
extern double g_PreviousFrameTime;
