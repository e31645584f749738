// Stand-in for the field-event resolution of a match's field until the field events can draw
// one (docs/stubs.md): what the match start needs.
#pragma once

// The match's three field-event slots for its field: -2 takes the field's own event, -1 none
// until the field-event list can draw one.
void Room_ResolveFieldEvents();
