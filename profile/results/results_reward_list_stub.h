// Stand-in for the bonus reward list the results show, until the profile's reward reveal is built
// (docs/stubs.md): opening it notes a figure for each unit-look entry, plays sound 22 and reports
// state 100; from its 60th update it reports 200 (fully shown). The drawing draws each entry by
// its kind through the hook the results give it.
#pragma once

#include <cstdint>
#include <vector>

#include "profile/results/results_state.h"

struct SRewardListDisplay {
    std::vector<SResultReward> entries;
    int32_t mode = 0;
    int32_t state = 0; // 0 closed, 100 revealing, 200 fully shown
    int32_t updates = 0;
    int32_t figures = 0;
};
extern SRewardListDisplay g_RewardListDisplay;

void Results_OpenRewardList(const std::vector<SResultReward>& entries, int32_t mode);
void Results_UpdateRewardList();
int32_t Results_GetRewardListState();
void Results_CloseRewardList();
// Draws the entries in a row about (cx, cy): entry k by its kind through draw (kind, value, x, y).
void Results_DrawRewardList(int cx, int cy, void (*draw)(int32_t kind, int32_t value, int x, int y));
