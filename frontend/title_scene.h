// Scene 1: the title. The bubble backdrop and the zooming logo until the player clicks, then four
// strips (new game, load game, settings, exit) and a corner badge that opens a page in the Steam
// overlay. A chosen strip fades to black and hands over to its scene.
#pragma once

#include <cstdint>
#include <string>

#include "shell/base/input_records.h"

enum ETitleState : int32_t {
    TITLE_FADE_IN = 10,
    TITLE_LOGO = 50,
    TITLE_MENU = 100,
    TITLE_FADE_OUT = 120,
};

struct STitleState {
    int32_t state = TITLE_FADE_IN;
    int32_t introTimer = 0;     // updates since entry
    int32_t menuTimer = 0;      // updates since the menu showed
    int32_t hoveredStrip = -1;  // 0..3
    int32_t cornerHovered = -1; // 1 over the corner badge
    int32_t nextScene = 1;
    SInputState input;
};
extern STitleState g_Title;

// The page the corner badge opens in the overlay: a setting, empty (nothing to open).
extern std::string g_TitleCornerPage;

// The scene each strip leads to: 4 character select, 2 save-slot select, 3 settings, 14 exit.
extern const int32_t kTitleStripScenes[4];

void Menu_EnterTitle();
void Menu_UpdateTitle();
void Menu_DrawTitle();
// The frame's picture between the begin of the scene and its end (the backdrop, the logo and
// the click line or the strips, bars and corner badge, the fade and the pointer).
void Menu_DrawTitlePicture();
// The strip under the point (strict bounds), -1 for none; whether the corner badge is.
int Menu_TitleStripAt(int x, int y);
bool Menu_TitleCornerAt(int x, int y);
