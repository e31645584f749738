/*
 * Keeps the used-card log at a fixed length.
 */
#include "match/state/recent_cards.h"

#include "match/state/match_state.h"

void Match_ResetRecentCards(int screenWidth)
{
    const size_t n = screenWidth <= 1152 ? 2 : screenWidth <= 1280 ? 4 : 5;
    g_RecentCards.assign(n, SRecentCard{0, -1});
}

void Match_LogUsedCard(int32_t cardId, int player)
{
    // Appending first guarantees that erase has an entry to remove.
    g_RecentCards.push_back(SRecentCard{cardId, player});
    g_RecentCards.erase(g_RecentCards.begin());
}
