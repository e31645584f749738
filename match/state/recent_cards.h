// The log of the cards used last, shown on the HUD: a fixed number of entries, the oldest first.
#pragma once

#include <cstdint>

// N entries {card 0, player -1}: 2 on a screen up to 1152 pixels wide, 4 up to 1280, 5 above.
void Match_ResetRecentCards(int screenWidth);
// Appends the card and drops the oldest entry, so the log keeps its length.
void Match_LogUsedCard(int32_t cardId, int player);
