// Whether a computer player should play a hand card now: a chance test on a value from the board
// for most cards, plain conditions for some, true for the rest. No effect on the match state.
#pragma once

#include <cstdint>

bool Rule_RateCardForCpu(int32_t cardId, int player);
