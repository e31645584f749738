// The card a booster crate gives, and the orders card lists are sorted by.
#pragma once

#include <cstdint>

// A card of the crate kind (1, 2, 10..13) by weight among those owned fewer than nine times; 0
// for another kind (no random number drawn) or when every card is owned nine times.
int32_t Rule_DrawCrateCard(int32_t kind);
int32_t Rule_CountOwnedCopies(int32_t cardId);

// Strict weak orderings for the standard sort. Missing cards read as default records (looked up
// without adding one).
bool Rule_CardOrderByType(int32_t a, int32_t b);
bool Rule_CardOrderByName(int32_t a, int32_t b);
bool Rule_CardOrderByRarity(int32_t a, int32_t b);
bool Rule_CardOrderBySortValue(int32_t a, int32_t b);
