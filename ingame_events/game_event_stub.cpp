#include "ingame_events/game_event_stub.h"

void Evt_InitPartyItems() {}
