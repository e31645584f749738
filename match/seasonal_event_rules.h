// What the turn flow asks of the seasonal events (seasonal/): whether an event has reached the
// stage that opens its match rules (event 5's lets a player give a present). The start-up installs
// the events' answer (Game_InstallMatchServices, shell/startup/match_services.h); until then no
// event has.
#pragma once

#include <cstdint>

void Match_SetSeasonalEventStageQuery(bool (*isStageReached)(int32_t eventId));
bool Match_IsSeasonalEventStageReached(int32_t eventId);
