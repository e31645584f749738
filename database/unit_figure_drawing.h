// Drawing a loaded unit figure in 2-D: the body, the hair layers and the hat of a pose, each
// through its pixel shader with its alpha mask and the draw colour, then the player's pet beside
// the figure where the screen allows it.
#pragma once

#include <cstdint>

struct SUnitGraphics;

// x0, y0, x1, y1. A source rectangle is in texels of the 256 by 256 frame, right and bottom
// inclusive (x0 above x1 mirrors the figure); a destination rectangle is in screen pixels.
struct SFigureRect {
    int32_t x0 = 0;
    int32_t y0 = 0;
    int32_t x1 = 0;
    int32_t y1 = 0;
};

// The pose of the hair and the hat: the pose itself, but pose - 6 for a six-pose unit given a
// pose of 6 or more.
int32_t Db_GetLayerPose(int32_t unitId, int32_t pose);

// Body (not for unit 20035), hair, hat (at depth 0), then the pet (never for unit 20034). The
// colour is every layer's vertex colour and the shaders' "vertexColor"; depth is divided by 65536
// for the vertices' z. A pose outside 0..11 draws no body; the hair and the hat are drawn only
// when the layer pose is a slot (0..11).
void Menu_DrawUnitGraphic(const SFigureRect& source, const SFigureRect& destination,
                          const SUnitGraphics& set, int32_t pose, int32_t unitId, uint32_t colour,
                          int blendMode, bool drawPet, float depth);
