// The random values of what is only shown: what drawing takes (a spark's turn, a bomb's swell) and
// what the effect particles and the units' shakes take in their updates. They come from a
// generator of their own, which the match's rules never read: whether and how often frames are
// drawn, and how the effects wobble, never move the game's generator (g_Random), so a match run
// headless reaches the same state as one drawn in a window.
#pragma once

#include "engine/random.h"

extern SMersenneTwister g_DrawRandom;

float View_DrawRandomFloat(float a, float b);
int View_DrawRandomInt(int a, int b);
