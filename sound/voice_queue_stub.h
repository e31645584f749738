// Stand-ins for the character voices until they are built (weak: the voices' own definitions win).
#pragma once

#include <cstdint>
#include <vector>

void Snd_ClearVoiceQueue();
// Removes the queued lines of a player index; -1 empties the queue.
void Snd_CancelQueuedVoices(int playerIndex);
void Snd_LoadVoicesForUnits(int depthFlag, const std::vector<int32_t>& units);
