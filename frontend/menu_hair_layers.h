// The front end's drawing of a unit figure's hair layers through the hair pixel shader, the
// release of one hair pose and the colour conversion the figure drawers use.
#pragma once

#include <cstdint>

#include "database/unit_figure_poses.h"
#include "database/unit_graphics.h"

// r, g, b, a of an ARGB colour, each divided by 255 when asked, else by 1.
void Menu_ColourToFloat4(float out[4], uint32_t argb, bool divideBy255);

// The hair layer of the set at the hair pose: binds the pose's h layer on texture stage 1, s layer
// on 2, m layer on 3 and the two hair masks on 4 and 5, binds the hair shader with its constants
// ("useMask1", "useMask2", "useGradient", "useTextureColor", "vertexColor", "baseColor",
// "secondColor", "addColor", "shadowColor"), draws the base layer and unbinds stages 1 to 6 and
// the shader. A pose outside 0..11 draws nothing.
void Menu_DrawHairLayer(const SFigureRect& source, const SFigureRect& destination,
                        const SUnitGraphics& set, int32_t unitId, int32_t hairPose, uint32_t colour,
                        int blendMode, float depth);

// Releases and empties the pose's base, s, h and m layers, both hair masks and the plane.
void Menu_ReleaseHairPose(SUnitHairLayers& hair, int32_t pose);
