/*
 * Counts presents for an event; the tallies keep rising after the counter or the progress has
 * reached its limit.
 */
#include "seasonal/present_event_stub.h"

SPresentEventTallies g_PresentEventTallies;

void Season_RecordPresentGiven(CQZAEvent* event)
{
    if (!event)
        return;
    SPresentEventTallies& t = g_PresentEventTallies;
    if (t.counter > 0)
        --t.counter;
    if (event->GetProgress() < 20)
        event->SetProgress(event->GetProgress() + 1);
    ++t.tallies[0];
    ++t.tallies[1];
}
