// Stand-in for the deck page's copy rule until the deck editing lands (docs/stubs.md): the one
// operation the match start's auto-fill needs.
#pragma once

#include <cstdint>

// True when player p's ten slots hold fewer copies of the card than its deck limit (a card without
// a limit, or not in the card table, counts as unlimited).
bool Room_CanAddCopy(int player, int32_t cardId);
