// Stand-in for the in-match game events, until the in-match events are built (docs/stubs.md): the
// calls the match setup and the turn flow make (through match/match_event_calls.h). No event is
// ever created, so the stack (match/state/game_event_stack.h) stays empty.
#pragma once

#include "match/state/game_event_stack.h"

// Creates the match's in-match events (none in the stand-in).
void Evt_CreateMatchEvents();
// Prepares the party items of the match (nothing in the stand-in).
void Evt_InitPartyItems();
// Whether the player may start a snowball fight (never in the stand-in).
bool Evt_CanStartSnowballFight(int player);
