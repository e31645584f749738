// The board centre's screen point, until the board drawing pass writes it each frame
// (docs/stubs.md): the chapter counter stands on it.
#pragma once

#include <cstdint>

extern int32_t g_BoardCentreScreenPos[2];
