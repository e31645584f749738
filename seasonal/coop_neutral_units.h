// The neutral units a co-op board adds for the boss type: the boss's own kind among the standard
// neutrals takes part again, its three companions join, and an idle placeholder follows.
#pragma once

#include <vector>

#include "match/state/field_npc.h"

// Appends to (and for the standard neutrals, wakes in) the neutral units being built for the
// controller's boss type.
void Season_AddCoopNeutralUnits(std::vector<SFieldNpc>& list);
