// The animated backdrop of the title and of the main menu's introduction: textured 3-D bubbles
// rising across the screen, the zooming title logo and the pulsing click line. The scenes choose
// when each piece is drawn, with which timer and opacity.
#pragma once

#include <cstdint>
#include <vector>

// One bubble. World units are screen pixels with the origin at the screen centre; x runs right,
// z runs down the screen, y is depth (0).
struct STitleBubble {
    float rotationX = 0.0f, rotationY = 0.0f; // radians
    float spinX = 0.0f, spinY = 0.0f;         // radians per update
    float riseSpeed = 0.0f;                   // world units per update
    float scale = 1.0f;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    int32_t model = 0;                        // 0..3
};

// The bubble list (the title screen record's), refilled on entry, emptied when the title hands
// over to another scene.
extern std::vector<STitleBubble>& g_TitleBubbleList;

// H x 100 / 600 bubbles spread over and past the screen.
void Menu_InitTitleBubbles();
// One update: every bubble rises and turns; one that left the top comes back from below.
void Menu_UpdateTitleBubbles();
// Every bubble and its shine at the opacity (0..255), under the backdrop camera, additively and
// without the depth test; inside the scene's frame, outside 2-D drawing.
void Menu_DrawTitleBubbles(int alpha);
// The pulsing "click" line, from timer 201 on.
void Menu_DrawClickToProceed(int timer);
// The logo zooming from half-size base + 50 down to 350 by timer 200; dim 1 white, 2 mid grey.
void Menu_DrawTitleLogo(int dim, int timer, int baseHalfSize, int alpha);
// The logo's half-size at the timer.
int Menu_GetTitleLogoHalfSize(int timer, int baseHalfSize);
// The click line's opacity at the timer (71..255).
int Menu_GetClickLineAlpha(int timer);
