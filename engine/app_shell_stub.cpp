// The parts of the application shell that the graphics device reads, until the shell itself is
// built (docs/stubs.md). Weak, so that the shell's own definitions win.
#include <cstdarg>
#include <cstdio>

#include "engine/app_shell.h"
#include "engine/debug_log.h"

#define VESK_SHELL_STUB __attribute__((weak))

VESK_SHELL_STUB int g_ClientWidth = 640;
VESK_SHELL_STUB int g_ClientHeight = 480;
VESK_SHELL_STUB int g_Windowed = 0;
VESK_SHELL_STUB int g_EngineFlags = 0;
VESK_SHELL_STUB int g_WindowActive = 1;
VESK_SHELL_STUB int g_QuitRequested = 0;
VESK_SHELL_STUB int g_PresentCounter = 0;
VESK_SHELL_STUB int g_PolygonCounter = 0;

VESK_SHELL_STUB int Eng_IsWindowActive()
{
    return g_WindowActive;
}

VESK_SHELL_STUB void Eng_RequestClose()
{
    g_QuitRequested = 1;
}

VESK_SHELL_STUB HWND Eng_GetWindowHandle()
{
    return nullptr;
}

VESK_SHELL_STUB void Eng_ApplyWindowStyle()
{
}

VESK_SHELL_STUB void Eng_ShowMessageBox(int, const char* caption, const char* format, ...)
{
    char text[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Eng_DebugLog("%s: %s\n", caption ? caption : "", text);
}
