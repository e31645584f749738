// The dispatcher of queued player events: takes the event queued last, checks it against the
// present state of the match (a stale event is dropped and the next one tried at once) and, by
// its kind, opens a prompt, starts a battle or one of the effect sequences, which then owns the
// screen until it ends.
#pragma once

#include <cstdint>

#include "match/state/player_event.h"

// True when something was started, or the event was consumed without effect (a heal at the
// winning level); false when it was dropped.
bool Match_StartQueuedPlayerEvent(const SPlayerEvent& event);
// Removes every queued event of the kind, keeping the others in order.
void Match_RemoveQueuedEventsOfKind(int32_t kind);
// One turn of the queue: takes events from the back until one starts or the queue is empty.
// The caller takes it only while no sub-state runs and the in-match event stack is empty. True
// when an event started.
bool Match_TakeQueuedPlayerEvents();
