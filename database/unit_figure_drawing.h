// Drawing a loaded unit figure in 2-D: the body, the hair layers and the hat of a pose, each
// through its pixel shader with its alpha mask and the draw colour, then the player's pet beside
// the figure where the screen allows it.
#pragma once

#include <cstdint>

#include "database/unit_figure_poses.h"

class CPixelShader;
struct SUnitGraphics;

// What the figure drawing asks of the layers above it: the body shader (the match view's shader
// table), the hair layer, drawn through the front end's hair shader, and the player's pet beside
// the figure, which the screens decide. The start-up installs them; without them the body and the
// hat are not drawn (they need the shader), nor the hair and the pet.
struct SFigureDrawHooks {
    CPixelShader* (*bodyShader)() = nullptr;
    void (*drawHairLayer)(const SFigureRect& source, const SFigureRect& destination,
                          const SUnitGraphics& set, int32_t unitId, int32_t hairPose,
                          uint32_t colour, int blendMode, float depth) = nullptr;
    void (*drawPet)(const SFigureRect& destination, int32_t pose, uint32_t colour,
                    int blendMode) = nullptr;
};
void Db_SetFigureDrawHooks(const SFigureDrawHooks& hooks);
const SFigureDrawHooks& Db_GetFigureDrawHooks();

// Body (not for unit 20035), hair, hat (at depth 0), then the pet (never for unit 20034). The
// colour is every layer's vertex colour and the shaders' "vertexColor"; depth is divided by 65536
// for the vertices' z. A pose outside 0..11 draws no body; the hair and the hat are drawn only
// when the layer pose is a slot (0..11).
void Menu_DrawUnitGraphic(const SFigureRect& source, const SFigureRect& destination,
                          const SUnitGraphics& set, int32_t pose, int32_t unitId, uint32_t colour,
                          int blendMode, bool drawPet, float depth);
