// The first two newer events: Christmas 2018 (id 6), whose matches give promotional inventory
// items by placement and whose currency is an inventory item, and the crossover event (id 7) with
// its own currency and the costume every roster unit collects. Both keep their two stories and
// end them through HandleCode.
#include "shell/seasonal_events.h"

#include "database/roster.h"
#include "shell/base/save_keys.h"
#include "shell/save_data.h"
#include "shop/inventory/steam_inventory.h"

// Ignores both arguments and always resets fully. The four words go too, and words[0] is the
// balance that SpendCurrencyAmount draws on.
void CQZAEvent_Newer::Reset(bool, int32_t)
{
    ResetProgress();
    completed = 0;
    words[0] = words[1] = words[2] = words[3] = 0;
}

// Tells which story just ended and moves the progress on. The opening story sets progress to 0
// whatever it was before; an id that is neither story changes nothing and returns 5, as the
// opening does.
int32_t CQZAEvent_Newer::HandleCode(int32_t storyId)
{
    if (storyId == stories[0][0]) {
        progress = 0;
        return 5;
    }
    if (storyId == stories[1][0]) {
        // Progress 99 marks the ending as seen, so watching it again returns 13 without completing
        // the event a second time.
        if (progress < 99) {
            progress = 99;
            SetCompleted();
        }
        return 13;
    }
    return 5;
}

// Progress -1 offers the opening story. The ending is offered from progress 1 on, while the event
// is not completed and IsEndingDue holds. Otherwise the scenario stays -1, which means no goal.
void CQZAEvent_Newer::GetCurrentGoal(int32_t& scenario, int32_t& field)
{
    scenario = -1;
    field = 0;
    int k = -1;
    if (progress == -1)
        k = 0;
    else if (progress >= 1 && !IsCompleted() && IsEndingDue())
        k = 1;
    if (k >= 0) {
        scenario = stories[k][0];
        field = stories[k][1];
    }
}

CQZAEvent_Christmas2018::CQZAEvent_Christmas2018()
{
    eventId = 6;
    // In each pair the first number is the scenario and the second its field, as GetCurrentGoal
    // hands them out.
    stories[0][0] = 1900;
    stories[0][1] = 27;
    stories[1][0] = 1901;
    stories[1][1] = 3;
}

void CQZAEvent_Christmas2018::Reset(bool keep, int32_t value)
{
    CQZAEvent_Newer::Reset(keep, value);
}

int32_t CQZAEvent_Christmas2018::GetCurrencyCount() const
{
    return Shop_GetSteamInventory().GetItemCount(10001);
}

// Code 0 just clears the amount and an unlisted code changes nothing; neither sends a request.
void CQZAEvent_Christmas2018::RequestResultPromo(int32_t code)
{
    int32_t item = 0;
    switch (code) {
    case 0:
        promoAmount = 0;
        return;
    case 40: item = 12001; break;
    case 37: item = 12002; break;
    case 36: item = 12003; break;
    case 35: item = 12004; break;
    default: return;
    }
    // The amount is the quantity of the first granted item, or 0 when the result is not 1 or the
    // list is empty. promoReceived is set in either case, so it means answered, not granted.
    Shop_GetSteamInventory().AddPromoItem(item, [this](int32_t result, CInventoryHandle, const std::vector<CInventoryItem>& granted) {
        promoAmount = result == 1 && !granted.empty() ? granted.front().quantity : 0;
        promoReceived = true;
        promoPending = false;
    });
    promoReceived = false;
    promoPending = true;
    promoAmount = 0;
}

CQZAEvent_Varnbrook2019::CQZAEvent_Varnbrook2019()
{
    eventId = 7;
    stories[0][0] = 2000;
    stories[0][1] = 14;
    stories[1][0] = 2001;
    stories[1][1] = 14;
}

namespace {

// Unit 102 is left out, so 54 roster rows give at most 53, the number that IsEndingDue and
// GetUnitShare use. A change to the roster size has to reach all three.
int32_t UnitsHoldingHat18()
{
    int32_t n = 0;
    for (int r = 0; r < 54; ++r) {
        if (Text_GetUnitIdForRosterIndex(r) == 102)
            continue;
        if (g_SaveData.HatUnlocks[r][18] == savemark::kHat)
            ++n;
    }
    return n;
}

} // namespace

bool CQZAEvent_Varnbrook2019::IsEndingDue() const
{
    return UnitsHoldingHat18() >= 53;
}

// The stored balance stops at 0, but the return value shows the shortfall: with 30 held, spending
// 50 stores 0 and returns -20. The 64-bit difference keeps the subtraction from overflowing.
int32_t CQZAEvent_Varnbrook2019::SpendCurrencyAmount(int32_t n)
{
    const int64_t left = words[0] - int64_t(n);
    words[0] = left < 0 ? 0 : left;
    return int32_t(left < INT32_MIN ? INT32_MIN : left);
}

float CQZAEvent_Varnbrook2019::GetUnitShare() const
{
    return float(UnitsHoldingHat18()) / 53.0f;
}
