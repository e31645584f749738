/*
 * Keeps a second generator for drawing, apart from g_Random.
 */
#include "engine/draw_random.h"

SMersenneTwister g_DrawRandom;

void View_SeedDrawRandom()
{
    // Next() advances only this copy.
    SMersenneTwister peek = g_Random;
    g_DrawRandom.Seed(peek.Next());
}

float View_DrawRandomFloat(float a, float b)
{
    return Eng_DrawRandomFloat(g_DrawRandom, a, b);
}

int View_DrawRandomInt(int a, int b)
{
    return Eng_DrawRandomInt(g_DrawRandom, a, b);
}
