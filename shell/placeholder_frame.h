// The frame that the placeholder scenes draw until their screens are built: the drawing rule of
// every scene (only the update where the update counter is a multiple of the updates per frame
// draws), a clear to the scene's colour, the scene's name, and the present.
#pragma once

#include <cstdint>

// Clears the scene-init flag, then draws the frame under the drawing rule.
void Game_RunPlaceholderScene(uint32_t clearColor);
// True in the update that draws the frame.
bool Game_IsDrawingUpdate();
