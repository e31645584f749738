// The results' overlays that stand over the dimmed screen: the reward notice with the figures of
// the drawn unlocks and the daily reward beside them, and the box with its pulsing dots while the
// item exchange is waited for.
#pragma once

// The centre of the k-th place of the notice: v figures 130 px apart about cx, shifted half a
// place left when the daily reward stands after them (its place is k = v).
constexpr int Results_NoticePlaceX(int cx, int v, int k, bool daily)
{
    return (daily ? cx - 65 * v : cx - 65 * (v - 1)) + 130 * k;
}
// The reward slots that hold a draw.
int Results_CountFilledRewardSlots();

void Results_DrawRewardNotice(int cx, int cy);
void Results_DrawExchangeWait(int cx, int cy);
