#include "ingame_events/game_event_stub.h"

std::vector<CQZAGameEvent*> g_EventStack;
CQZAGameEvent* g_GameEventSlots[kGameEventSlots] = {};
uint8_t g_Unit20033HyperFlag = 0;
int32_t g_SnatcherStars = 0;

void Evt_CreateMatchEvents() {}
void Evt_InitPartyItems() {}

bool Evt_CanStartSnowballFight(int)
{
    return false;
}
