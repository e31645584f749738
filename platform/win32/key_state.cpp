#include "platform/win32/key_state.h"

#include <SDL.h>

#include "platform/win32/headless.h"
#include "platform/win32/input_injection.h"
#include "platform/win32/internal/event_translation.h"
#include "platform/win32/internal/sdl_handles.h"
#include "platform/win32/win_messages.h"
#include "platform/win32/window.h"

namespace {

bool s_Down[256] = {};
bool s_PressedSince[256] = {}; // went down since the last Win32_ClearKeyPresses
int s_DownCount = 0;           // the entries of s_Down that are set
bool s_AnyPressedSince = false;
POINT s_TrackedCursor; // screen coordinates, headless runs
int s_CursorCount = 0;
uint32_t s_PointerChanges = 0; // moves of the tracked cursor and changes of the cursor display count

// A key of the table; the pair codes cover their left and right keys.
bool Lookup(const bool (&table)[256], int vk)
{
    if (vk < 0 || vk > 255)
        return false;
    switch (vk) {
    case VK_SHIFT: return table[VK_LSHIFT] || table[VK_RSHIFT];
    case VK_CONTROL: return table[VK_LCONTROL] || table[VK_RCONTROL];
    case VK_MENU: return table[VK_LMENU] || table[VK_RMENU];
    default: return table[vk];
    }
}

bool IsDown(int vk)
{
    return Lookup(s_Down, vk);
}

void SetDown(int vk, bool down)
{
    if (s_Down[vk] != down)
        s_DownCount += down ? 1 : -1;
    s_Down[vk] = down;
}

void SetPressed(int vk)
{
    s_PressedSince[vk] = true;
    s_AnyPressedSince = true;
}

// The pointer comes from the display while there is one; headless runs follow the events.
bool UseDisplayCursor()
{
    return !Win32_IsHeadless() && SDL_WasInit(SDL_INIT_VIDEO);
}

} // namespace

void Win32_SetKeyDown(uint8_t virtualKey, bool down)
{
    if (down && !s_Down[virtualKey])
        SetPressed(virtualKey);
    SetDown(virtualKey, down);
}

bool Win32_WasKeyPressed(int virtualKey)
{
    return Lookup(s_PressedSince, virtualKey);
}

void Win32_ClearKeyPresses()
{
    if (!s_AnyPressedSince)
        return;
    for (bool& p : s_PressedSince)
        p = false;
    s_AnyPressedSince = false;
}

bool Win32_IsAnyKeyDownOrPressed()
{
    return s_DownCount > 0 || s_AnyPressedSince;
}

bool Win32_IsKeyDown(uint8_t virtualKey)
{
    return IsDown(virtualKey);
}

void Win32_SetTrackedCursor(int x, int y)
{
    POINT origin = Win32_GetClientOrigin(Win32_WindowForSdlId(0));
    s_TrackedCursor.x = origin.x + x;
    s_TrackedCursor.y = origin.y + y;
    ++s_PointerChanges;
}

int16_t GetAsyncKeyState(int virtualKey)
{
    return IsDown(virtualKey) ? int16_t(0x8000) : int16_t(0);
}

int16_t GetKeyState(int virtualKey)
{
    return GetAsyncKeyState(virtualKey);
}

int GetCursorPos(POINT* point)
{
    if (!point)
        return 0;
    if (UseDisplayCursor()) {
        // Over one of our windows its own pointer position is the fresh one: under X11 the global
        // state is cached until XInput reports raw motion, which pointer moves sent through XTest
        // (xdotool) never do, so it would stay where the pointer was first seen.
        if (SDL_Window* focus = SDL_GetMouseFocus()) {
            if (HWND window = Win32_WindowForSdlId(SDL_GetWindowID(focus))) {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                const POINT origin = Win32_GetClientOrigin(window);
                point->x = origin.x + x;
                point->y = origin.y + y;
                return 1;
            }
        }
        SDL_GetGlobalMouseState(&point->x, &point->y);
        return 1;
    }
    *point = s_TrackedCursor;
    return 1;
}

int ScreenToClient(HWND window, POINT* point)
{
    if (!IsWindow(window) || !point)
        return 0;
    POINT origin = Win32_GetClientOrigin(window);
    point->x -= origin.x;
    point->y -= origin.y;
    return 1;
}

int ShowCursor(int show)
{
    s_CursorCount += show ? 1 : -1;
    ++s_PointerChanges;
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_ShowCursor(s_CursorCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return s_CursorCount;
}

int Win32_GetCursorDisplayCount()
{
    return s_CursorCount;
}

uint32_t Win32_GetPointerChangeCount()
{
    return s_PointerChanges;
}

void Win32_ResetKeyState()
{
    for (bool& d : s_Down)
        d = false;
    s_DownCount = 0;
    Win32_ClearKeyPresses();
    s_TrackedCursor = POINT{};
    s_CursorCount = 0;
    ++s_PointerChanges;
}

namespace {

// The left key of a pair code; other codes as they are (-1 out of range).
int InjectedKey(int virtualKey)
{
    if (virtualKey < 0 || virtualKey > 255)
        return -1;
    if (virtualKey == VK_SHIFT)
        return VK_LSHIFT;
    if (virtualKey == VK_CONTROL)
        return VK_LCONTROL;
    if (virtualKey == VK_MENU)
        return VK_LMENU;
    return virtualKey;
}

} // namespace

void Win32_InjectKeyState(int virtualKey, bool down)
{
    int vk = InjectedKey(virtualKey);
    if (vk >= 0)
        SetDown(vk, down);
}

void Win32_InjectKeyTap(int virtualKey)
{
    int vk = InjectedKey(virtualKey);
    if (vk < 0)
        return;
    SetDown(vk, false);
    SetPressed(vk);
}

void Win32_InjectCursorPos(int x, int y)
{
    s_TrackedCursor.x = x;
    s_TrackedCursor.y = y;
    ++s_PointerChanges;
}
