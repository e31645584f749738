// Stand-in for the snow counter of the snow-castle HUD, until the match presentation is built
// (docs/stubs.md): draws nothing.
#pragma once

#include <cstdint>

void View_DrawSnowCounter(const int snowAnchor[2], const int castleAnchor[2], int32_t shownSnow, int32_t castles,
                          float alpha);
