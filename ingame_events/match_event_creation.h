// The match's in-match events, made in one go at every match set-up whatever the game mode: one
// object of each event class in its fixed slot (match/state/game_event_stack.h), so that starting
// an event never allocates and an event can be started again any number of times in a match.
#pragma once

// Empties the event stack (no event is deleted by that), then fills the ten slots in their order
// with new objects; an object of the previous match is deleted when the new one takes its slot.
// Every object starts inactive. The match set-up calls it (match/match_event_calls.h) after the
// match input is cleared and the effect graphics are loaded, before the rest of the match is built.
void Evt_CreateMatchEvents();
