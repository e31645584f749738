// Drawing a loaded unit figure in 2-D: the body, the hair layers and the hat of a pose, each
// through its pixel shader with its alpha mask and the draw colour, then the player's pet beside
// the figure where the screen allows it.
#pragma once

#include <cstdint>

#include "database/unit_figure_poses.h"

struct SUnitGraphics;

// Body (not for unit 20035), hair, hat (at depth 0), then the pet (never for unit 20034). The
// colour is every layer's vertex colour and the shaders' "vertexColor"; depth is divided by 65536
// for the vertices' z. A pose outside 0..11 draws no body; the hair and the hat are drawn only
// when the layer pose is a slot (0..11).
void Menu_DrawUnitGraphic(const SFigureRect& source, const SFigureRect& destination,
                          const SUnitGraphics& set, int32_t pose, int32_t unitId, uint32_t colour,
                          int blendMode, bool drawPet, float depth);
