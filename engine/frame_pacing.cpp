#include "engine/frame_pacing.h"

#include <cstdio>

#include "engine/app_shell.h"
#include "platform/win32/timers.h"
#include "platform/win32/window.h"

namespace {
bool s_SecondStarted = false;
uint32_t s_SecondStart = 0;
int64_t s_FrameStart = 0; // performance counter (nanoseconds)
// The frame loop's span: when its first and its last frame were paced, and the periods between.
int64_t s_FirstPaced = 0, s_LastPaced = 0;
int s_PacedPeriods = -1; // -1: no frame paced yet
// Where the loop lost time: frames whose own work ran past the period (no wait left), waits
// that woke half a period or more after their deadline, and the longest period of either.
SFrameLoopLosses s_Losses;

int64_t Now()
{
    int64_t now = 0;
    QueryPerformanceCounter(&now);
    return now;
}

uint32_t Milliseconds(int64_t counter)
{
    return uint32_t(counter / 1000000); // the clock of timeGetTime
}
} // namespace

int64_t Eng_FrameWaitNs(int frameRate, int64_t elapsedNs)
{
    if (frameRate <= 0)
        return 0;
    const int64_t wait = 1000000000 / frameRate - elapsedNs;
    return wait > 0 ? wait : 0;
}

int64_t Eng_NextFrameStart(int frameRate, int64_t deadline, int64_t woke)
{
    if (frameRate <= 0 || woke < deadline)
        return woke;
    return woke - deadline < 500000000 / frameRate ? deadline : woke;
}

void Eng_StartFramePeriod()
{
    s_FrameStart = Now();
    g_LastFrameTime = Milliseconds(s_FrameStart);
}

bool Eng_UpdateFrameStatistics(uint32_t now)
{
    if (!s_SecondStarted) {
        s_SecondStarted = true;
        s_SecondStart = now;
    }
    if (now - s_SecondStart <= 999)
        return false;
    s_SecondStart = now;
    g_FramesPerSecond = g_PresentCounter;
    g_PolygonsPerSecond = g_PolygonCounter;
    g_PresentCounter = 0;
    g_PolygonCounter = 0;
    return true;
}

std::string Eng_FrameStatisticsTitle()
{
    int perFrame = g_FramesPerSecond >= 1 ? g_PolygonsPerSecond / g_FramesPerSecond
                                          : g_PolygonsPerSecond;
    // The title fits 255 bytes, as the window-title buffer does.
    char title[320];
    std::snprintf(title, sizeof title, "%s  FPS[%d] PPS[%d] PPF[%d]", g_AppName,
                  g_FramesPerSecond, g_PolygonsPerSecond, perFrame);
    std::string text = title;
    if (text.size() > 255)
        text.resize(255);
    return text;
}

void Eng_PaceFrame()
{
    int64_t now = Now();
    const int64_t wait = Eng_FrameWaitNs(g_FrameRate, now - s_FrameStart);
    if (wait > 0) {
        const int64_t deadline = now + wait;
        Win32_SleepUntilCounter(deadline);
        now = Eng_NextFrameStart(g_FrameRate, deadline, Now());
        if (now != deadline)
            ++s_Losses.lateWakeUps;
    } else if (g_FrameRate > 0 && s_PacedPeriods >= 0) {
        // A frame whose own work ran past its period does not wait, and the next period starts
        // now: its overrun is not made up.
        ++s_Losses.overPeriod;
    }
    if (s_PacedPeriods >= 0) {
        const double period = double(now - s_FrameStart) / 1e6;
        if (period > s_Losses.longestMs)
            s_Losses.longestMs = period;
    }
    ++g_FramesPaced;
    if (++s_PacedPeriods == 0)
        s_FirstPaced = now;
    s_LastPaced = now;
    s_FrameStart = now;
    g_LastFrameTime = Milliseconds(now);
    if (Eng_UpdateFrameStatistics(g_LastFrameTime) && g_ShowFrameStats)
        Win32_SetWindowTitle(g_WindowHandle, Eng_FrameStatisticsTitle().c_str());
}

bool Eng_GetFrameLoopSpan(int& periods, double& milliseconds)
{
    if (s_PacedPeriods <= 0)
        return false;
    periods = s_PacedPeriods;
    milliseconds = double(s_LastPaced - s_FirstPaced) / 1e6;
    return true;
}

SFrameLoopLosses Eng_GetFrameLoopLosses()
{
    return s_Losses;
}

void Eng_ResetFramePacing()
{
    s_Losses = SFrameLoopLosses{};
    s_PacedPeriods = -1;
    s_FirstPaced = s_LastPaced = 0;
    s_SecondStarted = false;
    s_SecondStart = 0;
    g_FramesPaced = 0;
    g_PresentCounter = 0;
    g_PolygonCounter = 0;
    g_FramesPerSecond = 0;
    g_PolygonsPerSecond = 0;
}
