// The room stand-in's two random-pick filters, until the room is built (docs/stubs.md): which
// field events a random event slot may take and which fields the room's field draw may land on.
// Their buttons sit on the room's top bar and stay visible; each opens its filter window over the
// room, whose choices go into the save (written once) when it closes.
#pragma once

#include <vector>

class RandomFilterWindow;

enum ERoomFilter : int {
    ROOM_FILTER_FIELD_EVENTS = 0,
    ROOM_FILTER_FIELDS = 1,
};

// The two windows (made on first use; owned here).
RandomFilterWindow* Room_GetFilterWindow(int filter);
// Rebuilds the window's entries from the save and shows it.
void Room_OpenFilterWindow(int filter);
// Runs the shown window, if any; true while one is shown (the room waits).
bool Room_UpdateFilterWindows();
void Room_DrawFilterWindows();
// The centre of filter button `filter` on the top bar, and the one under the point (-1 none).
void Room_GetFilterButtonCentre(int filter, int& x, int& y);
int Room_FindFilterButton(int x, int y);
void Room_DrawFilterButtons(int hovered);
// The playable fields the field filter leaves (every playable one when it leaves none).
std::vector<int> Room_ListFilteredFields(const std::vector<int>& playable);
// Drops both windows (the room's end).
void Room_ReleaseFilterWindows();
