// The frame that the placeholder scenes draw until their screens are built: the drawing rule of
// every scene (only the update where the update counter is a multiple of the updates per frame
// draws), a clear to the scene's colour, the scene's name, and the present. A click, a right click
// or Esc leaves them for the main menu that opened them (all but the results, which a match
// opens).
#pragma once

#include <cstdint>

// Clears the scene-init flag, leaves on a press that began in the scene, else draws the frame
// under the drawing rule.
void Game_RunPlaceholderScene(uint32_t clearColor);
// True in the update that draws the frame.
bool Game_IsDrawingUpdate();
