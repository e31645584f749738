/*
 * Looks an id up by linear search in the shared list; an empty list answers false.
 */
#include "rules/board_event_stub.h"

#include <algorithm>

__attribute__((weak)) std::vector<int32_t> g_ActiveBoardEvents;

__attribute__((weak)) bool Rule_IsBoardEventActive(int32_t boardEventId)
{
    return std::find(g_ActiveBoardEvents.begin(), g_ActiveBoardEvents.end(), boardEventId) != g_ActiveBoardEvents.end();
}
