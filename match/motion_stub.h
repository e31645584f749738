// Stand-in for the unit motions, until they are built (docs/stubs.md): starting a motion sets the
// record's motion fields (active, kind, counters 0, duration, tint); nothing moves it, and it ends
// when the motions' update is built.
#pragma once

#include <cstdint>

// Duration -1: the kind's default.
void Match_SetPlayerMotion(int player, int32_t kind, int32_t duration, float r, float g, float b, float a);
