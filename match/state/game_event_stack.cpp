#include "match/state/game_event_stack.h"

std::vector<CQZAGameEvent*> g_EventStack;
CQZAGameEvent* g_GameEventSlots[kGameEventSlots] = {};
uint8_t g_Unit20033HyperFlag = 0;
int32_t g_SnatcherStars = 0;
