// Stand-in for the event currencies the results add to, until the seasonal events keep them in the
// save (docs/stubs.md): the candy canes (at most 9999) and the Halloween candies (at most 999) as
// plain counts.
#pragma once

#include <cstdint>

extern int32_t g_CandyCaneCount;
extern int32_t g_HalloweenCandyCount;
