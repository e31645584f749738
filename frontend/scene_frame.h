// The frame of a front-end scene: the update that draws (one per frame, whatever the updates per
// frame), the scene's begin and clear, and its end: the scaled output of borderless mode, the end
// of the scene and the present, after which borderless mode draws into its target again.
#pragma once

#include <cstdint>

// True in the update that draws the frame (the update counter a multiple of the updates per
// frame).
bool Menu_IsDrawingUpdate();
// Begins the scene and clears it to the colour and depth 1; false when the scene cannot begin.
bool Menu_BeginSceneFrame(uint32_t clearColour);
void Menu_EndSceneFrame();

// The screen's centre (integer halves of the drawing resolution).
int Menu_CentreX();
int Menu_CentreY();
// Whether (x, y) lies strictly inside left..right x top..bottom (a point on the border misses).
bool Menu_IsInsideOpen(int x, int y, int left, int right, int top, int bottom);
// Grey of the level (0..255) at the alpha (0..255).
uint32_t Menu_GreyColour(int level, int alpha = 255);
