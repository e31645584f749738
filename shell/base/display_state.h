// The game's drawing resolution and the screen mode chosen at start-up, and whether a match is
// drawn at all. Screens lay out in 800 x 600 units scaled by g_ScaleX and g_ScaleY.
#pragma once

#include <cstdint>

extern int g_ResolutionWidth, g_ResolutionHeight; // at least 800 x 600 once started
extern float g_AspectRatio;                        // width / height
extern float g_ScaleX, g_ScaleY;                   // width / 800, height / 600
extern int g_ScreenMode;                           // 0 full screen, 1 windowed, 2 borderless
extern uint8_t g_BorderlessMode;                   // borderless chosen and available
extern int g_ScreenWidth, g_ScreenHeight;          // desktop size at start-up

// A match played without a window (a headless match run, a whole match inside a test) draws no
// frames: drawing changes no state (a shown run reaches the same hashes), and the board's passes
// on the null device would only slow the match down.
bool Game_SkipsMatchDrawing();
// Whether the system is one that offers borderless mode (version 6.0 or later).
bool Game_IsWindowsVersion6OrLater();
