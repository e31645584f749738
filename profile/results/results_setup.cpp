/*
 * Builds the results scene on entry. Results_Init clears the scene's fields of g_Results, then
 * runs the reward steps, which mark what is newly won in the save, note it in rewardSlots and add
 * a figure to show. What the match left behind, such as localPlayer, finalRank and localSideWon,
 * is read and not reset, so it has to be set before. The order of the steps counts, because some
 * test a slot that an earlier one may have filled. Many draws also need pending experience.
 */
#include "profile/results/results_setup.h"

#include <algorithm>
#include <cstdlib>

#include "database/roster.h"
#include "engine/debug_log.h"
#include "frontend/help_line.h"
#include "frontend/screen_records.h"
#include "frontend/title_header.h"
#include "match/state/match_globals.h"
#include "online/steam/steam_services.h"
#include "profile/results/results_coop.h"
#include "profile/results/results_draw.h"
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
#include "shell/seasonal_events.h"
#include "shop/daily_challenges.h"

namespace {

void HiddenUnit20005Reward()
{
    const int r = Text_GetUnitRosterIndex(20005);
    if (g_SaveData.KnockoutCount < 9 || r < 0 || r >= kUnitSaveIndexCount)
        return;
    // The mark in the save makes this a single reward. Slot 8 gets 0 merely as a sign that it was
    // given, since -1 means nothing won.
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
    // A hit can still bring nothing: the draw then answers below 0 and the slot keeps its -1.
    const int32_t r = Results_DrawHairColourUnit(h);
    if (r < 0)
        return;
    g_Results.rewardSlots[slot] = r;
    Results_AddFigure(Text_GetUnitIdForRosterIndex(r), {0, h, -1, 0, 3});
}

// A colour variant of a unit 20000 + j, or else, for a base unit, its colour statistic.
void ColourDraw(int slot, bool hit, int32_t c)
{
    if (!hit)
        return;
    int32_t unit = 0;
    // The first draw counts from roster index 18, so j = 2 means index 20. The fallback returns a
    // statistic id, and taking off the colour's first statistic gives the index. The slot can thus
    // hold either kind of number. A colour other than 5 is worked out as 8.
    const int32_t j = Results_DrawColourVariantUnit(c);
    if (j >= 0) {
        g_Results.rewardSlots[slot] = j;
        unit = Text_GetUnitIdForRosterIndex(18 + j);
    } else {
        const int32_t stat = Results_DrawStatColour(c);
        if (stat < 0)
            return;
        g_Results.rewardSlots[slot] = stat;
        unit = Text_GetUnitIdForRosterIndex(stat - (c == 5 ? kResultColour5FirstStat : kResultColour8FirstStat));
    }
    Results_AddFigure(unit, {c, -1, -1, 0, 3});
}

void HatSevenDraw(bool hit)
{
    if (!hit)
        return;
    const int32_t r = Results_DrawUnlockSlotUnit(7);
    if (r < 0)
        return;
    g_Results.rewardSlots[7] = r;
    Results_AddFigure(Text_GetUnitIdForRosterIndex(r), {0, -1, 7, 0, 3});
}

// The games statistic of each unit of the roster from 18 on: ten games with it earn hair colour 0.
constexpr int32_t kGamesStats[][2] = {
    {18, 174}, {19, 171}, {20, 333}, {21, 179}, {22, 182}, {23, 185}, {24, 188}, {25, 191}, {26, 194},
    {27, 334}, {28, 199}, {29, 202}, {30, 335}, {31, 224}, {32, 227}, {33, 336}, {34, 232}, {36, 235},
    {37, 241}, {38, 244}, {39, 249}, {40, 252}, {41, 255}, {42, 258}, {43, 337}, {44, 263}, {45, 266},
    {46, 269}, {47, 272}, {48, 288}, {49, 291}, {50, 295}, {51, 298}, {52, 312},
};

void GamesReward()
{
    const int32_t unit = g_Results.localUnitId, r = Text_GetUnitRosterIndex(unit);
    if (r < 0 || r >= kUnitSaveIndexCount)
        return;
    bool earned = false;
    // A unit without a row in the table, such as roster index 35, is left to Game_GetUnitStatId
    // below, where 338 counts as having no statistic.
    for (const auto& [roster, stat] : kGamesStats)
        earned = earned || (roster == r && Net_GetStat(stat) >= 10);
    if (!earned) {
        const int32_t stat = Game_GetUnitStatId(unit);
        earned = stat != 338 && Net_GetStat(stat) >= 10;
    }
    if (!earned)
        return;
    if (g_SaveData.HairColourUnlocks[r][0] != savemark::kHair) {
        g_SaveData.HairColourUnlocks[r][0] = savemark::kHair;
        g_Results.rewardSlots[5] = r;
    }
    // With hair colour 0 owned before, the slot is left alone, and a slot still at -1 adds no
    // figure.
    if (g_Results.rewardSlots[5] != -1)
        Results_AddFigure(unit, {0, 0, -1, 0, 3});
}

// Hat 8 unlocked during the match; else, with experience, one of the unit's own hats 1 and 2.
void OwnHatRewards(bool experience, bool f4)
{
    SResultsState& r = g_Results;
    const int32_t unit = r.localUnitId, roster = Text_GetUnitRosterIndex(unit);
    if (r.unlockFlag && roster >= 0 && roster < kUnitSaveIndexCount &&
        g_SaveData.HatUnlocks[roster][8] != savemark::kHat) {
        g_SaveData.HatUnlocks[roster][8] = savemark::kHat;
        r.rewardSlots[6] = 8;
        Results_AddFigure(unit, {0, -1, 8, 0, 3});
    }
    // 480 of 1600 is a chance of about 30 percent, 960 of 1600 about 60. Slot 6 must still be -1,
    // so hat 8 from the lines above or from the co-op step rules the draw out. A drawn -1 leaves
    // the slot empty.
    if (experience && r.rewardSlots[6] == -1 && std::rand() % 1600 < (f4 ? 960 : 480)) {
        const int32_t slot = Results_DrawOwnUnlockSlot(unit);
        r.rewardSlots[6] = slot;
        if (slot != -1)
            Results_AddFigure(unit, {0, -1, slot, 0, 3});
    }
}

// Unit 107 or 20009 knocking out unit 10024 in the match brings unit 107's colour 14, once.
void Unit107Reward()
{
    SResultsState& r = g_Results;
    if (!r.bonusFlag || g_SaveData.UnlockMark8 == savemark::kUnit107)
        return;
    g_SaveData.UnlockMark8 = savemark::kUnit107;
    // Written after OwnHatRewards has run, because a 0 in this slot would stop its draw. It may
    // replace a hat number there; the figure added for that hat remains.
    r.rewardSlots[6] = 0;
    Results_AddFigure(107, {14, -1, -1, 0, 3});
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
    g_UnlockPopupActive = 0; // a notice the last scene left open is not the results' own
    r.exchangeQuantity = 0;
    r.exchangeStarted = r.exchangeDone = r.exchangeGranted = 0;
    r.exchangeWaitUpdates = 0;
    r.exchangeRequest = 0;
    // The -1 has to be in place before the first reward step, as later steps read it as nothing
    // won yet.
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
        ColourDraw(0, std::rand() % 100 < (f4 ? 20 : 10), 5);
        // The tests with > count from the top: above 93 leaves 94 to 99, about 6 in 100, and above
        // 86 leaves 13. f4 roughly doubles the chance in each of these six draws.
        ColourDraw(1, std::rand() % 100 > (f4 ? 86 : 93), 8);
        HairDraw(2, std::rand() % 728 > (f4 ? 524 : 626), 1);
        HairDraw(3, std::rand() % 200 < (f4 ? 32 : 16), 2);
        HairDraw(4, std::rand() % 2000 < (f4 ? 160 : 80), 3);
        HatSevenDraw(std::rand() % 100 < (f4 ? 20 : 10));
    }
    if ((f5 || f6) && validLocal)
        g_ResultBonusRewards.push_back(Results_RollBonus({experience, f5, f6, r.localSideWon != 0}));
    // A negative counter starts from 0, so -3 becomes 1; at 100 it stops growing.
    if (r.presentFlag && g_SaveData.ResultsCounter < 100) // presents given, kept in the save
        g_SaveData.ResultsCounter = std::max(g_SaveData.ResultsCounter, 0) + 1;
    Results_ApplySeasonalSteps();
    if (g_SaveData.MatchesPlayed < 9999)
        ++g_SaveData.MatchesPlayed;
    for (SObtainedCard& c : g_SaveData.ObtainedCards)
        if (c.countdown > 0) {
            --c.countdown;
            // Cards 11 and 12 are set to 99 at each match of their countdown, including the one
            // that brings it to 0.
            if (c.cardId == 11 || c.cardId == 12)
                c.value = 99;
        }
    Results_ApplyStageRewards();
    if (experience && Net_IsSteamAvailable())
        GamesReward();
    OwnHatRewards(experience, f4);
    Unit107Reward();
    if (experience) {
        Shop_UpdateDailyChallenges(-1);
        Shop_SetChallengeMatchFigures(r.challenge);
        // Progress is added before the claims below, so a challenge finished by this match can pay
        // out in the same results.
        Shop_AddChallengeProgress();
        r.dailyReward = Shop_ClaimSpecialChallengeReward(r.dailyClaimedCount);
        if (r.dailyReward != -1 && r.dailyReward != 300 && r.dailyReward != 301) {
            Eng_DebugLog("  Results: daily reward %d is not one of ours; none shown\n", int(r.dailyReward));
            r.dailyReward = -1;
        }
        // Each claimed present challenge brings the winter event five presents.
        if (r.dailyClaimedCount > 0)
            if (CQZAEvent* presents = Season_GetEventById(5))
                presents->AddToCounter(int64_t(r.dailyClaimedCount) * 5);
        // The claimed challenge rewards enter the match's vorns before the co-op scaling, and the
        // scaled sum is both kept for display and paid out.
        r.vornsEarned = Results_ScaleCoopAmount(Results_MatchVorns(r.finalRank, Shop_ClaimChallengeRewards()));
        Game_AddVorns(r.vornsEarned);
    }
    // Comes after the last reward step, so that the figures those steps added are already in the
    // record.
    Results_LoadFigureGraphics();
    Results_ForgetDrawnNumbers();
    Game_StartScreenFade(2);
    Menu_SetHelpLine(60, -1, 0);
    Menu_SetMenuTitle(-1);
    Menu_SetMenuTitle(13);
    g_Game.sceneInit = 0;
}
