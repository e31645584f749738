// The crate's opening over the shop: the avatar beside the box that shakes and bursts, then the
// prize (a home mark, a figure in the look it won, a die or vorns) under its caption frame.
#pragma once

#include <cstdint>

#include "database/unit_look.h"

// The figure that shows a prize of the type and value: its unit and look; false for the prizes
// shown without a figure.
bool Shop_GetCrateFigureLook(int32_t prizeType, int32_t value, int32_t& unitId, SUnitLook& look);
// Dresses the crate's figure for the prize just rolled (nothing for the other prizes).
void Shop_DressCrateFigure();
// One frame of the opening (nothing while it is closed); moves its animation on.
void Shop_DrawCrateOpening();
