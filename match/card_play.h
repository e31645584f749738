// Playing a card from the hand (a card leaving play and the cards taken from the piles:
// match/state/player_resources.h; the random usable card of the battle: rules/card_use_rules.h).
#pragma once

#include <cstdint>

// Nothing unless the player is valid, the index names a hand card and the card is in the table.
void Match_PlayHandCard(int player, int32_t cardId, int handIndex);
