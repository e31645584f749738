#include "profile/results/results_setup.h"

#include <algorithm>
#include <cstdlib>

#include "database/roster.h"
#include "engine/debug_log.h"
#include "frontend/help_line.h"
#include "frontend/title_header.h"
#include "match/state/match_globals.h"
#include "profile/results/results_coop.h"
#include "profile/results/results_draws.h"
#include "profile/results/results_figures.h"
#include "profile/results/results_seasonal.h"
#include "profile/results/results_stage_rewards.h"
#include "profile/results/results_state.h"
#include "shell/base/save_keys.h"
#include "shell/community_flags.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shell/screen_fade.h"
#include "shop/daily_challenge_claims_stub.h"

namespace {

void HiddenUnit20005Reward()
{
    const int r = Text_GetUnitRosterIndex(20005);
    if (g_SaveData.KnockoutCount < 9 || r < 0 || r >= kUnitSaveIndexCount)
        return;
    if (g_SaveData.HairColourUnlocks[r][8] == savemark::kHair)
        return;
    g_SaveData.HairColourUnlocks[r][8] = savemark::kHair;
    g_Results.rewardSlots[8] = 0;
    Results_AddFigure(20005, {0, 8, 8, 0, 3}, {0, 8, -1, 0, 3});
}

void HairDraw(int slot, bool hit, int32_t h)
{
    if (!hit)
        return;
    const int32_t r = Results_DrawHairColourUnit(h);
    if (r < 0)
        return;
    g_Results.rewardSlots[slot] = r;
    Results_AddFigure(Game_GetUnitBySaveIndex(r), {0, h, -1, 0, 3});
}

} // namespace

void Results_Init()
{
    SResultsState& r = g_Results;
    r.subState = RESULTS_FADE_IN;
    r.stateTimer = r.sceneTimer = 0;
    r.input = SInputState();
    r.totalShown = r.expShown = r.eventAmountShown = 0;
    r.dailyClaimedCount = 0;
    r.exchangeQuantity = 0;
    r.exchangeStarted = r.exchangeDone = r.exchangeGranted = 0;
    r.exchangeWaitUpdates = 0;
    for (int32_t& s : r.rewardSlots)
        s = -1;
    r.figureCount = 0;
    g_ResultBonusRewards.clear();
    r.vornsEarned = 0;
    r.dailyReward = -1;

    const bool f4 = Game_HasStatFlag(4, false), f5 = Game_HasStatFlag(5, false), f6 = Game_HasStatFlag(6, false);
    const bool experience = g_ResultsPendingExperience > 0;
    const bool validLocal = r.localPlayer >= 0 && r.localPlayer <= 3;

    HiddenUnit20005Reward();
    if (experience) {
        HairDraw(2, std::rand() % 728 > (f4 ? 524 : 626), 1);
        HairDraw(3, std::rand() % 200 < (f4 ? 32 : 16), 2);
        HairDraw(4, std::rand() % 2000 < (f4 ? 160 : 80), 3);
    }
    if ((f5 || f6) && validLocal)
        g_ResultBonusRewards.push_back(Results_RollBonus({experience, f5, f6, r.localSideWon != 0}));
    Results_GrantPresentRewards(r.presentCount, 0, 0);
    if (g_GameMode == GameModeCandy)
        Results_GrantHalloweenCandy();
    if (g_SaveData.MatchesPlayed < 9999)
        ++g_SaveData.MatchesPlayed;
    for (SObtainedCard& c : g_SaveData.ObtainedCards)
        if (c.countdown > 0) {
            --c.countdown;
            if (c.cardId == 11 || c.cardId == 12)
                c.value = 99;
        }
    Results_ApplyStageRewards();
    if (experience) {
        Shop_RefreshDailyChallenges(-1);
        Shop_UpdateDailyChallenges();
        r.dailyReward = Shop_ClaimDailyChallengeItem(r.dailyClaimedCount);
        if (r.dailyReward != -1 && r.dailyReward != 300 && r.dailyReward != 301) {
            Eng_DebugLog("  Results: daily reward %d is not one of ours; none shown\n", int(r.dailyReward));
            r.dailyReward = -1;
        }
        r.vornsEarned = Results_ScaleCoopAmount(Results_MatchVorns(r.finalRank, Shop_ClaimDailyChallengeVorns()));
        Game_AddVorns(r.vornsEarned);
    }
    Results_LoadFigureGraphics();
    Game_StartScreenFade(2);
    Menu_SetHelpLine(60, -1, 0);
    Menu_SetMenuTitle(-1);
    Menu_SetMenuTitle(13);
    g_Game.sceneInit = 0;
}
