/*
 * Decides which alternate outfits a unit may wear by joining two tests: the database lists the
 * outfit for the unit, and its unlock condition holds. Both public queries share that condition
 * and read it afresh on each call, so a new unlock shows at once.
 */
#include "shell/outfit_unlocks.h"

#include "database/outfits.h"
#include "shell/seasonal_events.h"
#include "shell/save_data.h"

namespace {

constexpr int32_t kSummer2019EventId = 9;

// A missing event or one of another type makes the cast null, which counts as not granted.
bool Summer2019RewardGranted()
{
    auto* event = dynamic_cast<CQZAEvent_Summer2019*>(Season_GetEventById(kSummer2019EventId));
    return event && event->HasOutfitReward();
}

// Unlock condition of an alternate outfit the unit has.
bool IsOutfitUnlocked(int32_t outfit)
{
    switch (outfit) {
    case 1:
        return true;
    case 2:
        return g_SaveData.EventOutfitFlag1 != 0;
    case 3:
        return g_SaveData.EventOutfitFlag2 != 0;
    case 4:
        return Summer2019RewardGranted();
    // Other numbers, 0 included, need no unlock, so Db_UnitHasOutfit alone decides them.
    default:
        return true;
    }
}

} // namespace

std::vector<int32_t> Db_GetAvailableOutfits(int32_t unitId, bool includeNormal)
{
    std::vector<int32_t> outfits;
    if (includeNormal) {
        outfits.push_back(0);
    }
    for (int32_t outfit = 1; outfit <= 4; ++outfit) {
        if (Db_UnitHasOutfit(unitId, outfit) && IsOutfitUnlocked(outfit)) {
            outfits.push_back(outfit);
        }
    }
    return outfits;
}

bool Db_IsOutfitAvailable(int32_t unitId, int32_t outfit)
{
    if (!Db_UnitHasOutfit(unitId, outfit)) {
        return false;
    }
    return IsOutfitUnlocked(outfit);
}
