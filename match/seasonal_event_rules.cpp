/*
 * Answers through one installed query function; while none is installed, no event counts as having
 * reached its stage.
 */
#include "match/seasonal_event_rules.h"

namespace {

bool (*g_IsSeasonalEventStageReached)(int32_t) = nullptr;

} // namespace

void Match_SetSeasonalEventStageQuery(bool (*isStageReached)(int32_t eventId))
{
    g_IsSeasonalEventStageReached = isStageReached;
}

bool Match_IsSeasonalEventStageReached(int32_t eventId)
{
    return g_IsSeasonalEventStageReached && g_IsSeasonalEventStageReached(eventId);
}
