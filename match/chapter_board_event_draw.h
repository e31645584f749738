// The board event that every fifth chapter brings when random board events are on: the pool of
// the events that may come up in this chapter and the pick among them. The host draws; the
// chapter start shares the result.
#pragma once

#include <cstdint>

// The drawn board-event id, 0 when the pool is empty.
int32_t Match_DrawChapterBoardEvent();
// The events of the pool in the order they were tested (before the shuffle).
void Match_BuildChapterBoardEventPool(int32_t pool[20], int& count);
// The most chests the board holds: (panels - 100) / 50 + 2, at least 1.
int Match_ChestLimit(int panels);
