/*
 * Maps ids to events it does not own: replacing or removing an entry deletes nothing. The map is
 * built at first use, whatever the start-up order.
 */
#include "seasonal/seasonal_event_stub.h"

#include <map>

namespace {
std::map<int32_t, CQZAEvent*>& Registry()
{
    static std::map<int32_t, CQZAEvent*> events;
    return events;
}
} // namespace

CQZAEvent* Season_GetEventById(int32_t eventId)
{
    auto it = Registry().find(eventId);
    return (eventId == 0 || it == Registry().end()) ? nullptr : it->second;
}

void Season_SetStubEvent(int32_t eventId, CQZAEvent* event)
{
    if (event) {
        Registry()[eventId] = event;
    } else {
        Registry().erase(eventId);
    }
}
