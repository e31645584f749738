// The random values of what is only shown: what drawing takes (a spark's turn, a bomb's swell) and
// what the effect particles and the units' shakes take in their updates. They come from a
// generator of their own, which the match's rules never read: whether and how often frames are
// drawn, and how the effects wobble, never move the game's generator (g_Random), so a match run
// headless reaches the same state as one drawn in a window. The field's decorations (stars with
// their trails and bubbles, flyers, petals) draw from it too: a match that draws no frames leaves
// them still.
#pragma once

#include "engine/random.h"

extern SMersenneTwister g_DrawRandom;

// Seeds g_DrawRandom from the next output g_Random would give, leaving g_Random as it is: a
// field's animation reset calls it, so a seeded match shows the same decorations every time.
void View_SeedDrawRandom();
float View_DrawRandomFloat(float a, float b);
int View_DrawRandomInt(int a, int b);
