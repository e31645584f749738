// The match-info panel that opens over the info tab: the board's name, the chapter, the
// per-chapter value, the board events of the match (those started this chapter in green) and the
// field-wide card effects in force with their stacks and turns.
#pragma once

#include <cstdint>
#include <vector>

// The board events the panel lists, in order: 8 first while the boss encounter is in force, then
// every enabled event 1..20 but 8, then the events started this chapter that are not among them.
std::vector<int32_t> View_ListMatchInfoEvents();
// Where field effect j sits: four to a column, columns 130 apart.
struct SInfoEntryPos {
    int x = 0, y = 0;
};
SInfoEntryPos View_GetFieldEffectPos(int j);

void View_DrawMatchInfoPanel();
