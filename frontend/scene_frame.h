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
