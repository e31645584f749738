// Stand-in for the front end's pet drawer until the shop's pets are built (docs/stubs.md): no pet
// graphics exist, so the drawer only records what it was asked.
#pragma once

#include <cstdint>

#include "database/unit_figure_poses.h"

// Draws the pet graphics attached to the display slot into the rectangle.
void Menu_DrawPetInRect(const SFigureRect& destination, int32_t slot, int32_t pose, uint32_t colour,
                        int blendMode, float depth);

// What Menu_DrawPetInRect was last asked, and how often since the count was reset.
struct SPetDrawRequest {
    SFigureRect destination;
    int32_t slot = 0;
    int32_t pose = 0;
    uint32_t colour = 0;
    int blendMode = 0;
    float depth = 0.0f;
};
extern SPetDrawRequest g_LastPetDraw;
extern int g_PetDrawCount;
