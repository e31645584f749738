// The minigame event (id 2): four event opponents met in the minigames of its matches, the
// encounter chance that decides how often one comes, and the bonus roll of its pool.
#include "shell/seasonal_events.h"

#include <cmath>

#include "engine/random.h"

namespace {

std::vector<SEventReward> Pool()
{
    return {Season_InitDiceReward(26),     Season_InitDiceReward(27),     Season_InitDiceReward(28),
            Season_InitHomeMarkReward(11), Season_InitHomeMarkReward(12), Season_InitHatReward(20020, 12)};
}

} // namespace

// Leaves completed alone; Reset is the call that clears it as well.
void CQZAEvent_Spring2018::ResetProgress()
{
    progress = -1;
    words[0] = words[1] = words[2] = 0;
    words[3] = 4;
}

void CQZAEvent_Spring2018::Reset(bool, int32_t)
{
    ResetProgress();
    completed = 0;
}

// With progress at -1 the goal is scenario 1500. After that, 1501 is offered once the low four
// bits of words[2] are all set and the event is not completed; otherwise scenario stays -1 for no
// goal.
void CQZAEvent_Spring2018::GetCurrentGoal(int32_t& scenario, int32_t& field)
{
    scenario = -1;
    field = 0;
    if (progress == -1) {
        scenario = 1500;
        field = 26;
    } else if (!IsCompleted() && (words[2] & 15) == 15) {
        scenario = 1501;
        field = 26;
    }
}

// A slot outside 0..3 sets nothing but is still returned.
int32_t CQZAEvent_Spring2018::SetSlot(int32_t slot)
{
    if (slot >= 0 && slot < 4)
        words[2] |= int64_t(1) << slot;
    return slot;
}

void CQZAEvent_Spring2018::RecordEncounterWin(int32_t k)
{
    if (k < 0 || k > 3)
        return;
    // Counted before SetSlot, so a first win over k does not count itself. With words[0] at 137
    // and two slots set, the new value is 130 - 160 - 95 = -125.
    int32_t before = 0;
    for (int32_t i = 0; i < 4; ++i)
        before += IsSlotSet(i) ? 1 : 0;
    SetSlot(k);
    const int64_t c = words[0];
    words[0] = c / 10 * 10 - 80 * before - 95;
}

// The chance grows with the square of pity / 10: pity 0 gives 5, and pity 30 gives n = 3, 12 /
// 0.85 cut to 14, so 19 before the final clamp.
int32_t CQZAEvent_Spring2018::ChanceFor(int32_t pity)
{
    int32_t n = pity / 10;
    n = n < 0 ? 0 : (n > 100 ? 100 : n);
    const float f = float((n + 1) * n) / -0.85f;
    return Season_ClampChance(double(5 - int32_t(std::trunc(f))));
}

// words[1] is 64 bits wide and is limited to the int32_t range before the cast. It returns to 0
// only when a reward is granted; a missed roll or a fully owned pool leaves it standing.
SEventReward CQZAEvent_Spring2018::RollOwnReward()
{
    const int64_t pity = words[1] < INT32_MIN ? INT32_MIN : (words[1] > INT32_MAX ? INT32_MAX : words[1]);
    const int32_t chance = ChanceFor(int32_t(pity));
    if (Eng_RandomInt(0, 100) >= chance)
        return Season_InitEmptyReward();
    std::vector<SEventReward> left = Pool();
    Season_RemoveOwnedRewards(left);
    if (left.empty())
        return Season_InitEmptyReward();
    Season_ShuffleRewards(left);
    const SEventReward r = left.front();
    Season_GrantReward(r);
    words[1] = 0;
    return r;
}

int32_t CQZAEvent_Spring2018::GetOwnedBonusCount() const
{
    return Season_CountOwnedRewards(Pool());
}
