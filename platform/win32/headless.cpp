#include "platform/win32/headless.h"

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
