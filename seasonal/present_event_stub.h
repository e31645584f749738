// Stand-in for the seasonal event that counts presents given (event 5), until the seasonal events
// are built (docs/stubs.md): its progress on the stand-in event, and the counter and two tallies
// it keeps, as plain values.
#pragma once

#include <cstdint>

#include "shell/seasonal_event_stub.h"

struct SPresentEventTallies {
    int32_t counter = 0;   // presents still wanted; never below 0
    int32_t tallies[2] = {0, 0};
};

extern SPresentEventTallies g_PresentEventTallies;

// A present given by a local human: the counter - 1 (not below 0), the event's progress + 1 while
// below 20, both tallies + 1. Nothing without an event.
void Season_RecordPresentGiven(CQZAEvent* event);
