/*
 * Keeps the headless switch for the whole process and tells whether windows can be seen, for which
 * it may have to start SDL.
 */
#include "platform/win32/headless.h"

#include <SDL.h>

#include <cstring>

#include "platform/win32/internal/event_translation.h"

namespace {
bool s_Headless = false;
}

void Win32_SetHeadless(bool on)
{
    s_Headless = on;
}

bool Win32_IsHeadless()
{
    return s_Headless;
}

bool Win32_HasDisplay()
{
    if (s_Headless || !Win32_EnsureSdlStarted())
        return false;
    // SDL names a driver only once video is running, hence the start above.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}
