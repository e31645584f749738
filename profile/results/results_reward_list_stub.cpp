#include "profile/results/results_reward_list_stub.h"

#include "sound/effect_table.h"

SRewardListDisplay g_RewardListDisplay;

void Results_OpenRewardList(const std::vector<SResultReward>& entries, int32_t mode)
{
    SRewardListDisplay& d = g_RewardListDisplay;
    d = SRewardListDisplay();
    d.entries = entries;
    d.mode = mode;
    for (const SResultReward& e : entries)
        d.figures += e.kind == RESULT_REWARD_LOOK ? 1 : 0;
    Snd_PlayEffect(22);
    d.state = 100;
}

void Results_UpdateRewardList()
{
    SRewardListDisplay& d = g_RewardListDisplay;
    if (d.state == 100 && ++d.updates >= 60)
        d.state = 200;
}

int32_t Results_GetRewardListState()
{
    return g_RewardListDisplay.state;
}

void Results_CloseRewardList()
{
    g_RewardListDisplay = SRewardListDisplay();
}

void Results_DrawRewardList(int cx, int cy, void (*draw)(int32_t kind, int32_t value, int x, int y))
{
    const auto& e = g_RewardListDisplay.entries;
    const int n = int(e.size());
    for (int k = 0; k < n && draw; ++k)
        draw(e[size_t(k)].kind, e[size_t(k)].value, cx - 70 * (n - 1) + 140 * k, cy);
}
