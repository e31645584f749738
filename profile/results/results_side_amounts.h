// The amounts the match earned, drawn beside the results window: the vorns, the exchanged tokens,
// the presents of the daily challenges and the event's chocolates, each a bouncing icon with its
// count in the battle sheet's digits.
#pragma once

#include <cstdint>

// The icons' bounce B = 4 + trunc(4 sin(2 pi (S mod 50) / 50)), 0..8.
int Results_SideBounce(int32_t sceneTimer);
// The left edge of the k-th digit cell from the right (k = 0 the units) of a number of n digits:
// the rightmost cell at anchor - lead + 13 n, each further one 26 px left of it.
constexpr int Results_SideDigitLeft(int anchorX, int lead, int n, int k)
{
    return anchorX - lead + 13 * n - 26 * k;
}

void Results_DrawSideAmounts(int cx, int cy);
