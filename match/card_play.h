// Playing a card from the hand, a card leaving play, taking certain cards from the piles and the
// random usable card of the battle.
#pragma once

#include <cstdint>

// Nothing unless the player is valid, the index names a hand card and the card is in the table.
void Match_PlayHandCard(int player, int32_t cardId, int handIndex);
// Mode 1: played by a valid player (a card that does not go to the discard pile leaves play).
void Match_DiscardCard(int32_t cardId, int player, int mode, bool toPile);
void Match_PullCardsFromPiles(int player);
// 0 when no card qualifies.
int32_t Match_PickRandomUsableCard(int player);
