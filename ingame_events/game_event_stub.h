// Stand-in for the in-match events' calls the match setup and the turn flow make (through
// match/match_event_calls.h) whose events are not built yet (docs/stubs.md): the party items.
#pragma once

// Prepares the party items of the match (nothing in the stand-in).
void Evt_InitPartyItems();
