// The three daily challenge slots, as the save file reads and writes them. They are records of
// the save image, which every layer from the shell up reads, so they sit with the save data; the
// challenges' rules are the shop's (shop/daily_challenges.h). The owned dice skins and home marks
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

// Builds a slot, repairing the ids: an unknown unitA becomes 100, an unknown unitB 101 when unitA
// is 100 (else 100); a field above 48 (-1 included) 0, fieldB then 11 when fieldA is 0; an unknown
// cardA 150, cardB then 151 when cardA is 150.
SDailyChallenge Shop_MakeDailyChallenge(int32_t kind, int32_t goal, int64_t expiry, int32_t unitA, int32_t unitB,
                                        int32_t fieldA, int32_t fieldB, int32_t cardA, int32_t cardB,
                                        int32_t progress, bool claimed);
