// Stand-in for the shop's daily challenge slots and pet checks until the shop is built: what the
// save file reads and writes. They are records of the save image, which every layer from the
// shell up reads, so the stand-in sits with the save data. The owned dice skins and home marks
// are shell/owned_dice_marks.h.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/owned_dice_marks.h"

// One daily challenge slot.
struct SDailyChallenge {
    int32_t progress = 0;
    int32_t goal = 100;
    int32_t kind = 0;
    int32_t unitA = 0, unitB = 0;
    int32_t fieldA = -1, fieldB = -1;
    int32_t cardA = 0, cardB = 0;
    int64_t expiry = 0;
    bool claimed = false;
};

extern SDailyChallenge g_DailyChallenges[3];

// Builds a slot, replacing unknown unit, field and card ids by defaults.
SDailyChallenge Shop_MakeDailyChallenge(int32_t kind, int32_t goal, int64_t expiry, int32_t unitA, int32_t unitB,
                                        int32_t fieldA, int32_t fieldB, int32_t cardA, int32_t cardB,
                                        int32_t progress, bool claimed);

// The saved pet choice becomes -1 when that pet is not owned (without the inventory none is).
bool Shop_ValidateSelectedPets();
