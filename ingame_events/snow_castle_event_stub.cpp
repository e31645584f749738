/*
 * Leaves the caller's block exactly as it was: nothing here clears, fills or reads it.
 */
#include "ingame_events/snow_castle_event_stub.h"

void CQZAGameEvent_SnowCastle::WriteCastles(uint8_t*) const {}

void CQZAGameEvent_SnowCastle::ReadCastles(const uint8_t*) {}

std::unique_ptr<CQZAGameEvent_SnowCastle> Evt_MakeSnowCastle()
{
    return std::make_unique<CQZAGameEvent_SnowCastle>();
}
