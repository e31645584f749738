// Roster positions: fixed look-ups, independent of what the unit table holds.
#include "database/roster.h"

namespace {
// Positions 0 to 17; positions 18 to 53 hold 20000 to 20035.
constexpr int32_t kCanonicalIds[18] = {100,   104,   109,   101,   105,   110,
                                       102,   106,   111,   103,   107,   112,
                                       10018, 10019, 10020, 10021, 10022, 10023};
} // namespace

int32_t Text_GetUnitRosterIndex(int32_t unitId)
{
    // These ids share a place with a canonical one but are not in kCanonicalIds, so the scan below
    // would miss them: 10000 gets 12, the place of 10018.
    switch (unitId) {
    case 150:
        return 11;
    case 10000:
        return 12;
    case 10001:
        return 13;
    case 10002:
        return 14;
    case 10015:
        return 15;
    case 10016:
        return 16;
    case 10017:
        return 17;
    default:
        break;
    }
    if (unitId >= 20000 && unitId <= 20035) {
        return 18 + (unitId - 20000);
    }
    for (int32_t position = 0; position < 18; ++position) {
        if (kCanonicalIds[position] == unitId) {
            return position;
        }
    }
    return -1;
}

// Undoes Text_GetUnitRosterIndex for canonical ids only: 150 gives position 11, but position 11
// gives 112.
int32_t Text_GetUnitIdForRosterIndex(int32_t rosterIndex)
{
    if (rosterIndex < 0 || rosterIndex >= kRosterSize) {
        return 0;
    }
    if (rosterIndex < 18) {
        return kCanonicalIds[rosterIndex];
    }
    // Position 18 is unit 20000 and the last one, 53, is 20035.
    return 20000 + (rosterIndex - 18);
}
