/*
 * Each call overwrites the previous request and raises the count, so only the latest arguments
 * remain.
 */
#include "frontend/menu_pet_stub.h"

SPetDrawRequest g_LastPetDraw;
int g_PetDrawCount = 0;

void Menu_DrawPetInRect(const SFigureRect& destination, int32_t slot, int32_t pose, uint32_t colour,
                        int blendMode, float depth)
{
    g_LastPetDraw = SPetDrawRequest{destination, slot, pose, colour, blendMode, depth};
    ++g_PetDrawCount;
}
