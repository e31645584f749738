/*
 * Counts the refresh and update calls and answers the claims from globals that a test sets.
 */
#include "shop/daily_challenge_claims_stub.h"

int32_t g_StubDailyItemReward = -1;
int32_t g_StubDailyClaimedCount = 0;
int32_t g_StubDailyCompleted = 0;
int32_t g_DailyChallengeRefreshes = 0;
int32_t g_DailyChallengeUpdates = 0;

void Shop_RefreshDailyChallenges(int32_t)
{
    ++g_DailyChallengeRefreshes;
}

void Shop_UpdateDailyChallenges()
{
    ++g_DailyChallengeUpdates;
}

int32_t Shop_ClaimDailyChallengeItem(int32_t& claimedCount)
{
    claimedCount += g_StubDailyClaimedCount;
    return g_StubDailyItemReward;
}

int32_t Shop_ClaimDailyChallengeVorns()
{
    const int32_t vorns = 40 * g_StubDailyCompleted;
    // Cleared so that a second claim pays nothing: two completed challenges give 80, then 0.
    g_StubDailyCompleted = 0;
    return vorns;
}
