/*
 * Compares a card's copies in a player's deck with its limit; a player index out of range gives
 * false.
 */
#include "room/room_deck_edit_stub.h"

#include "database/card_def.h"
#include "match/state/match_globals.h"

bool Room_CanAddCopy(int player, int32_t cardId)
{
    if (player < 0 || player >= int(g_Players.size()))
        return false;
    const SCardDef* card = Db_FindCard(cardId);
    if (!card || card->deckLimit < 0)
        return true;
    int copies = 0;
    for (int32_t c : g_Players[size_t(player)].deck)
        copies += c == cardId ? 1 : 0;
    return copies < card->deckLimit;
}
