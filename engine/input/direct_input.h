// The engine's input devices and its mouse record. The devices are opened at start-up but never
// read (keys and mouse come from the window messages); the mouse record's live field is the wheel
// accumulator, the signed sum of every wheel delta the window procedure received.
#pragma once

#include <cstdint>

#include "platform/win32/win_types.h"

struct SMouseState {
    int32_t x = 0;
    int32_t y = 0;
    int32_t wheel = 0; // +120 per notch turned forward, -120 per notch back
    uint8_t buttons[4] = {};
};

extern SMouseState g_MouseState;
// How many game controllers may be opened (at most 16) and how many were.
extern int g_JoystickLimit;
extern int g_JoystickCount;

// Starts the input devices (clearing the mouse record); 1 on success.
int Eng_InitDirectInput(HINSTANCE instance);
void Eng_ShutdownDirectInput();
// A copy of the mouse record.
SMouseState Eng_GetMouseState();
// Adds a wheel delta to the accumulator (the window procedure's WM_MOUSEWHEEL handling).
void Eng_AddMouseWheelDelta(int delta);
