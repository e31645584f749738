// The per-frame draw list of the units and home marks on the board: one entry per player record
// and one per home panel, sorted back to front (stable: hidden last, then by y, then by x, the
// turn player first on a full tie) and spread along the screen's horizontal diagonal where several
// share a panel. The unit pass and the rings under the units both build it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/vector_math.h"
#include "match/state/player_queries.h"

struct SUnitDrawEntry {
    int32_t id = 0;         // a player index, or the home base + a player index
    int32_t turnPlayer = 0; // for a unit the index of the player whose turn it is; 0 for a home
    int32_t panelCount = 1; // entries on the same panel, this one included
    int32_t panelRank = 0;  // same-panel entries before this one in the sorted list
    int32_t panel = 0;
    uint8_t hidden = 0;     // a unit whose record says it is not shown
    float x = 0.0f, y = 0.0f;
};

// 10 x (records div 10 + 1): the first id of the home entries.
int View_HomeBase();
// The index of the player whose turn it is (-1 between turns).
int View_TurnPlayer();
// Built, sorted and counted from the player records and the board.
std::vector<SUnitDrawEntry> View_BuildUnitDrawList();
// Sorts stably and counts each entry's panel mates and rank (the steps after the entries exist).
void View_SortUnitDrawList(std::vector<SUnitDrawEntry>& list);
// The spread of an entry along the diagonal: d = 10 (rank - count div 2) + 5 (1 - count mod 2);
// the drawn position is (x + d, y - d).
float View_UnitSpread(const SUnitDrawEntry& entry);
// The panel's position on the board (z 0); false for an index outside the board.
bool View_GetPanelPos(int panel, SVector3& out);
