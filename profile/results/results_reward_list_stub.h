// Stand-in for the bonus reward list the results show, until the profile's reward reveal is built
// (docs/stubs.md): opening it loads a figure for each unit-look entry, plays sound 22 and reports
// state 100; from its 60th update it reports 200 (fully shown). It draws its entries in a row, each
// by its kind: the unit figure in its look, the die's face, the home mark, or the amount beside
// its coin. Entries whose die or home mark is not one of ours are logged when the list opens and
// left out of the drawing.
#pragma once

#include <cstdint>
#include <vector>

#include "profile/results/results_state.h"

constexpr int kRewardListFigures = 8;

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
// The centre of entry k of n, in a row 140 px apart about cx.
constexpr int Results_RewardListEntryX(int cx, int n, int k) { return cx - 70 * (n - 1) + 140 * k; }
// Draws the entries in a row about (cx, cy).
void Results_DrawRewardList(int cx, int cy);
