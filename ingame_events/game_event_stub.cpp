/*
 * Answers that a snowball fight cannot start, whatever the argument.
 */
#include "ingame_events/game_event_stub.h"

bool Evt_CanStartSnowballFight(int)
{
    return false;
}
