/*
 * Builds, filters, shuffles and grants event rewards. A record does not say whether it is owned:
 * that is read from the unlock bytes in g_SaveData or asked of the Shop_ functions. A roll drops
 * the owned entries, shuffles the rest and grants one, and the grant sets the marks that the
 * ownership test reads next time.
 */
#include "shell/event_rewards.h"

#include "database/roster.h"
#include "engine/random.h"
#include "shell/base/save_keys.h"
#include "shell/owned_dice_marks.h"
#include "shell/save_data.h"

namespace {

SUnitLook DefaultLook()
{
    return SUnitLook(); // (0, -1, -1, 0, 0)
}

// A negative roster index and one past the unlock tables both become -1, so callers need a single
// test before indexing g_SaveData.
int RosterIndex(int32_t unitId)
{
    const int r = Text_GetUnitRosterIndex(unitId);
    return r >= 0 && r < kUnitSaveIndexCount ? r : -1;
}

} // namespace

SEventReward Season_InitEmptyReward()
{
    SEventReward r;
    r.look = DefaultLook();
    r.diceId = -1;
    return r;
}

SEventReward Season_InitDiceReward(int32_t diceId)
{
    SEventReward r = Season_InitEmptyReward();
    r.kind = 3;
    r.diceId = diceId;
    return r;
}

SEventReward Season_InitHomeMarkReward(int32_t homeMarkId)
{
    SEventReward r = Season_InitEmptyReward();
    r.kind = 4;
    r.homeMarkId = homeMarkId;
    return r;
}

SEventReward Season_InitCostumeReward(int32_t unitId, const SUnitLook& look)
{
    SEventReward r = Season_InitEmptyReward();
    r.kind = 1;
    r.unitId = unitId;
    r.look = look;
    return r;
}

SEventReward Season_InitHatReward(int32_t unitId, int32_t hatSlot)
{
    SUnitLook look = DefaultLook();
    look.hat = hatSlot;
    return Season_InitCostumeReward(unitId, look);
}

bool Season_IsRewardOwned(const SEventReward& reward)
{
    switch (reward.kind) {
    case 1: {
        const int r = RosterIndex(reward.unitId);
        if (r < 0)
            return true; // a unit outside the roster cannot be granted
        const int hat = reward.look.hat;
        // A look naming both a hat and a hair colour counts as owned once the hat is marked; the
        // hair decides only when it is not. A hat of -1 fails the range test.
        if (hat >= 0 && hat < kHatBytes && g_SaveData.HatUnlocks[r][hat] == savemark::kHat)
            return true;
        const int hair = reward.look.hairColour;
        return hair != -1 && hair >= 0 && hair < kHairColourBytes && g_SaveData.HairColourUnlocks[r][hair] < 0;
    }
    case 3:
        return Shop_IsDiceOwned(reward.diceId);
    case 4:
        return Shop_IsHomeMarkOwned(reward.homeMarkId);
    default:
        // Answering true makes Season_RemoveOwnedRewards drop empty records, so they are never
        // rolled.
        return true;
    }
}

void Season_RemoveOwnedRewards(std::vector<SEventReward>& pool)
{
    std::vector<SEventReward> kept;
    for (const SEventReward& r : pool)
        if (!Season_IsRewardOwned(r))
            kept.push_back(r);
    pool.swap(kept);
}

void Season_ShuffleRewards(std::vector<SEventReward>& pool)
{
    // Without the write-back at the end, the next draw from g_Random would repeat the numbers the
    // shuffle used.
    SMersenneTwister copy;
    Eng_SaveRandomState(&copy);
    Eng_ShuffleWith(copy, pool);
    Eng_RestoreRandomState(copy);
}

int32_t Season_CountOwnedRewards(const std::vector<SEventReward>& pool)
{
    std::vector<SEventReward> left = pool;
    Season_RemoveOwnedRewards(left);
    // Duplicates count separately: an owned hat listed twice adds 2.
    return int32_t(pool.size() - left.size());
}

void Season_GrantReward(const SEventReward& reward, int32_t pairedUnit)
{
    switch (reward.kind) {
    case 1: {
        const int hat = reward.look.hat;
        // Unit 0 means no unit. A unit without a roster row is skipped, and the other one still
        // gets its marks.
        for (int32_t unit : {reward.unitId, pairedUnit}) {
            const int r = unit != 0 ? RosterIndex(unit) : -1;
            if (r < 0)
                continue;
            if (hat >= 0 && hat < kHatBytes)
                g_SaveData.HatUnlocks[r][hat] = savemark::kHat;
            const int hair = reward.look.hairColour;
            if (hair >= 0 && hair < kHairColourBytes)
                g_SaveData.HairColourUnlocks[r][hair] = savemark::kHair;
        }
        break;
    }
    case 3:
        if (!Shop_IsDiceOwned(reward.diceId))
            Shop_AddDiceById(reward.diceId);
        break;
    case 4:
        if (!Shop_IsHomeMarkOwned(reward.homeMarkId))
            Shop_AddHomeMark(reward.homeMarkId);
        break;
    default:
        break;
    }
}

int32_t Season_ClampChance(double chance)
{
    // The negated test also sends NaN to 0. Fractions are cut off below: 37.5 gives 37.
    if (!(chance > 0.0))
        return 0;
    if (chance >= 100.0)
        return 100;
    return int32_t(chance);
}
