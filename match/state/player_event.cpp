/*
 * Defines the shared event queue, which starts out empty.
 */
#include "match/state/player_event.h"

std::vector<SPlayerEvent> g_PlayerEventQueue;
