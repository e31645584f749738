/*
 * Hands the state's turn to the card cost rule and drops the result.
 */
#include "view/draw.h"
#include "rules/cards.h"

void View_DrawMatch(const SMatchState& state) { (void)Rules_CardCost(state.turn); }
