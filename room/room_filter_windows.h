// The rules page's two random-pick filters over the room's windows (g_Room.fieldFilterWindow,
// g_Room.eventFilterWindow): opened from the page, they hold the page while shown; when one
// closes, its entries go back into their list and its unchecked entries into the save (written
// once), and the fields a random pick may land on follow.
#pragma once

#include <cstdint>
#include <vector>

class RandomFilterWindow;

// Shows the window with its list's entries as they are now.
void Room_OpenFieldFilterWindow();
void Room_OpenEventFilterWindow();
// Runs the shown window, if any: true while one is shown and has not closed in this update;
// `closed` tells whether one closed in it (its choice then written into the save). With `switched`,
// an entry switched on or off is taken at once without writing the save, and told there.
bool Room_UpdateRulesFilterWindows(bool& closed, bool* switched = nullptr);
// The shown window over a dimmed backdrop.
void Room_DrawRulesFilterWindows();
// The fields a random field may become: selectable and ticked official fields.
std::vector<int32_t> Room_ListRandomFieldCandidates();
