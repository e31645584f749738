/*
 * Accepts a card by its timing alone, 1 or 3, for a valid player, and leaves both event hooks
 * empty.
 */
#include "rules/card_rules_stub.h"

#include "database/card_def.h"
#include "match/player_queries.h"

bool Rule_CanUseCard(int32_t cardId, int player, bool, bool)
{
    const SCardDef* def = Db_FindCard(cardId);
    return Match_IsValidPlayerIndex(player) && def && (def->useTiming == 1 || def->useTiming == 3);
}

void Rule_OnCardPlayed(int32_t, int) {}
void Rule_ResolveTurnStartStatuses(int) {}
