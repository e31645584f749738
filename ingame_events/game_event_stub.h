// Stand-in for the in-match events' calls the match setup and the turn flow make (through
// match/match_event_calls.h) whose events are not built yet (docs/stubs.md): the snowball fight.
#pragma once

// Whether the player may start a snowball fight (never in the stand-in).
bool Evt_CanStartSnowballFight(int player);
