/*
 * Holds both events' state; a reset restores each field's declared start.
 */
#include "match/state/candy_exchange_records.h"

SCandyHandout g_CandyHandout;
SCandyExchange g_CandyExchange;

void Match_ResetCandyEvents()
{
    g_CandyExchange = SCandyExchange();
    g_CandyHandout = SCandyHandout();
}
