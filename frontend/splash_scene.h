// Scene 0: two logos one after the other on white, with fades and jingles; a click after the
// opening fade skips to the end. It resumes the save slot used last (straight to the main menu)
// or goes to the title.
#pragma once

#include <cstdint>

#include "shell/base/input_records.h"

class CTexture;

enum ESplashState : int32_t {
    SPLASH_FIRST_LOGO = 100,  // srf/nollet, 261 updates
    SPLASH_OPENING = 110,     // black while the screen fade runs
    SPLASH_FIRST_OUT = 120,   // fading the first logo to black
    SPLASH_SECOND_LOGO = 200, // srf/harlund, 101 updates
    SPLASH_SECOND_IN = 210,
    SPLASH_CLOSING = 220,     // fading to black, then the scene ends
};

struct SSplashState {
    int32_t state = SPLASH_OPENING;
    int32_t counter = 0; // updates in the state
    int32_t nextScene = 1;
    SInputState input;
    CTexture* logos[2] = {nullptr, nullptr}; // srf/nollet, srf/harlund
};
extern SSplashState g_Splash;

void Menu_InitSplash();
void Menu_UpdateSplash();
void Menu_DrawSplash();
// Releases the logos and hands over: the main menu when the last slot loads, else the title.
void Menu_LeaveSplash();
