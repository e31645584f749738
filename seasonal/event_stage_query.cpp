/*
 * Both conditions must hold; a null event counts as not reached.
 */
#include "seasonal/event_stage_query.h"

#include "shell/seasonal_events.h"

bool Season_IsEventStageReached(const CQZAEvent* event)
{
    return event && event->progress >= 15 && event->words[0] >= 1;
}
