// The card ids that stand in for others: co-op counterparts, co-op role cards, the hyper card a
// player plays now, and the card a player actually receives.
#pragma once

#include <cstdint>

#include "board/hand_card.h"

// The co-op counterpart of a card (the card itself when it has none). With the co-op-only flag
// the counterpart is given only in a co-op match.
int32_t Db_GetCoopCardVariant(int32_t cardId, bool coopModeOnly);
// The base card of a co-op counterpart; any other card unchanged.
int32_t Db_GetBaseCardOfCoopVariant(int32_t cardId);
// Role card 2646 + role for roles 0 to 4; 0 for any other value.
int32_t Db_GetCoopRoleCard(int32_t role);

// The hyper card the player plays now; 1 for an invalid player or a co-op boss record.
int32_t Db_GetPlayerHyperCard(int32_t player);

// Puts the entry's card (as the player's state turns it) into the player's hand: over the hand
// entry at `slot` when that is a hand position, appended otherwise.
void Db_GiveCardToPlayer(int32_t player, SHandCard entry, int32_t slot);
