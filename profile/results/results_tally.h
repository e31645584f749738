// The experience tally of the results: the match's experience moves into the player's statistics
// a step an update (all of it on a click); each level reached raises the level statistic, and
// levels with rewards queue a notice of their items.
#pragma once

#include <cstdint>
#include <vector>

// The items of a level's reward, in order; empty for levels without one.
std::vector<int32_t> Results_GetLevelItems(int32_t level);
// Queues the notice of the local level just reached; false when the level has none.
bool Results_QueueLevelItems();
// One update of the tally (runs only from scene timer 50 on); true once nothing is pending (the
// statistics were stored).
bool Results_UpdateTally(bool click);
