#include "shell/base/input_records.h"

#include <cstdlib>

#include "engine/app_shell.h"
#include "engine/debug_log.h"
#include "engine/input/direct_input.h"
#include "platform/win32/headless.h"
#include "platform/win32/key_state.h"
#include "platform/win32/win_messages.h"
#include "platform/win32/window.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"

int32_t g_LastWheelValue = 0;
uint8_t g_MouseActivated = 0;
uint64_t g_MouseActivateTime = 0;
uint8_t g_SystemCursorShown = 0;

namespace {

// Down now, or pressed since the last update: a press and its release that both arrive between
// two updates still count as a press of this update (and as a release of the next).
bool IsDown(int virtualKey)
{
    return (uint16_t(GetAsyncKeyState(virtualKey)) & 0x8000) != 0 ||
           Win32_WasKeyPressed(virtualKey);
}

bool IsButtonDown(int virtualKey)
{
    return (uint16_t(GetKeyState(virtualKey)) & 0x8000) != 0 || Win32_WasKeyPressed(virtualKey);
}

// The last record read without a display, and what its pointer was read from. Without a display
// the pointer is the tracked cursor, so while neither it, the cursor count nor the window has
// changed, no button is touched and the wheel stands, a record left at rest over that pointer
// would read exactly the same again.
struct SPointerRead {
    const SInputState* input = nullptr;
    uint32_t pointerChanges = 0;
    HWND window = nullptr;
    bool windowAlive = false;
    POINT point;
};
SPointerRead s_LastRead;

bool RereadsUnchanged(const SInputState& input)
{
    const SPointerRead& r = s_LastRead;
    if (r.input != &input || g_BorderlessMode || g_MouseActivated || !Win32_IsHeadless() ||
        r.pointerChanges != Win32_GetPointerChangeCount() || Win32_IsAnyKeyDownOrPressed())
        return false;
    if (r.window != Eng_GetWindowHandle() || r.windowAlive != IsWindow(r.window))
        return false;
    if (Eng_GetMouseState().wheel != g_LastWheelValue)
        return false;
    const POINT& p = r.point;
    return input.pointerX == p.x && input.pointerY == p.y && input.mouseX == p.x && input.mouseY == p.y &&
           input.mouseMove == 0 && input.leftButton == INPUT_UP && input.rightButton == INPUT_UP &&
           input.middleButton == INPUT_UP && input.wheel == INPUT_WHEEL_NONE &&
           g_SystemCursorShown == (p.y < 0 ? 1 : 0);
}

} // namespace

int32_t Game_StepInputState(int32_t old, bool down)
{
    if (down)
        return (old == INPUT_UP || old == INPUT_RELEASED) ? INPUT_PRESSED : INPUT_HELD;
    return (old == INPUT_HELD || old == INPUT_PRESSED) ? INPUT_RELEASED : INPUT_UP;
}

void Game_AdjustMouseCoords(POINT& point)
{
    int w = 0, h = 0;
    Eng_GetClientSize(&w, &h);
    if (!ScreenToClient(Eng_GetWindowHandle(), &point))
        point = POINT{};
    if (w <= 0 || h <= 0 || g_ResolutionWidth <= 0 || g_ResolutionHeight <= 0) {
        Eng_DebugLog("AdjustMouseCoordsFailed...");
        return;
    }
    // The inverse of the scaled presentation: the picture is scaled by s to fit the client area
    // and centred between bars, so a client point maps back through the same offsets and scale.
    float sx = float(w) / float(g_ResolutionWidth);
    float sy = float(h) / float(g_ResolutionHeight);
    float s = sx < sy ? sx : sy;
    int ox = int((float(w) - float(g_ResolutionWidth) * s) * 0.5f);
    int oy = int((float(h) - float(g_ResolutionHeight) * s) * 0.5f);
    point.x = int32_t(float(point.x - ox) / s);
    point.y = int32_t(float(point.y - oy) / s);
}

