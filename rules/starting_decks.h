// The starting deck of a unit: a few fixed cards followed by cards drawn from the unit's pool
// within the cards' copy limits; in the co-op mode thinned to the role's deck-point budget.
#pragma once

#include <cstdint>
#include <vector>

// Fills out[0..n-1]. Role -1 outside the co-op roles.
void Rule_BuildStartingDeck(int32_t unitId, int32_t* out, int n, int32_t role);
// Appends pool cards (in the card table, not 756, below their copy limit) until the list holds n;
// card 150 when a whole pass adds nothing.
void Rule_FillDeckFromUnitPool(int32_t unitId, std::vector<int32_t>& cards, int n);
// The fixed cards and the pool of a unit (both empty for a unit without lists).
const std::vector<int32_t>& Rule_GetFixedDeckCards(int32_t unitId);
const std::vector<int32_t>& Rule_GetDeckPool(int32_t unitId);
