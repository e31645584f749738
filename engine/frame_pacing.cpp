#include "engine/frame_pacing.h"

#include <cstdio>

#include "engine/app_shell.h"
#include "platform/win32/timers.h"
#include "platform/win32/window.h"

namespace {
bool s_SecondStarted = false;
uint32_t s_SecondStart = 0;
} // namespace

int Eng_FrameWaitMs(int frameRate, uint32_t elapsedMs)
{
    if (frameRate <= 0)
        return 0;
    int64_t wait = (1000 - int64_t(frameRate) * int64_t(elapsedMs)) / frameRate;
    return wait > 0 ? int(wait) : 0;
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
    uint32_t now = timeGetTime();
    int wait = Eng_FrameWaitMs(g_FrameRate, now - g_LastFrameTime);
    if (wait > 0) {
        Sleep(uint32_t(wait));
        now = timeGetTime();
    }
    ++g_FramesPaced;
    g_LastFrameTime = now;
    if (Eng_UpdateFrameStatistics(now) && g_ShowFrameStats)
        Win32_SetWindowTitle(g_WindowHandle, Eng_FrameStatisticsTitle().c_str());
}

void Eng_ResetFramePacing()
{
    s_SecondStarted = false;
    s_SecondStart = 0;
    g_FramesPaced = 0;
    g_PresentCounter = 0;
    g_PolygonCounter = 0;
    g_FramesPerSecond = 0;
    g_PolygonsPerSecond = 0;
}
