/*
 * Turns unlock state from the save, the statistics and the roster into candidate lists and draws
 * one entry uniformly by position. The look pickers start their list with a default (0 or -1), so
 * something can be drawn even with nothing unlocked. The colour variant is meant to be picked
 * before hair and hat, since both take it as an argument and give -1 for variant 13.
 */
#include "room/room_random_picks.h"

#include <algorithm>

#include "database/outfits.h"
#include "database/roster.h"
#include "online/steam/steam_services.h"
#include "room/room_field_lists.h"
#include "room/room_filter_windows.h"
#include "room/room_random.h"
#include "shell/base/save_keys.h"
#include "shell/outfit_unlocks.h"
#include "shell/save_data.h"
#include "shell/unit_availability.h"

namespace {

bool In(int32_t v, int32_t lo, int32_t hi)
{
    return v >= lo && v <= hi;
}

bool StatHeld(int32_t n)
{
    return Net_GetStat(n) == 1;
}

// Folds an index outside the save's tables into -1, so callers need a single r >= 0 test before
// indexing by it.
int Roster(int32_t unit)
{
    const int r = Text_GetUnitRosterIndex(unit);
    return r >= 0 && r < kUnitSaveIndexCount ? r : -1;
}

// The list must not be empty, as the remainder would divide by zero. With five candidates a draw
// of 41 gives 41 % 5 = 1, the second entry.
template <typename T>
T Draw(const std::vector<T>& candidates)
{
    return candidates[size_t(Room_Rand()) % candidates.size()];
}

// Applies on top of the unlock test: a hat the player owns is still dropped when the unit or
// colour variant rules it out.
bool HatExcluded(int32_t unit, int32_t colourVariant, int32_t hat)
{
    if (hat == 8)
        return true;
    if (hat == 5 && In(unit, 10018, 10023))
        return true;
    if (hat == 6 && (In(unit, 20015, 20035) || unit == 30001))
        return true;
    if (hat == 10 && In(unit, 20030, 20035))
        return true;
    if ((hat == 11 || hat == 18) && In(unit, 20032, 20035))
        return true;
    return colourVariant == 15 && (hat == 10 || hat == 16 || hat == 17);
}

} // namespace

int32_t Text_PickRandomColorVariant(int32_t unit, int32_t& hairColour)
{
    // These units have their own picker and skip the candidate list and the reseed below.
    if (In(unit, 20000, 20035)) {
        const int32_t v = Text_PickSpecialUnitVariant(unit);
        if (v == 13)
            hairColour = -1;
        return v;
    }
    const SSaveData& d = g_SaveData;
    const int r = Roster(unit);
    std::vector<int32_t> candidates = {0};
    // Statistics are numbered by roster index: for r = 3, number 67 opens variants 1 to 4, 152
    // opens 5 and 134 opens 8.
    if (r >= 0 && StatHeld(64 + r))
        candidates.insert(candidates.end(), {1, 2, 3, 4});
    if (r >= 0 && StatHeld(149 + r))
        candidates.push_back(5);
    if (StatHeld(130))
        candidates.push_back(6);
    if (StatHeld(129))
        candidates.push_back(7);
    if (r >= 0 && StatHeld(131 + r))
        candidates.push_back(8);
    if (unit == 107) {
        if (StatHeld(167))
            candidates.push_back(9);
        if (d.UnlockWord2 == savemark::kUnit107)
            candidates.push_back(13);
        if (d.UnlockMark8 == savemark::kUnit107)
            candidates.push_back(14);
        if (d.UnlockMark9 == savemark::kUnit107)
            candidates.push_back(16);
    }
    if (!In(unit, 10018, 10023) && d.UnlockMark2 == savemark::kMark2)
        candidates.push_back(10);
    if (r >= 0 && d.UnitExtraUnlocks[r] == savemark::kExtra)
        candidates.push_back(15);
    Room_SeedRandomFromClock();
    const int32_t v = Draw(candidates);
    if (v == 13)
        hairColour = -1;
    return v;
}

int32_t Text_PickRandomOutfit(int32_t unit)
{
    // Returns before the reseed, so the room's random sequence is left where it was.
    if (Db_GetOutfitCount(unit, false) <= 0)
        return 0;
    std::vector<int32_t> candidates = {0};
    for (int32_t outfit = 1; outfit <= 4; ++outfit)
        if (Db_IsOutfitAvailable(unit, outfit))
            candidates.push_back(outfit);
    Room_SeedRandomFromClock();
    return Draw(candidates);
}

int32_t Text_PickRandomHairColor(int32_t unit, int32_t colourVariant)
{
    if (In(unit, 10018, 10023) || colourVariant == 13)
        return -1;
    const int r = Roster(unit);
    std::vector<int32_t> candidates = {-1};
    // The r >= 0 test sits in the loop condition, so a unit without a roster index reads no save
    // row and keeps just -1.
    for (int32_t c = 0; c < kHairColourBytes && r >= 0; ++c)
        if (g_SaveData.HairColourUnlocks[r][c] == savemark::kHair)
            candidates.push_back(c);
    Room_SeedRandomFromClock();
    return Draw(candidates);
}

int32_t Text_PickRandomHat(int32_t unit, int32_t colourVariant)
{
    if (colourVariant == 13)
        return -1;
    std::vector<int32_t> candidates = {-1};
    for (int32_t hat = 0; hat < kHatBytes; ++hat)
        if (Game_IsUnitUnlockGranted(unit, hat) && !HatExcluded(unit, colourVariant, hat))
            candidates.push_back(hat);
    Room_SeedRandomFromClock();
    return Draw(candidates);
}

int32_t Text_PickRandomUnitIndex(const std::vector<int32_t>& units, bool online, bool filter)
{
    const std::vector<uint16_t>& excluded = g_SaveData.RandomFilterUnits;
    std::vector<int32_t> candidates;
    for (int32_t unit : units) {
        if (!Game_IsUnitAvailable({unit, 1, 0, uint8_t(online ? 1 : 0)}))
            continue;
        // A negative index is tested before the cast, which would turn -1 into 65535; such a unit
        // cannot be filtered out.
        const int index = Game_GetUnitSaveIndex(unit);
        if (filter && index >= 0 && std::find(excluded.begin(), excluded.end(), uint16_t(index)) != excluded.end())
            continue;
        candidates.push_back(unit);
    }
    if (candidates.empty())
        candidates.push_back(g_SaveData.StartingUnit);
    // The draw is of a unit id, not a position: a unit listed twice has twice the chance, yet
    // yields its first index. An empty list also returns 0, so the caller must check its size
    // before indexing.
    const int32_t unit = Draw(candidates);
    const auto at = std::find(units.begin(), units.end(), unit);
    return at == units.end() ? 0 : int32_t(at - units.begin());
}

int16_t Text_PickRandomField()
{
    Room_BuildFieldList();
    Room_BuildFieldEventList();
    const std::vector<int32_t> candidates = Room_ListRandomFieldCandidates();
    if (candidates.empty())
        return -1;
    Room_SeedRandomFromClock();
    return int16_t(Draw(candidates));
}
