/*
 * Draws one event id from a shuffled pool of six, and counts the board's panels whose placement is
 * present.
 */
#include "matchview/chapter_board_event_stub.h"

#include <vector>

#include "board/field_info.h"
#include "engine/random.h"

int32_t View_PickForcedBoardEvent()
{
    std::vector<int> pool = {1, 2, 3, 4, 6, 15};
    Evt_ShuffleIntVector(pool);
    return pool[size_t(Eng_RandomInt(0, int(pool.size()) - 1))];
}

int View_CountGiftBoxPanels()
{
    int n = 0;
    for (const CPanel& p : g_Board.panels)
        if (p.placement.present)
            ++n;
    return n;
}
