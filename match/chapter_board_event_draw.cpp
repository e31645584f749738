/*
 * Collects the board events that may come up in the current chapter and picks one through a
 * shuffle and a random index. Events already brought by their own schedule stay out, and some also
 * depend on the game mode, the chests or the players. The result follows the chapter counter and
 * board at the time of the call.
 */
#include "match/chapter_board_event_draw.h"

#include <algorithm>
#include <vector>

#include "board/field_info.h"
#include "engine/random.h"
#include "match/sequences/board_event_queries.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "rules/status_effects.h"
#include "match/state/match_state.h"
#include "shell/base/plain_shuffle.h"

namespace {

// An event with a period joins the pool unless it already falls due this chapter by its own
// schedule (the chapter is a multiple of the period and the event is on for the match).
bool OffSchedule(int32_t event, int period)
{
    // For an enabled event of period 5, chapter 10 keeps it out and chapter 11 lets it in; a
    // disabled event joins in both.
    return !(g_ChapterCounter % period == 0 && Match_IsBoardEventEnabled(event));
}

} // namespace

int Match_ChestLimit(int panels)
{
    // 100 panels give 2 and 150 give 3; an empty board computes 0 and is raised to 1.
    return std::max(1, (panels - 100) / 50 + 2);
}

void Match_BuildChapterBoardEventPool(int32_t pool[20], int& count)
{
    count = 0;
    auto add = [&](bool join, int32_t event) {
        if (join && count < 20)
            pool[count++] = event;
    };
    add(OffSchedule(1, 5), 1);
    add(OffSchedule(6, 5), 6);
    add(OffSchedule(2, 5), 2);
    add(OffSchedule(7, 6), 7);
    add(OffSchedule(3, 5), 3);
    add(OffSchedule(4, 5), 4);
    add(OffSchedule(5, 3), 5);
    add(OffSchedule(9, 7), 9);
    add(OffSchedule(10, 8), 10);
    add(OffSchedule(11, 6) && g_GameMode != GameModeSnowCastle, 11);
    add(OffSchedule(12, 9), 12);
    add(OffSchedule(13, 3), 13);
    add(OffSchedule(15, 5), 15);
    // Event 16 has no period: it joins only while disabled and while there is room for another
    // chest.
    add(!Match_IsBoardEventEnabled(16) &&
            View_CountTreasureChests() < Match_ChestLimit(int(g_Board.panels.size())),
        16);
    add(OffSchedule(17, 6) && !View_AnyPlayerHasAmp(), 17);
    add(g_GameMode == GameModeChocolate && g_ChapterCounter < 1, 18);
    add(OffSchedule(19, 5), 19);
}

int32_t Match_DrawChapterBoardEvent()
{
    int32_t entries[20];
    int count = 0;
    Match_BuildChapterBoardEventPool(entries, count);
    if (count == 0)
        return 0;
    std::vector<int32_t> pool(entries, entries + count);
    Game_ShuffleInts(pool);
    return pool[size_t(Eng_RandomInt(0, count - 1))];
}
