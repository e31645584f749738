// Stand-in for the daily challenges the results advance and claim, until the shop's challenges
// are built (docs/stubs.md): refreshing and advancing only count; the item claim gives what a
// test set (-1 by default, no challenge of kinds 302..305 claimed), the vorn claim 40 for each
// challenge a test marked completed.
#pragma once

#include <cstdint>

extern int32_t g_StubDailyItemReward;     // 300, 301 or -1
extern int32_t g_StubDailyClaimedCount;   // counted into the claim's count
extern int32_t g_StubDailyCompleted;      // newly completed challenges
extern int32_t g_DailyChallengeRefreshes;
extern int32_t g_DailyChallengeUpdates;

void Shop_RefreshDailyChallenges(int32_t day);
void Shop_UpdateDailyChallenges();
// The item reward; adds the claimed challenges of kinds 302..305 to claimedCount.
int32_t Shop_ClaimDailyChallengeItem(int32_t& claimedCount);
int32_t Shop_ClaimDailyChallengeVorns();
