// The special turn actions besides moving and playing cards: the co-op role actions (each stands
// for a card, with a cooldown or a once-per-turn limit), the present action of a seasonal event
// and the snowball action of the snow-castle mode.
#pragma once

#include <cstdint>
#include <vector>

// Appends the offered action ids (order 37, 36, 38, 39 .. 44); the list's length.
int Match_ListTurnActions(int player, std::vector<int32_t>& list);
// The action's conditions for the player hold now (nothing is used or changed).
bool Match_CanUseTurnAction(int32_t action, int player);
// Uses the action (sound 2 and nothing else when a condition is not met). True when used.
bool Match_UseTurnAction(int32_t action, int player);
// The co-op action a turn message kind (channel 47) stands for: 49 36, 67 .. 70 39 .. 42, 71 44,
// 72 43; -1 for any other kind (the present's 41 hangs on the sender's own flags).
int32_t Match_TurnActionOfMessage(int32_t kind);
