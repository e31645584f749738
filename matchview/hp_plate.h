// A player's hit points on a small plate: the current value, a slash and the maximum under a
// heart, and at full size a counter by the co-op boss type. The battle-challenge prompt, the
// target-player choice and the co-op panel draw it.
#pragma once

#include <cstdint>

// Player p's plate centred on (x, y) scaled by (sx, sy) (z and sz are not read), colour c. The
// small plate (sx or sy below 1) has no counter and keeps its digit line on y.
void Profile_DrawPlayerHpPlate(int p, float x, float y, float z, float sx, float sy, float sz,
                               uint32_t c);
// N in large digits, the leftmost centred on (x0, y0); f scales the 26-pixel cells and their
// 20-pixel step.
void Profile_DrawPlateNumber(int n, int x0, int y0, uint32_t colour, float f);
