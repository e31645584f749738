// Which alternate outfits the player has unlocked: outfit 1 always, 2 and 3 by the save image's
// event outfit flags, 4 by the reward of the summer 2019 event.
#pragma once

#include <cstdint>
#include <vector>

// The outfits the unit may wear now, ascending: 0 first when asked for, then every listed outfit
// that is unlocked.
std::vector<int32_t> Db_GetAvailableOutfits(int32_t unitId, bool includeNormal);

// The unit has the outfit and it is unlocked.
bool Db_IsOutfitAvailable(int32_t unitId, int32_t outfit);
