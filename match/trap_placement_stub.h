// Stand-in for the trap-placement sequence, until the panel-card sequences are built
// (docs/stubs.md): opening it stores the player, the card and the flag and marks it active; nothing
// runs it, so the trap is never laid.
#pragma once

#include <cstdint>

void Match_OpenTrapPlacementSequence(int player, int32_t cardId, uint8_t flag);
