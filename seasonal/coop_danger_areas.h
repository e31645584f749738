// The danger areas of a co-op boss's announced actions (highlight groups 6, 7 and 8 for the boss,
// group (index + 2) for a teammate of the boss), their refresh after a card changes the board, and
// the camera on the boss.
#pragma once

#include <cstdint>

#include "board/highlight_colour.h"

// Adds the panels within the radius (outside the inner radius) of a panel to a group in the
// colour, without clearing the group or dimming the board.
void Season_HighlightCoopArea(int group, int32_t panel, int radius, int innerRadius, const SHighlightColour& colour);
void Season_MarkCoopBossActionArea(int32_t n, int32_t code);
void Season_ClearCoopBossActionArea(int32_t n, int32_t code);
void Season_RefreshCoopBossActionAreas();
void Season_FocusCoopBoss(int32_t n);
