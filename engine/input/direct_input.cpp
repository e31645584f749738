#include "engine/input/direct_input.h"

#include "engine/debug_log.h"

SMouseState g_MouseState;
int g_JoystickLimit = 0;
int g_JoystickCount = 0;

namespace {
bool s_Initialised = false;
}

int Eng_InitDirectInput(HINSTANCE)
{
    Eng_DebugLog("\n============================================== Initialize DirectInput\n");
    g_MouseState = SMouseState{};
    g_JoystickLimit = 0;
    g_JoystickCount = 0;
    Eng_DebugLog("  ? Create DirectInput Object\n");
    Eng_DebugLog("  ? Initialize DirectInput Object\n");
    // The keyboard and the controllers would be opened here; the game reads neither (its keys
    // and mouse come from the window messages), so none is opened.
    Eng_DebugLog("  ? Initialize Keyboard Device\n");
    Eng_DebugLog("  ? Enum JoystickDevice [%d]\n", g_JoystickCount);
    s_Initialised = true;
    return 1;
}

void Eng_ShutdownDirectInput()
{
    if (!s_Initialised)
        return;
    Eng_DebugLog("\n============================================== Destroy DirectInput\n");
    Eng_DebugLog("  ? Release Keyboard Device\n");
    Eng_DebugLog("  ? Release DirectInput Object\n");
    s_Initialised = false;
}

SMouseState Eng_GetMouseState()
{
    return g_MouseState;
}

void Eng_AddMouseWheelDelta(int delta)
{
    // Wraps like the 32-bit sum it is, without overflowing a signed int.
    g_MouseState.wheel = int32_t(uint32_t(g_MouseState.wheel) + uint32_t(delta));
}
