// The action choice of match phase 200 on screen: the row of turn-action buttons of the local
// player's turn, with their icons, the crosses of unavailable actions and the waits of the
// abilities, and the hand of the player whose turn it is. The layout is the one the phase-200
// handler hit-tests (matchview/turn_action_layout.h).
#pragma once

#include <cstdint>

// Whether the action of the style is unavailable to player p now (its button is crossed).
bool View_IsTurnActionCrossed(int player, int32_t style);
// The turns the ability of the style waits (0 for styles without a wait).
int View_GetTurnActionWait(int player, int32_t style);

void View_DrawHandDisplay();
