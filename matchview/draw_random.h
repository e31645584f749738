// The random values that drawing takes (a spark's turn, a bomb's swell). They come from a generator
// of their own, so that whether and how often frames are drawn never moves the game's generator:
// a match run headless reaches the same state as one drawn in a window.
#pragma once

#include "engine/random.h"

extern SMersenneTwister g_DrawRandom;

float View_DrawRandomFloat(float a, float b);
