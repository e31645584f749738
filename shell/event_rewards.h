// The bonus rewards of the seasonal events: a reward record (a unit's hat or hair colour, a dice
// skin or a home mark), the pool walk that drops what the player already owns, the shuffle on a
// copy of the game's generator, and granting an entry.
#pragma once

#include <cstdint>
#include <vector>

#include "database/unit_look.h"

// A reward an event rolls: kind 1 a unit look, 3 a dice skin, 4 a home mark; 0 none.
struct SEventReward {
    int32_t kind = 0;
    int32_t unitId = 0;
    SUnitLook look;
    int32_t unlockIndex = -1;
    int32_t diceId = 0;
    int32_t homeMarkId = 0;
};

SEventReward Season_InitEmptyReward();
SEventReward Season_InitDiceReward(int32_t diceId);
SEventReward Season_InitHomeMarkReward(int32_t homeMarkId);
// A look item: the look's hat names the unit's unlock slot, a hair colour other than -1 a colour.
SEventReward Season_InitCostumeReward(int32_t unitId, const SUnitLook& look);
// A look item for a hat slot (look 0, -1, slot, 0, 0).
SEventReward Season_InitHatReward(int32_t unitId, int32_t hatSlot);

// Whether the player already owns the reward (any kind but 1, 3 and 4 counts as owned).
bool Season_IsRewardOwned(const SEventReward& reward);
// Drops the owned entries, keeping the order of the rest.
void Season_RemoveOwnedRewards(std::vector<SEventReward>& pool);
// Shuffles with a copy of g_Random and writes the advanced state back: g_Random moves exactly as
// if it had drawn the shuffle itself.
void Season_ShuffleRewards(std::vector<SEventReward>& pool);
// The number of pool entries already owned.
int32_t Season_CountOwnedRewards(const std::vector<SEventReward>& pool);
// Grants the entry: a hat slot (-8 in the unit's unlock byte, and in the paired unit's when given),
// a hair colour, a dice skin or a home mark with its check byte.
void Season_GrantReward(const SEventReward& reward, int32_t pairedUnit = 0);
// Clamps a chance to 0..100.
int32_t Season_ClampChance(double chance);
