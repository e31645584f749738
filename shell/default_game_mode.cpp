/*
 * Picks the starting mode from the current event's id; event 5 gets 0.
 */
#include "shell/default_game_mode.h"

#include "shell/seasonal_events.h"

int Game_GetDefaultGameMode()
{
    switch (Season_GetCurrentEventId()) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: return 4;
    case 6: return 5;
    default: return 0;
    }
}
