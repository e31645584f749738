/*
 * Passes a result by reference to one stored receiver; setting another replaces it, and null
 * switches the hand-over off.
 */
#include "match/match_result_handover.h"

namespace {

void (*g_MatchResultReceiver)(const SMatchResult&) = nullptr;

} // namespace

void Match_SetMatchResultReceiver(void (*receive)(const SMatchResult& result))
{
    g_MatchResultReceiver = receive;
}

void Match_HandOverMatchResult(const SMatchResult& result)
{
    if (g_MatchResultReceiver)
        g_MatchResultReceiver(result);
}
