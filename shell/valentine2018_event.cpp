// The chocolate event (id 1): chips gathered in chocolate matches, its two stories (skipped once
// seen), the bonus roll whose chance grows with the chips since the last win.
#include "shell/seasonal_events.h"

#include <string>

#include "database/roster.h"
#include "engine/random.h"
#include "online/steam/steam_services.h"
#include "shell/base/save_stream.h"
#include "shell/save_data.h"
#include "text/font_slots.h"
#include "text/text_object.h"

namespace {

constexpr uint64_t kStartPity = 30000;

std::vector<SEventReward> Pool()
{
    return {Season_InitDiceReward(25), Season_InitDiceReward(24), Season_InitHomeMarkReward(10),
            Season_InitHatReward(100, 15)};
}

} // namespace

// Leaves words[1] alone, so the chance built up for the bonus roll survives; only Reset puts that
// back to its start.
void CQZAEvent_Valentine2018::ResetProgress()
{
    progress = -1;
    words[0] = 0;
}

void CQZAEvent_Valentine2018::Reset(bool keepFlag, int32_t)
{
    ResetProgress();
    completed = 0;
    // A fresh event does not start at the lowest chance: 30000 / 4500 gives n = 6, and 5 * 7 * 6 /
    // 35 + 5 = 11.
    words[1] = int64_t(kStartPity);
    words[2] = words[3] = 0;
    if (!keepFlag)
        flag = 0;
}

void CQZAEvent_Valentine2018::Load(CSaveReader& file, int32_t version)
{
    CQZAEvent::Load(file, version);
    // The order matters: an old save loses its flag first, a completed one then gets it back, and
    // an uncompleted one starts over with the flag still 0.
    if (version < 2191)
        flag = 0;
    if (IsCompleted() && !HasFlag())
        flag = 1;
    if (version < 2191 && !IsCompleted())
        Reset(true, -1);
}

// Not a plain query: with the flag set it returns no scenario and moves the event on instead, from
// -1 to 0, or from 50 to 100 and completed.
void CQZAEvent_Valentine2018::GetCurrentGoal(int32_t& scenario, int32_t& field)
{
    scenario = -1;
    field = 0;
    if (progress == -1) {
        if (HasFlag()) {
            progress = 0;
            return;
        }
        scenario = 1400;
        field = 18;
    } else if (progress == 50 && GetCollectedCount() >= 20000) {
        if (!HasFlag()) {
            scenario = 1401;
            field = 18;
        } else {
            progress = 100;
            SetCompleted();
        }
    }
}

void CQZAEvent_Valentine2018::GetMessage(STextObject& text) const
{
    STextFitSpec spec;
    spec.text = std::to_string(GetCollectedCount());
    spec.scale = 1.0f;
    spec.maxWidth = 146;
    spec.maxHeight = 999;
    text = Text_MakeFittedTextObject(g_FontSystemLarge, spec);
}

void CQZAEvent_Valentine2018::AddToCounter(int64_t n)
{
    // A negative count cast to unsigned would become a huge one, so it is dropped here.
    if (n > 0)
        AddCollected(uint64_t(n));
}

void CQZAEvent_Valentine2018::AddCollected(uint64_t n)
{
    // Both counters grow together, but a win clears only words[1]. The sums are unsigned because
    // signed overflow is undefined.
    words[0] = int64_t(uint64_t(words[0]) + n);
    words[1] = int64_t(uint64_t(words[1]) + n);
    const uint64_t total = GetCollectedCount();
    Net_UploadLeaderboardScore(7, total > 0x7FFFFFFFull ? 0x7FFFFFFF : int32_t(total));
}

int32_t CQZAEvent_Valentine2018::ChanceFor(uint64_t pity)
{
    // Up to 8999 the cubic term is 0 and the chance is 5; 67500 gives n = 15 and 96 + 5 = 101
    // before clamping. The cap of 1000 keeps the product near 10^9.
    uint64_t q = pity / 4500;
    const int64_t n = q > 1000 ? 1000 : int64_t(q);
    return Season_ClampChance(double((n - 1) * (n + 1) * n / 35 + 5));
}

SEventReward CQZAEvent_Valentine2018::RollOwnReward()
{
    const int32_t chance = ChanceFor(uint64_t(words[1]));
    if (Eng_RandomInt(0, 100) >= chance)
        return Season_InitEmptyReward();
    std::vector<SEventReward> left = Pool();
    // Owned rewards go before the draw, so nothing is won twice; with none left the roll returns
    // early and words[1] keeps its value.
    Season_RemoveOwnedRewards(left);
    if (left.empty())
        return Season_InitEmptyReward();
    Season_ShuffleRewards(left);
    const SEventReward r = left.front();
    Season_GrantReward(r, r.kind == 1 ? 20002 : 0);
    words[1] = 0;
    return r;
}

int32_t CQZAEvent_Valentine2018::GetOwnedBonusCount() const
{
    std::vector<SEventReward> items = Pool();
    // The insert position relies on Pool() returning at least three rewards.
    items.insert(items.begin() + 3, Season_InitHomeMarkReward(9));
    int32_t owned = Season_CountOwnedRewards(items);
    for (int32_t unit = 10018; unit <= 10023; ++unit) {
        // The index is checked against both ends before it selects a row of ColourUnlocks.
        const int r = Text_GetUnitRosterIndex(unit);
        if (r >= 0 && r < kColourRecords && g_SaveData.ColourUnlocks[r][17] < 0)
            ++owned;
    }
    return owned;
}
