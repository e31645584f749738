// Whether a player may use a card now, what it costs in stars, and the random choices a played
// card makes before its effect is applied (drawn on the acting player's machine only).
#pragma once

#include <cstdint>

#include "rules/card_effect_roll.h"

// The ordered checks of a card's use; cost and level only with their flags.
bool Rule_CanUseCard(int32_t cardId, int player, bool checkCost, bool checkLevel);
// The snowball fight's questions for the snowball cards: whether a fight runs and a player's role
// in it (0 attacking, 1 defending, -1 not in it). The in-match events install them; without them
// no fight runs.
struct SSnowballFightQueries {
    bool (*running)() = nullptr;
    int (*role)(int player) = nullptr;
};
void Rule_SetSnowballFightQueries(const SSnowballFightQueries& queries);
// Stars the player pays for the card now, never negative.
int32_t Rule_GetCardStarCost(int32_t cardId, int player);
// The card's level plus one.
int32_t Rule_GetCardPickWeight(int32_t cardId);
// Stores the two players and fills the card's values with the plain generator; always true.
bool Rule_RollCardEffectParams(int32_t cardId, SCardEffectRoll& roll, int actingPlayer, int otherPlayer);
// A card of the table the player could use now, for the battle card 1023 (the co-op mode keeps to
// the co-op deck's cards); 0 when no card qualifies.
int32_t Match_PickRandomUsableCard(int player);
