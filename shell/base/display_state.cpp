/*
 * Defines the shared display values, zero until set elsewhere, and puts two questions to the
 * platform layer.
 */
#include "shell/base/display_state.h"

#include "platform/win32/dialog.h"
#include "platform/win32/headless.h"

int g_ResolutionWidth = 0, g_ResolutionHeight = 0;
float g_AspectRatio = 0.0f;
float g_ScaleX = 0.0f, g_ScaleY = 0.0f;
int g_ScreenMode = 0;
uint8_t g_BorderlessMode = 0;
int g_ScreenWidth = 0, g_ScreenHeight = 0;

bool Game_SkipsMatchDrawing()
{
    return Win32_IsHeadless();
}

bool Game_IsWindowsVersion6OrLater()
{
    int major = 0, minor = 0, servicePack = 0;
    Win32_GetSystemVersion(&major, &minor, &servicePack);
    // Version 6.0 gives true; zeros left unfilled by the query give false.
    return major >= 6 && minor >= 0 && servicePack >= 0;
}
