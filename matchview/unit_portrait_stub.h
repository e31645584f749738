// The unit portrait in its rotating medallion, until the battle-challenge prompt that owns it is
// built (docs/stubs.md): the portrait buttons draw through it.
#pragma once

#include <cstdint>

// The player's face in a medallion centred on (x, y); nothing for an invalid player.
void View_DrawUnitPortrait(int player, int x, int y, int expression, int widthSize, int heightSize,
                           uint32_t faceColour, uint32_t frameColour);
