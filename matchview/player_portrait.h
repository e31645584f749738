// A player's face with an expression in a screen rectangle: the status tints (a green pulse, a
// wobble), the transformed-form faces of a few units and the player's pet beside the face. The
// player windows, the winner screen, the dice-roll overlay, the battle screen, the minigames and
// the room screen draw faces through it.
#pragma once

#include <cstdint>

#include "database/unit_figure_drawing.h"

// Layout types of View_DrawPlayerPortrait.
enum EPortraitLayout : int {
    PORTRAIT_PLAIN = 0,
    PORTRAIT_WINNER = 2,
    PORTRAIT_WINDOW = 5, // the player windows and the room screen: never tinted
    PORTRAIT_LIST = 6,   // clipped to the source size like 5
    PORTRAIT_NO_PET = 7,
};

constexpr int32_t kPortraitExpressions = 12;

// Draws player p's face of expression e (0..11) from source S into R (types 5 and 6 cut R to the
// source size, type 2 moves it for unit 20017: R is changed in place), with colour c and blend
// mode b; `noPet` keeps the pet away. `extra` is not read. Stores the expression shown in the
// record. Nothing for an invalid player or expression (logged once).
void View_DrawPlayerPortrait(int player, int expression, SFigureRect& R, int extra,
                             const SFigureRect& S, uint32_t colour, int blend, int layout,
                             bool noPet);

// The expression a face shows for the requested one: 0..5 become 6..11 for a unit in its
// transformed form (20004 with status 116, 20016 with 3000, 20020 with 3001, 20024 with 3005).
int View_GetPortraitExpression(int player, int expression);
