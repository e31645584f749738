// The player's pet beside a menu figure (the figure drawing's hook, database/unit_figure_drawing.h):
// the look editor's pet in the room, else the saved choice; never in the match, the results or the
// shop, nor in the room from sub-state 900 on.
#pragma once

#include <cstdint>

#include "database/unit_figure_poses.h"

void Game_DrawFigurePet(const SFigureRect& destination, int32_t pose, uint32_t colour, int blendMode);
