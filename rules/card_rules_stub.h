// Stand-ins for the card rules the turn bookkeeping calls, until the card rules are built
// (docs/stubs.md): a card may be used when it is in the card table (found without adding a
// record) and usable on the board (use timing 1 or 3) by a valid player; playing a card and the
// start-of-turn status triggers do nothing more.
#pragma once

#include <cstdint>

bool Rule_CanUseCard(int32_t cardId, int player, bool checkCost, bool checkLevel);
void Rule_OnCardPlayed(int32_t cardId, int player);
void Rule_ResolveTurnStartStatuses(int player);
