/*
 * Forwards the turn flow's area selection requests to one file-local table of function pointers,
 * testing each pointer separately, so a partly filled table still answers false or an empty list.
 */
#include "match/area_select_calls.h"

namespace {

SAreaSelectCalls g_AreaSelectCalls;

} // namespace

void Match_SetAreaSelectCalls(const SAreaSelectCalls& calls)
{
    g_AreaSelectCalls = calls;
}

bool Match_StartAreaSelect(const SAreaSelectRequest& request)
{
    return g_AreaSelectCalls.start && g_AreaSelectCalls.start(request);
}

bool Match_IsAreaSelectActive()
{
    return g_AreaSelectCalls.isActive && g_AreaSelectCalls.isActive();
}

std::vector<int32_t> Match_GetAreaSelectPicks()
{
    return g_AreaSelectCalls.picks ? g_AreaSelectCalls.picks() : std::vector<int32_t>();
}
