// Input records: each screen's view of the mouse and ten keys, refreshed at the start of each of
// its updates, with four-valued states that tell presses and releases from held and idle.
#pragma once

#include <cstdint>

#include "platform/win32/win_types.h"

// Button and key states.
enum EInputButtonState : int32_t {
    INPUT_UP = 0,
    INPUT_RELEASED = 1, // up now, down at the previous update of the record
    INPUT_HELD = 2,
    INPUT_PRESSED = 3,  // down now, up at the previous update of the record
};

// Wheel states.
enum EInputWheelState : int32_t {
    INPUT_WHEEL_NONE = 0,
    INPUT_WHEEL_BACKWARD = 1, // towards the user
    INPUT_WHEEL_FORWARD = 3,
};

// All fields are 32-bit signed integers, in this order. The pointer is in game pixels (the
// resolution in use); both position pairs hold the same values after every update.
struct SInputState {
    int32_t mouseX = 0;
    int32_t mouseY = 0;    // negative above the client area
    int32_t mouseMove = 0; // |dx| + |dy| since the previous mouse update of this record
    int32_t pointerX = 0;
    int32_t pointerY = 0;
    int32_t leftButton = 0;
    int32_t rightButton = 0;
    int32_t middleButton = 0;
    int32_t wheel = 0;
    int32_t keyRight = 0;
    int32_t keyLeft = 0;
    int32_t keyUp = 0;
    int32_t keyDown = 0;
    int32_t keyShift = 0;
    int32_t keyCtrl = 0;
    int32_t keyPause = 0;
    int32_t keyEscape = 0;
    int32_t keyEnter = 0;
    int32_t keyTab = 0;
};

// The wheel accumulator seen by the last mouse update of any record.
extern int32_t g_LastWheelValue;
// Set when a click activated the window; that click and what follows within 200 ms are ignored.
extern uint8_t g_MouseActivated;
extern uint64_t g_MouseActivateTime;
// 1 while the pointer is above the client area and the system cursor shows.
extern uint8_t g_SystemCursorShown;

// The next state of a button or key from its old state and whether it is down now.
int32_t Game_StepInputState(int32_t old, bool down);
// The mouse part: position, buttons, wheel, cursor. Does nothing while the window is inactive.
// A button counts as down when it is down now or was pressed since the last scene update.
void Game_ReadMouseState(SInputState& input);
// The keyboard part: all keys read as up while the window is inactive. Like the buttons, a key
// pressed and released again since the last scene update reads as pressed (then released at the
// next update), so a quick tap is never lost.
void Game_ReadKeyboardState(SInputState& input);
// A screen position to game coordinates in borderless mode, where the game's picture is drawn
// scaled (keeping its aspect, with bars) onto the desktop-sized client area.
void Game_AdjustMouseCoords(POINT& point);
