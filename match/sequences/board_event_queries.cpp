/*
 * Answers two questions about the board by scanning all player records or panels on each call,
 * with nothing cached.
 */
#include "match/sequences/board_event_queries.h"

#include "board/field_info.h"
#include "match/state/match_globals.h"
#include "rules/status_effects.h"

bool View_AnyPlayerHasAmp()
{
    for (size_t i = 0; i < g_Players.size(); ++i)
        for (int32_t status : {3002, 3003, 3004})
            if (Rule_HasStatusEffect(int(i), status))
                return true;
    return false;
}

int View_CountTreasureChests()
{
    int n = 0;
    // Counts every placement that is present, without looking at what it is.
    for (const CPanel& p : g_Board.panels)
        n += p.placement.present ? 1 : 0;
    return n;
}

