// The first community event (id 3): the community goal on one statistic, the co-op wins and the
// bonus roll of its five rewards.
#include "shell/seasonal_events.h"

#include <cmath>

#include "engine/random.h"
#include "online/steam/steam_services.h"

namespace {

// Builds the full list anew at each call, so a caller may remove or shuffle entries in its own
// copy.
std::vector<SEventReward> Pool()
{
    return {Season_InitHomeMarkReward(14), Season_InitDiceReward(29), Season_InitHatReward(20016, 12),
            Season_InitHatReward(107, 12), Season_InitHatReward(10002, 12)};
}

} // namespace

// The statistic is read only while the event is available; otherwise the answer is false.
bool CQZAEvent_Summer2018::IsCommunityGoalReached() const
{
    return IsAvailable() && Net_GetGlobalStat(kSummer2018CommunityStat) >= kSummer2018Goal;
}

// A missing event, or one of another class under id 3, makes the cast null and the answer false.
bool Season_IsSummer2018GoalReached()
{
    const CQZAEvent_Summer2018* e = dynamic_cast<CQZAEvent_Summer2018*>(Season_GetEventById(3));
    return e && e->IsCommunityGoalReached();
}

// Scenario -1 means no goal. Progress -1 gives 1600; progress of 50 or more gives 1601, but only
// while the event is not completed and the community goal is reached.
void CQZAEvent_Summer2018::GetCurrentGoal(int32_t& scenario, int32_t& field)
{
    scenario = -1;
    field = 0;
    if (progress == -1 || (progress >= 50 && !IsCompleted() && IsCommunityGoalReached())) {
        scenario = progress == -1 ? 1600 : 1601;
        field = 22;
    }
}

// Works in steps of ten points: below 40 there is no roll (-1), and 40 to 59 give the minimum of
// 5. At 60, m is 10 and the chance is 100 - 100 x 1.13^(1 - 2.5), about 16.7, cut to 16.
int32_t CQZAEvent_Summer2018::ChanceFor(int32_t points)
{
    const int32_t q = (points < 0 ? 0 : points) / 10;
    if (q <= 3)
        return -1;
    if (q == 4)
        return 5;
    const double m = 10.0 * double(q - 5);
    const double chance = 100.0 - 100.0 * std::pow(1.13, m / 10.0) / std::pow(1.13, m / 4.0);
    if (!(chance > 5.0))
        return 5;
    return chance >= 100.0 ? 100 : int32_t(chance);
}

SEventReward CQZAEvent_Summer2018::RollOwnReward()
{
    // Capped before the narrowing to 32 bits, so a huge total cannot wrap to a negative one.
    const int64_t points = words[1] > INT32_MAX ? INT32_MAX : words[1];
    const int32_t chance = ChanceFor(int32_t(points));
    if (chance < 0 || Eng_RandomInt(0, 100) > chance)
        return Season_InitEmptyReward();
    std::vector<SEventReward> left = Pool();
    Season_RemoveOwnedRewards(left);
    if (left.empty())
        return Season_InitEmptyReward();
    Season_ShuffleRewards(left);
    const SEventReward r = left.front();
    if (r.kind != 1 && r.kind != 3 && r.kind != 4)
        return Season_InitEmptyReward();
    Season_GrantReward(r);
    // The points are spent only when a reward is granted; a miss or an exhausted pool keeps them.
    words[1] = 0;
    return r;
}

int32_t CQZAEvent_Summer2018::GetOwnedBonusCount() const
{
    return Season_CountOwnedRewards(Pool());
}