namespace {

// The whole read, apart from the quick tests that most updates without a display end with.
[[gnu::noinline]] void ReadMouse(SInputState& input)
{
    SMouseState mouse = Eng_GetMouseState();
    POINT p;
    GetCursorPos(&p);
    if (g_BorderlessMode)
        Game_AdjustMouseCoords(p);
    else if (!ScreenToClient(Eng_GetWindowHandle(), &p))
        p = POINT{};

    bool left = false, right = false, middle = false;
    if (g_MouseActivated) {
        uint64_t since = g_FrameTickCount - g_MouseActivateTime;
        if ((since >> 32) != 0 || (since & 0xFFFFFFFFu) > 200)
            g_MouseActivated = 0;
    } else if (Win32_IsAnyKeyDownOrPressed()) {
        left = IsButtonDown(VK_LBUTTON);
        right = IsButtonDown(VK_RBUTTON);
        middle = IsButtonDown(VK_MBUTTON);
    }

    input.pointerX = p.x;
    input.pointerY = p.y;
    input.mouseMove = std::abs(p.x - input.mouseX) + std::abs(p.y - input.mouseY);
    input.mouseX = p.x;
    input.mouseY = p.y;

    // The system cursor shows over the caption; over the game the screens draw their own.
    if (p.y < 0) {
        g_SystemCursorShown = 1;
        while (Win32_GetCursorDisplayCount() < 1)
            ShowCursor(1);
    } else {
        g_SystemCursorShown = 0;
        while (Win32_GetCursorDisplayCount() >= 0)
            ShowCursor(0);
    }

    input.leftButton = Game_StepInputState(input.leftButton, left);
    input.rightButton = Game_StepInputState(input.rightButton, right);
    input.middleButton = Game_StepInputState(input.middleButton, middle);

    input.wheel = mouse.wheel < g_LastWheelValue   ? INPUT_WHEEL_BACKWARD
                  : mouse.wheel > g_LastWheelValue ? INPUT_WHEEL_FORWARD
                                                   : INPUT_WHEEL_NONE;
    g_LastWheelValue = mouse.wheel;

    if (Win32_IsHeadless() && !g_BorderlessMode) {
        const HWND window = Eng_GetWindowHandle();
        s_LastRead = SPointerRead{&input, Win32_GetPointerChangeCount(), window, IsWindow(window), p};
    } else {
        s_LastRead.input = nullptr;
    }
}

[[gnu::noinline]] void ReadKeys(SInputState& input, bool active)
{

    auto key = [&](int vk) { return active && IsDown(vk); };
    bool up = key(VK_UP), down = key(VK_DOWN), left = key(VK_LEFT), right = key(VK_RIGHT);
    bool pause = key(VK_PAUSE), shift = key(VK_SHIFT), ctrl = key(VK_CONTROL);
    bool escape = key(VK_ESCAPE), enter = key(VK_RETURN), tab = key(VK_TAB);
    input.keyUp = Game_StepInputState(input.keyUp, up);
    input.keyDown = Game_StepInputState(input.keyDown, down);
    input.keyLeft = Game_StepInputState(input.keyLeft, left);
    input.keyRight = Game_StepInputState(input.keyRight, right);
    input.keyPause = Game_StepInputState(input.keyPause, pause);
    input.keyShift = Game_StepInputState(input.keyShift, shift);
    input.keyCtrl = Game_StepInputState(input.keyCtrl, ctrl);
    input.keyEscape = Game_StepInputState(input.keyEscape, escape);
    input.keyEnter = Game_StepInputState(input.keyEnter, enter);
    input.keyTab = Game_StepInputState(input.keyTab, tab);
}

} // namespace

void Game_ReadMouseState(SInputState& input)
{
    if (!Eng_IsWindowActive())
        return;
    if (RereadsUnchanged(input))
        return;
    ReadMouse(input);
}

void Game_ReadKeyboardState(SInputState& input)
{
    // With nothing down or pressed every key reads up: no need to ask for each.
    const bool active = Eng_IsWindowActive() != 0 && Win32_IsAnyKeyDownOrPressed();
    // Every key up and staying up (no window, or nothing touched): each record stays at rest.
    if (!active && !(input.keyUp | input.keyDown | input.keyLeft | input.keyRight | input.keyPause | input.keyShift |
                     input.keyCtrl | input.keyEscape | input.keyEnter | input.keyTab))
        return;
    ReadKeys(input, active);
}
