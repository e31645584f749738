// Drawing the match.
#pragma once

#include "core/state.h"

void View_DrawMatch(const SMatchState& state);
