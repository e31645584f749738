// The player info window that opens over a player window the pointer rests on: the player's
// name, level, hit points, stars, wins and goal, the running status effects and held gift cards,
// the unit card and the hyper card; and the enlarged face of a hovered hand card or co-op boss
// action card.
#pragma once

#include <cstdint>

// The window's scale from the screen width: min(1, ((W - 740) div 2) / 180 x 0.5 + 0.5).
float View_GetInfoWindowScale();
// Where entry k of the status and gift list sits: six rows, then a new column 130 further.
struct SInfoRowPos {
    int x = 0, y = 0;
};
SInfoRowPos View_GetInfoRowPos(int k);
// Whether the window shows "MAX!" in place of player p's goal: above level 3 in the co-op and
// snow-castle modes.
bool View_IsInfoGoalHidden(int player);
// The hyper card the window shows for player c (0 for none).
int32_t View_GetInfoWindowHyperCard(int player);

void View_DrawPlayerInfoWindow();
