#include "profile/results/results_seasonal.h"

#include <algorithm>

#include "engine/debug_log.h"
#include "engine/random.h"
#include "match/state/match_state.h"
#include "profile/results/results_draws.h"
#include "profile/results/results_state.h"
#include "seasonal/results_event_counts_stub.h"
#include "shell/save_data.h"
#include "shell/seasonal_event_stub.h"

int32_t Results_HalloweenCandy(int32_t points, bool online, uint64_t updates, uint64_t fastUpdates)
{
    static const int32_t kCandy[4] = {60, 50, 45, 40};
    const int32_t rank = ((points % 4) + 4) % 4;
    if (rank != points)
        Eng_DebugLog("  Results: Halloween placing %d read as %d\n", int(points), int(rank));
    int32_t a = kCandy[rank];
    if (!online && updates > 0) {
        const float f = float(std::min(fastUpdates, updates)) / float(updates);
        a -= std::min(a, int32_t(float(a) * f));
    }
    return std::max(a, 0);
}

void Results_GrantHalloweenCandy()
{
    CQZAEvent* e = Season_GetEventById(4);
    if (!e)
        return;
    const int32_t a = Results_HalloweenCandy(g_Results.finalRank, g_OnlineSession, g_MatchFrameCount,
                                             g_MatchPlayFrameCount);
    e->words[0] = std::min<int64_t>(std::max<int64_t>(e->words[0], 0) + a, 1500);
    if (e->words[0] >= 1500)
        e->SetProgress(100);
    SResultReward r;
    r.value = a;
    r.kind = RESULT_REWARD_EVENT_CURRENCY;
    g_ResultBonusRewards.push_back(r);
    g_HalloweenCandyCount = std::min(g_HalloweenCandyCount + a, 999);
}

void Results_GrantPresentRewards(int32_t presents, int32_t rolledKind, int32_t rolledValue)
{
    if (presents <= 0)
        return;
    const int32_t chosen = Eng_RandomInt(0, presents - 1);
    for (int32_t j = 0; j < presents; ++j) {
        SResultReward r;
        if (j == chosen && rolledKind != 0) {
            r.kind = rolledKind;
            r.value = rolledValue;
        } else if (const int32_t unit = Results_DrawOutfitUnit(); unit >= 0) {
            r.kind = RESULT_REWARD_LOOK;
            r.value = unit;
            r.look = {15, -1, -1, 0, 3};
        } else {
            r.kind = RESULT_REWARD_VORNS;
            r.value = 10;
            Game_AddVorns(10);
        }
        g_ResultBonusRewards.push_back(r);
    }
}
