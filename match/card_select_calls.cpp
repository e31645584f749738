/*
 * Forwards each request to an installed table of functions, testing every pointer separately, so a
 * partly filled table still serves the calls it has.
 */
#include "match/card_select_calls.h"

namespace {

SCardSelectCalls g_Calls;

} // namespace

void Match_SetCardSelectCalls(const SCardSelectCalls& calls)
{
    g_Calls = calls;
}

void Match_StartCardSelect(int player)
{
    if (g_Calls.start)
        g_Calls.start(player);
}

bool Match_IsCardSelectActive()
{
    return g_Calls.isActive && g_Calls.isActive();
}

int32_t Match_GetCardSelectIndex()
{
    return g_Calls.selectedIndex ? g_Calls.selectedIndex() : -1;
}
