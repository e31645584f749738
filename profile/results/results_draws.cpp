/*
 * Draws random unlocks and the bonus reward, and works out the vorns for a placing. Each draw
 * function collects the entries that are still locked, lets Pick choose one with equal weight and
 * marks it as unlocked at once in the save data or the statistics, so a second call cannot return
 * the same entry. Results_RollBonus builds on two of these draws and falls back to dice or
 * currency when nothing is left to unlock. The changes are made in memory or passed to the
 * statistics here; the save file is not written by this code.
 */
#include "profile/results/results_draws.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "database/outfits.h"
#include "database/roster.h"
#include "engine/debug_log.h"
#include "match/state/match_state.h"
#include "online/steam/steam_services.h"
#include "seasonal/results_event_counts_stub.h"
#include "shell/base/save_keys.h"
#include "shell/daily_challenge_slots.h"
#include "shell/save_data.h"
#include "shell/unit_availability.h"

namespace {

bool Available(int32_t unit)
{
    SUnitAvailabilityQuery q;
    q.unitId = unit;
    q.community = 1;
    q.refresh = 0;
    return Game_IsUnitAvailable(q);
}

int32_t Pick(const std::vector<int32_t>& candidates)
{
    // Besides reporting that nothing is left, this avoids a modulo by zero. The callers test for
    // -1 before they use the result as an index.
    if (candidates.empty())
        return -1;
    return candidates[size_t(std::rand()) % candidates.size()];
}

} // namespace

int32_t Results_DrawHairColourUnit(int32_t h)
{
    if (h < 0 || h >= kHairColourBytes)
        return -1;
    std::vector<int32_t> candidates;
    for (int r = 0; r < kUnitSaveIndexCount; ++r) {
        const int32_t unit = Text_GetUnitIdForRosterIndex(r);
        if ((unit >= 10018 && unit <= 10023) || unit == 20017 || !Available(unit))
            continue;
        // The list holds roster indexes, not unit ids, because the save data is indexed by roster
        // place. A byte that differs from the mark counts as locked.
        if (g_SaveData.HairColourUnlocks[r][h] != savemark::kHair)
            candidates.push_back(r);
    }
    const int32_t r = Pick(candidates);
    if (r >= 0)
        g_SaveData.HairColourUnlocks[r][h] = savemark::kHair;
    return r;
}

int32_t Results_DrawOutfitUnit()
{
    std::vector<int32_t> candidates;
    for (int r = 0; r < kUnitSaveIndexCount; ++r) {
        const int32_t unit = Text_GetUnitIdForRosterIndex(r);
        if (unit == 20015 || (unit >= 20032 && unit <= 20034) || !Available(unit))
            continue;
        if (g_SaveData.UnitExtraUnlocks[r] != savemark::kExtra)
            candidates.push_back(r);
    }
    const int32_t r = Pick(candidates);
    if (r >= 0)
        g_SaveData.UnitExtraUnlocks[r] = savemark::kExtra;
    return r;
}

int32_t Results_DrawColourVariantUnit(int32_t c)
{
    if (c < 0 || c >= kColourRecordBytes)
        return -1;
    std::vector<int32_t> candidates;
    // ColourUnlocks is indexed by j, the offset from unit 20000, and not by roster index as in the
    // functions above.
    for (int32_t j = 0; j < 36; ++j) {
        const int32_t unit = 20000 + j;
        if (unit != 20017 && Available(unit) && g_SaveData.ColourUnlocks[j][c] != savemark::kColour)
            candidates.push_back(j);
    }
    const int32_t j = Pick(candidates);
    if (j >= 0)
        g_SaveData.ColourUnlocks[j][c] = savemark::kColour;
    return j;
}

int32_t Results_DrawStatColour(int32_t c)
{
    if (c != 5 && c != 8)
        return -1;
    const int32_t first = c == 5 ? kResultColour5FirstStat : kResultColour8FirstStat;
    std::vector<int32_t> candidates;
    // Colour 5 covers statistics 149..166 and colour 8 covers 131..148, so the two ranges meet
    // without overlapping.
    for (int32_t stat = first; stat < first + 18; ++stat)
        if (Net_GetStat(stat) == 0)
            candidates.push_back(stat);
    const int32_t stat = Pick(candidates);
    if (stat >= 0)
        Net_AddToStat(stat, 1, true);
    return stat;
}

