// The usage statistic of a card: statistics 82..123 count how often each of 42 cards was in a
// confirmed online deck. The card of each statistic is the one whose text key ends with the
// statistic's card word (or, where the words differ, its counterpart), kept in one table.
#pragma once

#include <cstdint>

// The statistic of the card, -1 for a card without one.
int32_t Room_GetCardChosenStat(int32_t cardId);
