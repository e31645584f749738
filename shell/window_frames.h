// The window frames that dialogs, tooltips and panels draw around themselves, from the window
// sheets of the interface (the scaled output of borderless mode, the taskbar flash and the
// typed-text handlers are the window services of shell/base/window_services.h).
#pragma once

#include <cstdint>

// The frame of skin 0..5 around the rectangle (left, top, right, bottom), every piece modulated by
// the colour (0xAARRGGBB) and alpha blended. Another skin draws nothing.
void Game_DrawWindowFrame(int left, int top, int right, int bottom, int skin, uint32_t color);
