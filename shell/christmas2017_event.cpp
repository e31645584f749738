// The present-delivery event (id 5): presents won at the ends of matches and delivered in later
// ones, its stories' goals and its bonus roll once completed.
#include "shell/seasonal_events.h"

#include <algorithm>
#include <cstdint>

#include "engine/random.h"

namespace {

// Built once on the first call and shared afterwards, so a caller that removes entries must work
// on a copy.
const std::vector<SEventReward>& Pool()
{
    static const std::vector<SEventReward> pool = {
        Season_InitHatReward(104, 12),   Season_InitHatReward(20023, 12), Season_InitHatReward(20005, 12),
        Season_InitHatReward(20019, 12), Season_InitHatReward(20018, 13), Season_InitDiceReward(22),
        Season_InitDiceReward(23),       Season_InitHomeMarkReward(8)};
    return pool;
}

} // namespace

void CQZAEvent_Christmas2017::Reset(bool convert, int32_t oldValue)
{
    ResetProgress();
    completed = 0;
    words[0] = words[1] = words[2] = words[3] = 0;
    // The old value itself is not kept; on conversion just the fact that it reached 30 survives,
    // as the flag.
    if (convert && oldValue >= 30)
        flag = 1;
}

// Stories wait at progress -1 and 20. At other values scenario stays -1, which callers must read
// as no goal.
void CQZAEvent_Christmas2017::GetCurrentGoal(int32_t& scenario, int32_t& field)
{
    scenario = -1;
    field = 0;
    if (progress == -1) {
        scenario = 1300;
        field = 3;
    } else if (progress == 20) {
        scenario = 1301;
        field = 25;
    }
}

void CQZAEvent_Christmas2017::DeliverPresent()
{
    // The stock stops at 0, but the progress and both counters below advance even when it was
    // already empty.
    words[0] = words[0] > 0 ? words[0] - 1 : 0;
    if (progress < 20)
        progress = progress + 1 > 20 ? 20 : progress + 1;
    ++words[1];
    ++words[2];
}

void CQZAEvent_Christmas2017::AddPity(int32_t slots)
{
    if (slots > 0)
        words[2] = std::min<int64_t>(words[2] + slots, INT32_MAX);
}

int32_t CQZAEvent_Christmas2017::GetOwnedBonusCount() const
{
    return Season_CountOwnedRewards(Pool());
}

SEventReward CQZAEvent_Christmas2017::RollOwnReward()
{
    if (!IsCompleted())
        return Season_InitEmptyReward();
    // Deliveries and AddPity both feed words[2]; 0, 1 and 2 or more give 0, 50 and 100 before the
    // clamp.
    const int64_t pity = words[2] < 0 ? 0 : (words[2] > 2 ? 2 : words[2]);
    const int32_t chance = Season_ClampChance(double(pity * 50));
    if (Eng_RandomInt(0, 100) > chance)
        return Season_InitEmptyReward();
    std::vector<SEventReward> left = Pool();
    Season_RemoveOwnedRewards(left);
    if (left.empty())
        return Season_InitEmptyReward();
    Season_ShuffleRewards(left);
    const SEventReward r = left.front();
    Season_GrantReward(r, r.kind == 1 && r.unitId == 20018 ? 20017 : 0);
    // Spent only on a granted reward: a failed roll or an exhausted pool returns earlier and keeps
    // the pity.
    words[2] = 0;
    return r;
}
