// The fixed roster of 54 places by which per-character tables (save records, character screens)
// are indexed, and its mapping to unit ids.
#pragma once

#include <cstdint>

constexpr int32_t kRosterSize = 54;

// The unit's roster position 0 to 53; other forms of a character share its position. -1 for a
// unit without a position.
int32_t Text_GetUnitRosterIndex(int32_t unitId);

// The canonical unit id of a roster position; 0 for a position outside 0 to 53.
int32_t Text_GetUnitIdForRosterIndex(int32_t rosterIndex);
