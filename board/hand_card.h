// A card in a player's hand: the card id and its two flags (8 bytes in memory).
#pragma once

#include <cstdint>

struct SHandCard {
    int32_t cardId = 0;
    uint8_t flipped = 0;   // shows its face to opponents, its back to its own team
    uint8_t toDiscard = 1; // goes to the discard pile when it leaves the hand
};