int32_t Results_DrawUnlockSlotUnit(int32_t n)
{
    if (n < 0 || n >= kHatBytes || n == 18)
        return -1;
    std::vector<int32_t> candidates;
    // The index limit for slot 6 is applied in the loop, so later units never become candidates;
    // the other exceptions are tested per unit.
    for (int r = 0; r < (n == 6 ? 33 : kUnitSaveIndexCount); ++r) {
        const int32_t unit = Text_GetUnitIdForRosterIndex(r);
        if (!Available(unit) || g_SaveData.HatUnlocks[r][n] == savemark::kHat)
            continue;
        if ((n == 7 || n == 8) && !Db_UnitHasUnlockSlot(unit, n))
            continue;
        if (n == 10 && unit >= 20030 && unit <= 20034)
            continue;
        candidates.push_back(r);
    }
    const int32_t r = Pick(candidates);
    if (r >= 0)
        g_SaveData.HatUnlocks[r][n] = savemark::kHat;
    return r;
}

int32_t Results_DrawOwnUnlockSlot(int32_t unit)
{
    const int32_t r = Text_GetUnitRosterIndex(unit);
    // Checked before the save data is read, as the index goes straight into HatUnlocks.
    if (r < 0 || r >= kUnitSaveIndexCount)
        return -1;
    std::vector<int32_t> candidates;
    for (int32_t slot : {1, 2})
        if (g_SaveData.HatUnlocks[r][slot] != savemark::kHat)
            candidates.push_back(slot);
    const int32_t slot = Pick(candidates);
    if (slot >= 0)
        g_SaveData.HatUnlocks[r][slot] = savemark::kHat;
    return slot;
}

SResultReward Results_RollBonus(const SBonusRollInput& in)
{
    SResultReward rec;
    // 0..199, or 10..209 after a win. The win shifts the odds upward: 11 of 200 rolls reach 199
    // instead of 1.
    const int r = std::rand() % 200 + (in.won ? 10 : 0);
    // Without experience a roll of 199 or more goes on to the next branch, which accepts it.
    if (r >= 199 && in.experience) {
        if (in.switch5 && !Shop_IsHomeMarkOwned(7)) {
            Shop_AddHomeMark(7);
            rec.kind = RESULT_REWARD_HOME_MARK;
            rec.value = 7;
        } else {
            rec.value = 99;
        }
    } else if (r >= 192 || (r >= 175 && in.experience)) {
        // The draw unlocks the look as a side effect, so it must run only once per roll. When it
        // finds nothing, switch 6 pays 60, and otherwise dice 20 is given or, if already owned, 40
        // is paid.
        const int32_t drawn = in.switch6 ? Results_DrawOutfitUnit() : Results_DrawUnlockSlotUnit(10);
        if (drawn >= 0) {
            rec.kind = RESULT_REWARD_LOOK;
            rec.value = drawn;
            rec.look = in.switch6 ? SUnitLook{15, -1, -1, 0, 0} : SUnitLook{0, -1, 10, 0, 0};
        } else if (in.switch6) {
            rec.value = 60;
        } else if (Shop_IsDiceOwned(20)) {
            rec.value = 40;
        } else {
            Shop_AddDiceById(20);
            rec.kind = RESULT_REWARD_DICE;
            rec.value = 20;
        }
    } else if (r >= 170) {
        rec.value = in.experience ? (in.switch6 ? 40 : 32) : (in.switch6 ? 15 : 12);
    } else if (in.experience) {
        rec.value = in.switch6 ? 18 + std::rand() % 9 : 15 + std::rand() % 7;
    } else {
        rec.value = in.switch6 ? 5 + std::rand() % 4 : 4 + std::rand() % 3;
    }
    // Branches that set only a value leave the kind at its default; home marks, looks and dice are
    // not scaled or added to a currency.
    if (rec.kind == RESULT_REWARD_EVENT_CURRENCY && rec.value > 0) {
        // 32 becomes 38.4 and is cut to 38; 99 would become 118 and is held at 99.
        if (in.won)
            rec.value = std::min(int32_t(float(rec.value) * 1.2f), 99);
        // Switch 6 comes first when both are on. With neither on, the amount is returned but added
        // to no counter.
        if (in.switch6)
            g_CandyCaneCount = std::min(g_CandyCaneCount + rec.value, 9999);
        else if (in.switch5)
            g_HalloweenCandyCount = std::min(g_HalloweenCandyCount + rec.value, 999);
    }
    return rec;
}

int32_t Results_MatchVorns(int32_t rank, int32_t challengeVorns)
{
    if (rank < 0 || rank > 3) {
        Eng_DebugLog("  Results: placing %d has no vorns\n", int(rank));
        return std::max(challengeVorns, 0);
    }
    // Placings 0, 1, 2 and 3 give 10, 8, 7 and 6, so first place with 5 challenge vorns gives 15.
    // A negative challenge amount counts as 0.
    return std::max(challengeVorns, 0) + 9 - rank + (rank == 0 ? 1 : 0);
}
