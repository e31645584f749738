// The candy event (id 4): candies from candy-mode matches up to 1500, its two stories and the
// bonus hats rolled once it is completed.
#include "shell/seasonal_events.h"

#include "engine/random.h"

namespace {

std::vector<SEventReward> Pool()
{
    return {Season_InitHatReward(20019, 17), Season_InitHatReward(20021, 17), Season_InitHatReward(20005, 17)};
}

} // namespace

void CQZAEvent_Halloween2018::Reset(bool, int32_t)
{
    ResetProgress();
    completed = 0;
    words[0] = words[1] = words[2] = words[3] = 0;
    placingPoints = 0;
}

// Scenario -1 with field 0 means that no story is due, which is the case between the opening story
// and progress 100, and again after completion.
void CQZAEvent_Halloween2018::GetCurrentGoal(int32_t& scenario, int32_t& field)
{
    scenario = -1;
    field = 0;
    if (progress == -1) {
        scenario = 1700;
        field = 24;
    } else if (progress >= 100 && !IsCompleted()) {
        scenario = 1701;
        field = 24;
    }
}

void CQZAEvent_Halloween2018::AddCandies(int32_t n)
{
    words[0] = (words[0] < 0 ? 0 : words[0]) + n;
    if (words[0] < 0)
        words[0] = 0;
    // Reaching 1500 sets progress to 100, which makes GetCurrentGoal offer the second story.
    if (words[0] > 1499) {
        words[0] = 1500;
        progress = 100;
    }
}

// The chance grows with the cube of a tenth of the pity count: 0 gives 0, 50 gives 37 (37.5 cut
// off), and 70 already reaches 100.
int32_t CQZAEvent_Halloween2018::ChanceFor(int32_t pity)
{
    int32_t n = pity / 10;
    n = n < 0 ? 0 : (n > 1000 ? 1000 : n);
    const double d = double(n);
    return Season_ClampChance(0.3 * d * d * d + d - 5.0);
}

SEventReward CQZAEvent_Halloween2018::RollOwnReward()
{
    if (!IsCompleted())
        return Season_InitEmptyReward();
    // Limited to the 32-bit range before the narrowing cast below.
    const int64_t pity = words[1] > INT32_MAX ? INT32_MAX : (words[1] < 0 ? 0 : words[1]);
    if (Eng_RandomInt(0, 100) > ChanceFor(int32_t(pity)))
        return Season_InitEmptyReward();
    std::vector<SEventReward> left = Pool();
    Season_RemoveOwnedRewards(left);
    if (left.empty())
        return Season_InitEmptyReward();
    Season_ShuffleRewards(left);
    const SEventReward r = left.front();
    Season_GrantReward(r);
    // Only a granted hat resets the pity count; a lost roll or an exhausted pool leaves it as it
    // was.
    words[1] = 0;
    return r;
}

int32_t CQZAEvent_Halloween2018::GetOwnedBonusCount() const
{
    return Season_CountOwnedRewards(Pool());
}
