// A co-op role's level line: a rule, the role's icon, its experience and level texts, and the bar
// of the level's progress (the results draw it thinner).
#pragma once

#include <cstdint>

#include "text/text_object.h"

// The share of the level reached: (experience - T(L - 1)) / (T(L) - T(L - 1)), 0..1; 0 for role -1.
double Profile_CoopLevelFraction(int32_t role);
void Profile_DrawCoopLevelLine(int x, int y, int32_t role, STextObject& experienceText, STextObject& levelText,
                               bool resultsStyle);
