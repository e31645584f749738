// Stand-in for the rules page's field and field-event lists until they land (docs/stubs.md): what
// the match start needs of them. The pages' field lists replace this file.
#pragma once

#include <vector>

// The fields a random field may become: the playable fields 0..48 the field filter leaves.
std::vector<int> Room_ListRandomFieldCandidates();
// The match's three field-event slots for its field: -2 takes the field's own event, -1 none
// until the field-event list can draw one.
void Room_ResolveFieldEvents();
