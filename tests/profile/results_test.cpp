// The results of a match: the score rows and their total, the experience, the tally, the reward
// draws, the stage rewards, the co-op and Halloween amounts, the experience bar and the scene's
// sub-states as its update runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "database/roster.h"
#include "frontend/screen_records.h"
#include "match/state/coop_boss_controller.h"
#include "match/state/match_achievements.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_records.h"
#include "online/steam/steam_services.h"
#include "profile/coop_progression.h"
#include "profile/results/results_coop.h"
#include "profile/results/results_draw.h"
#include "profile/results/results_draws.h"
#include "profile/results/results_match.h"
#include "profile/results/results_notice_draw.h"
#include "profile/results/results_scene.h"
#include "profile/results/results_score.h"
#include "profile/results/results_seasonal.h"
#include "profile/results/results_setup.h"
#include "profile/results/results_side_amounts.h"
#include "profile/results/results_stage_rewards.h"
#include "profile/results/results_state.h"
#include "profile/results/results_tally.h"
#include "profile/results/results_texts.h"
#include "profile/results/stats_sprite.h"
#include "rules/knockout_followup.h"
#include "seasonal/results_event_counts_stub.h"
#include "shell/base/save_keys.h"
#include "shell/community_flags.h"
#include "shell/game_globals.h"
#include "shell/owned_dice_marks.h"
#include "shell/daily_challenge_slots.h"
#include "shell/save_data.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "shell/seasonal_events.h"
#include "shop/daily_challenges.h"
#include "shop/inventory/steam_inventory.h"
#include "shop/shop_catalogue.h"
#include "sound/character_voices.h"
#include "tests/support/test_steam.h"

namespace {

class Results : public ::testing::Test {
protected:
    void SetUp() override
    {
        Results_ResetState();
        g_SaveData = SSaveData();
        g_OnlineSession = false;
        g_ResultsAutoAdvance = 0;
        g_GameMode = GameModeStandard;
    }
    void TearDown() override { SetUp(); }
};

// The example match: won after 40 chapters, 120 stars, level 3, 4 wins, 8 cards, 2 traps, never
// knocked out.
SScoreInput Example()
{
    SScoreInput in;
    in.stars = 120;
    in.level = 3;
    in.wins = 4;
    in.cardsUsed = 8;
    in.traps = 2;
    in.localSideWon = true;
    in.chapters = 40;
    return in;
}

TEST_F(Results, TheScoreRowsTheirTotalAndTheShownRows)
{
    Results_ScoreRows(Example());
    const int32_t expected[kResultScoreRows] = {120, 200, 40, 300, 0, 0, 0, 0, 0, 200, 0, 0};
    for (int k = 0; k < kResultScoreRows; ++k)
        EXPECT_EQ(g_Results.rows[k], expected[k]) << "row " << k;
    EXPECT_EQ(g_Results.total, 860);
    EXPECT_EQ(g_Results.shownRows, 5);

    struct SCase {
        const char* what;
        void (*change)(SScoreInput&);
        int row, value, total;
    } cases[] = {
        {"level 6 counts as 4", [](SScoreInput& i) { i.level = 6; }, 1, 250, 910},
        {"chapter 70 decays 10 %", [](SScoreInput& i) { i.chapters = 70; }, 11, 86, 774},
        {"chapter 160 decays all", [](SScoreInput& i) { i.chapters = 160; }, 11, 860, 0},
        {"the total stops at 10000", [](SScoreInput& i) { i.stars = 11260; }, 0, 11260, 10000},
        {"three idle time-outs online without password", [](SScoreInput& i) {
             i.online = true;
             i.remoteHumans = 1;
             i.idleTimeouts = 3;
         }, 3, 0, 0},
        {"with a password the time-outs only cost the placing", [](SScoreInput& i) {
             i.online = true;
             i.roomPrivate = true;
             i.remoteHumans = 1;
             i.idleTimeouts = 3;
             i.localSideWon = false;
         }, 3, 0, 560},
    };
    for (const SCase& c : cases) {
        SScoreInput in = Example();
        c.change(in);
        Results_ScoreRows(in);
        EXPECT_EQ(g_Results.rows[c.row], c.value) << c.what;
        EXPECT_EQ(g_Results.total, c.total) << c.what;
    }
}

TEST_F(Results, ExperienceBaseFactorAndDoubling)
{
    EXPECT_EQ(Results_ExperienceFor(1500, 600, 1.0, false), 1400 * 120 / 100);
    EXPECT_EQ(Results_ExperienceFor(1500, 600, 1.0, true), 1400 * 120 / 100 * 2);
    EXPECT_EQ(Results_ExperienceFor(10000, 0, 1.25, true), 10000);
    EXPECT_DOUBLE_EQ(Results_ExperienceFactor(120, 0, 1, 5), 1.0);  // no chapters
    EXPECT_DOUBLE_EQ(Results_ExperienceFactor(120, 10, 1, 0), 1.0); // no local level
    EXPECT_DOUBLE_EQ(Results_ExperienceFactor(100, 10, 1, 5), 2.0 > 1.25 ? 1.25 : 2.0);
    EXPECT_DOUBLE_EQ(Results_ExperienceFactor(30, 10, 1, 5), 1.0);
    EXPECT_FALSE(Results_MatchCounts(false, 20, 1, 20)) << "offline never counts";
    EXPECT_TRUE(Results_MatchCounts(true, 20, 1, 11));
    EXPECT_FALSE(Results_MatchCounts(true, 20, 1, 10));
    EXPECT_FALSE(Results_MatchCounts(true, 20, 0, 20));
}

TEST_F(Results, AnOfflineMatchGrantsNoExperienceNorOnlineGames)
{
    g_Players.clear();
    g_Players.resize(4);
    g_Players[0].stars = 700;
    g_LocalSideWon = 1;
    g_ChapterCounter = 20;
    Results_ComputeScore(0);
    EXPECT_EQ(g_Results.expGranted, 0);
    EXPECT_EQ(g_ResultsPendingExperience, 0);
    EXPECT_GT(g_Results.total, 0);
    Results_ComputeScore(7);
    EXPECT_EQ(g_Results.total, 0) << "an index that is no player's leaves everything reset";
    g_Players.clear();
    g_LocalSideWon = 0;
    g_ChapterCounter = 0;
}

// An online match counts with the remote humans the match kept: seated at its start and added at
// every chapter's start with their members' levels (a level of 8 here). Counted, it grants experience and raises the
// games played (and won) once; a match whose remote human was seated for too few chapters does not.
TEST_F(Results, AnOnlineMatchCountsByTheRemoteHumansItKept)
{
    testsupport::StartTestSteam();
    g_Players.clear();
    g_Players.resize(4);
    g_Players[0].controllerKind = kControllerLocalHuman;
    g_Players[0].stars = 100;
    g_Players[1].controllerKind = kControllerRemoteHuman;
    g_OnlineSession = true;
    g_LocalSideWon = 1;
    const struct {
        int chapters, seatedChapters;
        bool counts;
    } cases[] = {{2, 2, true}, {4, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapters);
        SMatchTallies& t = g_MatchState.tallies;
        t = SMatchTallies();
        t.remotePlayerCounters[0] = t.remotePlayerCounters[1] = 1;
        t.remoteChapterStats[0] = c.seatedChapters; // as the chapter starts add them
        t.remoteChapterStats[1] = 8 * c.seatedChapters;
        g_ChapterCounter = c.chapters;
        const int32_t played = Net_GetStat(5), won = Net_GetStat(6);
        Results_ComputeScore(0);
        EXPECT_EQ(g_Results.expGranted, c.counts ? 1 : 0);
        EXPECT_EQ(g_ResultsPendingExperience > 0, c.counts);
        EXPECT_EQ(Net_GetStat(5), played + (c.counts ? 1 : 0));
        EXPECT_EQ(Net_GetStat(6), won + (c.counts ? 1 : 0));
    }
    g_MatchState.tallies = SMatchTallies();
    g_Players.clear();
    g_LocalSideWon = 0;
    g_ChapterCounter = 0;
    testsupport::StopTestSteam();
}

// Counter B grows by the cards card 102 of a local unit 109 drew for the others in the match.
TEST_F(Results, CounterBGrowsByUnit109sDrawTally)
{
    g_Players.clear();
    g_Players.resize(4);
    g_SaveData.UnlockMark3 = 6;
    g_CardEffectTallies.drawTally = 3;
    Results_ComputeScore(0);
    EXPECT_EQ(g_SaveData.UnlockMark3, 9);
    EXPECT_TRUE(g_ResultsPopupQueue.empty());
    Results_ComputeScore(0);
    EXPECT_EQ(g_SaveData.UnlockMark3, 10);
    ASSERT_EQ(g_ResultsPopupQueue.size(), 1u);
    EXPECT_EQ(g_ResultsPopupQueue[0].itemIds, std::vector<int32_t>{5000});
    g_ResultsPopupQueue.clear();
    g_CardEffectTallies = SCardEffectTallies();
    g_Players.clear();
}

TEST_F(Results, CoopAndSpeedScaling)
{
    EXPECT_EQ(Results_ScaleCoopAmount(100, GameModeCoopBoss, 3, true, 10), 180);
    EXPECT_EQ(Results_ScaleCoopAmount(100, GameModeCoopBoss, 0, false, 15), 37);
    EXPECT_EQ(Results_ScaleCoopAmount(100, GameModeCoopBoss, 9, false, 40), 100);
    EXPECT_EQ(Results_ScaleCoopAmount(100, GameModeStandard, 3, true, 10), 100);
    EXPECT_FLOAT_EQ(Results_SpeedFactor(false, 100, 50), 0.75f);
    EXPECT_FLOAT_EQ(Results_SpeedFactor(true, 100, 50), 1.0f);
    EXPECT_FLOAT_EQ(Results_SpeedFactor(false, 0, 0), 1.0f);
}

TEST_F(Results, HalloweenCandies)
{
    EXPECT_EQ(Results_HalloweenCandy(1, false, 400, 100), 38);
    EXPECT_EQ(Results_HalloweenCandy(1, true, 400, 100), 50);
    EXPECT_EQ(Results_HalloweenCandy(-3, false, 0, 0), 50) << "a negative placing is read modulo 4";
    EXPECT_EQ(Results_HalloweenCandy(-1, false, 0, 0), 40);
}

TEST_F(Results, VornsOfThePlacing)
{
    EXPECT_EQ(Results_MatchVorns(0, 0), 10);
    EXPECT_EQ(Results_MatchVorns(3, 0), 6);
    EXPECT_EQ(Results_MatchVorns(1, 40), 48);
    EXPECT_EQ(Results_MatchVorns(9, 0), 0) << "a placing out of range earns nothing";
}

TEST_F(Results, TheBonusRollAfterAWinAndTheDiceBranch)
{
    // Seeds whose first draw falls in the plain row, then in the dice row.
    int plain = -1, dice = -1;
    for (unsigned seed = 1; seed < 5000 && (plain < 0 || dice < 0); ++seed) {
        std::srand(seed);
        const int r = std::rand() % 200;
        if (r < 170 && plain < 0)
            plain = int(seed);
        if (r >= 192 && r < 199 && dice < 0)
            dice = int(seed);
    }
    ASSERT_GE(plain, 0);
    ASSERT_GE(dice, 0);
    // The dice row draws hat 10 for a unit first: with a unit left that lacks it, the record shows
    // that unit in the hat.
    std::srand(unsigned(dice));
    const SResultReward hat = Results_RollBonus({false, true, false, false});
    if (hat.kind == RESULT_REWARD_LOOK) {
        EXPECT_EQ(hat.look.hat, 10);
        EXPECT_EQ(g_SaveData.HatUnlocks[hat.value][10], savemark::kHat);
    }
    for (auto& slots : g_SaveData.HatUnlocks)
        slots[10] = savemark::kHat;
    std::srand(unsigned(dice));
    g_HalloweenCandyCount = 0;
    const SResultReward d = Results_RollBonus({false, true, false, false});
    EXPECT_EQ(d.kind, RESULT_REWARD_DICE);
    EXPECT_EQ(d.value, 20);
    EXPECT_TRUE(Shop_IsDiceOwned(20));
    EXPECT_EQ(g_HalloweenCandyCount, 0) << "the dice comes with no currency";
    std::srand(unsigned(dice));
    const SResultReward again = Results_RollBonus({false, true, false, false});
    EXPECT_EQ(again.kind, RESULT_REWARD_EVENT_CURRENCY);
    EXPECT_EQ(again.value, 40) << "an owned dice gives 40 instead";
    EXPECT_EQ(g_HalloweenCandyCount, 40);
    g_HalloweenCandyCount = 0;
}

// The unlock draws: each grants what it returns and never draws it twice; slot 18 and slots past
// 20 are never drawn; the colour statistics are drawn among those still 0, with the services.
TEST_F(Results, TheUnlockDrawsGrantWhatTheyReturn)
{
    std::srand(7);
    std::set<int32_t> drawn;
    for (int32_t j; (j = Results_DrawColourVariantUnit(5)) != -1;) {
        EXPECT_NE(j, 17) << "unit 20017 has no colours of its own";
        EXPECT_TRUE(drawn.insert(j).second) << j;
        EXPECT_EQ(g_SaveData.ColourUnlocks[j][5], savemark::kColour);
        ASSERT_LT(drawn.size(), 37u);
    }
    EXPECT_EQ(Results_DrawColourVariantUnit(23), -1);

    for (const int32_t n : {18, 21, -1})
        EXPECT_EQ(Results_DrawUnlockSlotUnit(n), -1) << n;
    const int32_t r = Results_DrawUnlockSlotUnit(6);
    if (r != -1) {
        EXPECT_LT(r, 33) << "hat 6 only for the first 33 places";
        EXPECT_EQ(g_SaveData.HatUnlocks[r][6], savemark::kHat);
    }

    std::set<int32_t> own = {Results_DrawOwnUnlockSlot(100), Results_DrawOwnUnlockSlot(100)};
    EXPECT_EQ(own, (std::set<int32_t>{1, 2}));
    EXPECT_EQ(Results_DrawOwnUnlockSlot(100), -1) << "both granted";
    EXPECT_EQ(Results_DrawOwnUnlockSlot(999), -1) << "no place in the roster";

    EXPECT_EQ(Results_DrawStatColour(5), -1) << "without the services no statistic is read";
    testsupport::StartTestSteam();
    EXPECT_EQ(Results_DrawStatColour(6), -1);
    const int32_t stat = Results_DrawStatColour(8);
    EXPECT_GE(stat, kResultColour8FirstStat);
    EXPECT_LT(stat, kResultColour8FirstStat + 18);
    EXPECT_EQ(Net_GetStat(stat), 1);
    testsupport::StopTestSteam();
}

// The setup's rewards of the match itself: hat 8 unlocked in the match and unit 107's colour 14
// from the bonus chest, each shown once with its figure (no experience: no random draws).
TEST_F(Results, TheMatchUnlockAndTheBonusEncounterRewardsComeOnce)
{
    g_Results.localUnitId = 104;
    g_Results.unlockFlag = 1;
    Results_Init();
    const int32_t roster = Text_GetUnitRosterIndex(104);
    EXPECT_EQ(g_Results.rewardSlots[6], 8);
    EXPECT_EQ(g_SaveData.HatUnlocks[roster][8], savemark::kHat);
    ASSERT_EQ(g_Results.figureCount, 1);
    EXPECT_EQ(g_Results.figures[0].unitId, 104);
    EXPECT_EQ(g_Results.figures[0].look, (SUnitLook{0, -1, 8, 0, 3}));
    Results_Init();
    EXPECT_EQ(g_Results.rewardSlots[6], -1) << "already granted";

    g_Results.unlockFlag = 0;
    g_Results.bonusFlag = 1;
    Results_Init();
    EXPECT_EQ(g_Results.rewardSlots[6], 0);
    ASSERT_EQ(g_Results.figureCount, 1);
    EXPECT_EQ(g_Results.figures[0].unitId, 107);
    EXPECT_EQ(g_Results.figures[0].look.colourVariant, 14);
    Results_Init();
    EXPECT_EQ(g_Results.figureCount, 0) << "the encounter's reward comes once";
}

// The results' counters kept in the save: the presents given (at most 100), the two hidden
// milestones in the shop's flag bytes (each offers its pack once), and the avenger pair's hat 12
// after seven battles under the summer switch, once.
TEST_F(Results, TheSavedCountersGrowAndRewardOnce)
{
    g_Results.presentFlag = 1;
    g_SaveData.ResultsCounter = 99;
    Results_Init();
    Results_Init();
    EXPECT_EQ(g_SaveData.ResultsCounter, 100);
    g_Results.presentFlag = 0;
    g_SaveData.ResultsCounter = 4;
    Results_Init();
    EXPECT_EQ(g_SaveData.ResultsCounter, 4);

    const auto offered = [](int32_t item) {
        return std::count_if(g_ResultsPopupQueue.begin(), g_ResultsPopupQueue.end(),
                             [item](const SUnlockPopup& p) { return p.itemIds == std::vector<int32_t>{item}; });
    };
    struct SCase {
        int32_t colour, count109;
        bool experience;
        int8_t colour8, autumn, b, winter; // before
        int8_t colour8After, bAfter;       // after
        int autumnOffers, winterOffers;
    };
    const int8_t filler = 17, offer = kShopPackOffered;
    const SCase cases[] = {
        {8, 0, true, 90, filler, 0, filler, 100, 0, 1, 0},         // 90 + 10 reaches 100
        {8, 0, false, 90, filler, 0, filler, 95, 0, 0, 0},         // + 5 without experience
        {8, 0, true, 90, offer, 0, filler, 90, 0, 0, 0},           // offered already: it stops
        {8, 0, true, 90, savemark::kMark2, 0, filler, 90, 0, 0, 0}, // bought
        {0, 0, true, 90, filler, 0, filler, 90, 0, 0, 0},          // not in colour 8
        {8, 0, true, -40, filler, 0, filler, 10, 0, 0, 0},         // a bad byte counts from 0
        {0, 4, false, 0, filler, 7, filler, 0, 10, 0, 1},          // 7 + 4: offered, capped at 10
        {0, 4, false, 0, filler, 3, filler, 0, 7, 0, 0},
        {0, 4, false, 0, filler, 9, savemark::kMark4, 0, 10, 0, 0}, // bought: capped, no offer
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.colour << " " << int(c.colour8) << " " << int(c.b));
        g_ResultsPopupQueue.clear();
        g_SaveData.UnlockMark1 = c.colour8, g_SaveData.UnlockMark2 = c.autumn;
        g_SaveData.UnlockMark3 = c.b, g_SaveData.UnlockMark4 = c.winter;
        Results_AdvanceHiddenMilestones(c.colour, c.experience, c.count109);
        EXPECT_EQ(g_SaveData.UnlockMark1, c.colour8After);
        EXPECT_EQ(g_SaveData.UnlockMark3, c.bAfter);
        EXPECT_EQ(offered(4000), c.autumnOffers);
        EXPECT_EQ(offered(5000), c.winterOffers);
        EXPECT_EQ(g_SaveData.UnlockMark2, c.autumnOffers ? offer : c.autumn);
        EXPECT_EQ(g_SaveData.UnlockMark4, c.winterOffers ? offer : c.winter);
    }
    g_ResultsPopupQueue.clear();

    testsupport::StartTestSteam();
    testsupport::SetTestGlobalStat(Game_GetStatFlagIndex(19), 1);
    g_GameMode = GameModeCoopBoss;
    g_Results.localPlayer = 0;
    const int32_t a = Text_GetUnitRosterIndex(20017), b = Text_GetUnitRosterIndex(20018);
    ASSERT_TRUE(a >= 0 && b >= 0);
    for (const int32_t battles : {6, 7, 7}) {
        SCOPED_TRACE(battles);
        g_ResultsPopupQueue.clear();
        g_SaveData.BattleFeatCount = battles;
        const bool due = battles >= 7 && !g_SaveData.BattleFeatRewarded;
        Results_ApplySeasonalSteps();
        const auto pair = [](const SUnlockPopup& p) {
            return p.lookEntries.size() == 2 && p.lookEntries[0].unitId == 20018 &&
                   p.lookEntries[1].unitId == 20017 && p.lookEntries[0].look.hat == 12;
        };
        const bool shown = std::any_of(g_ResultsPopupQueue.begin(), g_ResultsPopupQueue.end(), pair);
        EXPECT_EQ(shown, due);
        EXPECT_EQ(g_SaveData.HatUnlocks[a][12] == savemark::kHat, battles >= 7);
        EXPECT_EQ(g_SaveData.HatUnlocks[b][12] == savemark::kHat, battles >= 7);
        EXPECT_EQ(g_SaveData.BattleFeatRewarded, battles >= 7 ? 1 : 0);
    }
    g_ResultsPopupQueue.clear();
    testsupport::SetTestGlobalStat(Game_GetStatFlagIndex(19), 0);
    testsupport::StopTestSteam();
}

// The setup closes a notice the last scene left open. With experience the daily challenges are
// claimed: each claimed present challenge brings the winter event five presents, and the
// placing's vorns are added.
TEST_F(Results, TheSetupStartsClearAndFeedsTheDailyClaims)
{
    g_UnlockPopupActive = 1;
    Results_Init();
    EXPECT_EQ(g_UnlockPopupActive, 0);

    CQZAEvent* presents = Season_GetEventById(5);
    ASSERT_NE(presents, nullptr);
    presents->Reset(false, -1);
    g_ResultsPendingExperience = 100;
    g_Results.finalRank = 0;
    // Two winter challenges complete and not yet claimed.
    for (int k = 0; k < 2; ++k)
        g_DailyChallenges[k] = Shop_MakeDailyChallenge(302 + k, 2, 0, 0, 0, -1, -1, 0, 0, 2, false);
    Results_Init();
    EXPECT_TRUE(g_DailyChallenges[0].claimed && g_DailyChallenges[1].claimed);
    for (SDailyChallenge& c : g_DailyChallenges)
        c = SDailyChallenge();
    EXPECT_EQ(g_Results.dailyClaimedCount, 2);
    EXPECT_EQ(presents->GetCounter(), 10);
    EXPECT_EQ(g_Results.vornsEarned, 10);
    presents->Reset(false, -1);
    g_ResultsPendingExperience = 0;
}

// The score keeps the local player's match for the daily challenges (and its in-match unlock), and
// the setup hands it over before their progress: each kind counts its own figure.
TEST_F(Results, TheDailyChallengesCountTheMatchOfTheScore)
{
    g_Players.clear();
    g_Players.resize(4);
    CInGamePlayer& p = g_Players[0];
    p.unitId = 112;
    p.stars = 300;
    p.wins = 4;
    p.normaType = 2; // a star goal
    const int32_t counters[6] = {2, 150, 3, 40, 1, 6};
    std::copy(std::begin(counters), std::end(counters), p.challengeCounters);
    p.icySlides = 5;
    p.deck[3] = 151;
    g_MatchFieldNumber = 3;
    g_LocalSideWon = 1;
    p.resultsBonus = 1;
    Results_ComputeScore(0);
    EXPECT_EQ(g_Results.unlockFlag, 1) << "the in-match unlock goes to the setup";

    const struct {
        int32_t kind, unit, card, field, progress;
    } cases[] = {
        {2, 0, 0, -1, 300}, {3, 0, 0, -1, 4},    {4, 0, 0, -1, 1},   {5, 0, 0, -1, 0},   {6, 0, 0, -1, 40},
        {7, 0, 0, -1, 3},   {8, 0, 0, -1, 1},    {9, 0, 0, -1, 6},   {150, 150, 0, -1, 1}, {202, 0, 151, -1, 1},
        {221, 0, 0, 3, 1},  {300, 0, 0, -1, 2},  {301, 0, 0, -1, 150}, {303, 0, 0, -1, 5}, {1, 0, 0, -1, 1},
    };
    for (size_t k = 0; k < std::size(cases); k += 3) {
        for (size_t i = 0; i < 3; ++i) {
            const auto& c = cases[k + i];
            SDailyChallenge& slot = g_DailyChallenges[i];
            slot = SDailyChallenge();
            slot.kind = c.kind, slot.goal = 100000, slot.unitA = c.unit, slot.cardA = c.card, slot.fieldA = c.field;
        }
        g_ResultsPendingExperience = 100;
        Results_Init();
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(g_DailyChallenges[i].progress, cases[k + i].progress) << "kind " << cases[k + i].kind;
    }
    for (SDailyChallenge& c : g_DailyChallenges)
        c = SDailyChallenge();
    g_ResultsPendingExperience = 0;
    g_Players.clear();
    g_MatchFieldNumber = -1;
    g_LocalSideWon = 0;
}

// The co-op roles' levels by their thresholds, the gains' caps, and the co-op step granting the
// role's experience point by point, the rest at once on a click.
TEST_F(Results, CoopRoleExperienceIsGrantedPointByPoint)
{
    const int32_t levels[][2] = {{0, 1}, {99, 1}, {100, 2}, {229, 2}, {230, 3}, {10679, 24}, {10680, 25}, {11500, 25}};
    for (const auto& [experience, level] : levels)
        EXPECT_EQ(Profile_CoopLevelOf(experience), level) << experience;
    EXPECT_EQ(Profile_GetCoopLevel(-1), 0);
    EXPECT_EQ(Profile_AddCoopExperience(0, 5).kind, 0) << "without the services nothing is gained";

    testsupport::StartTestSteam();
    Profile_LoadCoopExperience();
    EXPECT_EQ(Profile_CapCoopExperienceGain(1, 1000), 400);
    g_CoopExperience[1] = 11400;
    EXPECT_EQ(Profile_CapCoopExperienceGain(1, 300), 100);
    g_CoopExperience[1] = 11500;
    EXPECT_EQ(Profile_CapCoopExperienceGain(1, 300), 0);
    Profile_LoadCoopExperience();

    g_GameMode = GameModeCoopBoss;
    g_Results.coopRole = 2;
    g_Results.coopSteps = g_Results.coopRemaining = 120;
    Results_BuildCoopTexts(2);
    EXPECT_NE(g_ResultsCoopExperienceText.text.find("0/100"), std::string::npos) << g_ResultsCoopExperienceText.text;
    for (int32_t t = 0; t < 60; ++t) {
        g_Results.stateTimer = t;
        EXPECT_FALSE(Results_UpdateCoopStep(false));
    }
    EXPECT_EQ(g_Results.coopRemaining, 115) << "a point on each even update from 50";
    EXPECT_EQ(Profile_GetCoopExperience(2), 5);
    EXPECT_EQ(Net_GetStat(kCoopFirstExperienceStat + 2), 5);
    EXPECT_TRUE(Results_UpdateCoopStep(true));
    EXPECT_EQ(g_Results.coopRemaining, 0);
    EXPECT_EQ(Profile_GetCoopExperience(2), 120);
    EXPECT_EQ(Profile_GetCoopLevel(2), 2);
    EXPECT_NE(g_ResultsCoopExperienceText.text.find("120/230"), std::string::npos) << g_ResultsCoopExperienceText.text;
    testsupport::StopTestSteam();
    g_ResultsCoopLevelText = g_ResultsCoopExperienceText = STextObject();
}

// The events' share of the results: the speed points; three presents give three bonus entries,
// one of them the event's rolled die; a rolled die that is not ours is not given; the spring
// match feeds both counters and shows its hat-12 reward on unit 20020; the snow castle's currency
// by placing online, none offline.
TEST_F(Results, TheSeasonalEventsTakeTheirShare)
{
    const int32_t points[][4] = {{1, 400, 100, 10}, {0, 0, 0, 10}, {0, 400, 100, 8}, {0, 100, 95, 2}};
    for (const auto& [online, updates, fast, p] : points)
        EXPECT_EQ(Results_SpeedPoints(online != 0, uint64_t(updates), uint64_t(fast)), p) << updates << " " << fast;

    CQZAEvent* presents = Season_GetEventById(5);
    ASSERT_NE(presents, nullptr);
    presents->Reset(false, -1);
    SEventReward die;
    die.kind = 3;
    die.diceId = 5;
    presents->stubRewards.push_back(die);
    g_Results.presentCount = 3;
    g_Results.localPlayer = 0;
    Results_ApplySeasonalSteps();
    ASSERT_EQ(g_ResultBonusRewards.size(), 3u);
    EXPECT_EQ(std::count_if(g_ResultBonusRewards.begin(), g_ResultBonusRewards.end(),
                            [](const SResultReward& e) { return e.kind == RESULT_REWARD_DICE && e.value == 5; }),
              1);
    EXPECT_EQ(presents->GetCounter(), 3);
    auto* xmas = dynamic_cast<CQZAEvent_Christmas2017*>(presents);
    ASSERT_NE(xmas, nullptr);
    EXPECT_EQ(xmas->GetPity(), 3) << "each present slot raises the pity";
    g_ResultBonusRewards.clear();
    // Completed, with no pity left: two slots give pity 2, a sure win, which clears the pity.
    xmas->Reset(false, -1);
    xmas->SetCompleted();
    g_Results.presentCount = 2;
    const int32_t won = xmas->bonusItems;
    Results_ApplySeasonalSteps();
    EXPECT_EQ(xmas->GetPity(), 0);
    EXPECT_EQ(xmas->bonusItems, won + 1);
    ASSERT_EQ(g_ResultBonusRewards.size(), 2u);
    g_ResultBonusRewards.clear();
    g_Results.presentCount = 3;
    die.diceId = 99;
    presents->stubRewards.push_back(die);
    Results_ApplySeasonalSteps();
    ASSERT_EQ(g_ResultBonusRewards.size(), 3u);
    for (const SResultReward& e : g_ResultBonusRewards)
        EXPECT_NE(e.kind, RESULT_REWARD_DICE);
    g_ResultBonusRewards.clear();
    g_Results.presentCount = 0;

    CQZAEvent* spring = Season_GetEventById(2);
    spring->Reset(false, -1);
    SEventReward hat;
    hat.kind = 1;
    hat.unitId = 104;
    hat.look = {0, -1, 12, 0, 3};
    spring->stubRewards.push_back(hat);
    g_GameMode = GameModeSpring;
    Results_ApplySeasonalSteps();
    EXPECT_EQ(spring->words[0], 10);
    EXPECT_EQ(spring->words[1], 10);
    ASSERT_EQ(g_ResultsPopupQueue.size(), 1u);
    ASSERT_EQ(g_ResultsPopupQueue[0].lookEntries.size(), 1u);
    EXPECT_EQ(g_ResultsPopupQueue[0].lookEntries[0].unitId, 20020);
    spring->Reset(false, -1);

    auto* snow = dynamic_cast<CQZAEvent_Christmas2018*>(Season_GetEventById(6));
    ASSERT_NE(snow, nullptr);
    snow->Reset(false, -1);
    g_GameMode = GameModeSnowCastle;
    g_Results.finalRank = 1;
    Results_ApplySeasonalSteps();
    EXPECT_FALSE(snow->promoPending) << "offline: no promo asked";
    EXPECT_EQ(snow->GetCounter(), 0);
    g_OnlineSession = true;
    Results_ApplySeasonalSteps();
    EXPECT_TRUE(snow->promoPending) << "the second place's promo asked";
    EXPECT_FALSE(snow->IsPromoReceived());
    snow->Reset(false, -1);
    presents->Reset(false, -1);
    g_OnlineSession = false;

    // A won chocolate match with unit 10020 brings its costume once, with its notice.
    g_ResultsPopupQueue.clear();
    g_GameMode = GameModeChocolate;
    g_Results.localUnitId = 10020;
    g_Results.localSideWon = 1;
    Results_ApplySeasonalSteps();
    ASSERT_EQ(g_ResultsPopupQueue.size(), 1u);
    EXPECT_EQ(g_ResultsPopupQueue[0].firstLook.colourVariant, 17);
    EXPECT_EQ(g_SaveData.ColourUnlocks[Text_GetUnitRosterIndex(10020)][17], savemark::kSpecialA);
    Results_ApplySeasonalSteps();
    EXPECT_EQ(g_ResultsPopupQueue.size(), 1u) << "once";
}

// The 2019 events' set-up: the test services, four fresh players with the local one first; and on
// leaving, the spring and summer 2019 switches off, the events and the beast boss cleared, and
// the notices and players gone.
struct S2019Events {
    CQZAEvent_Spring2019* spring = nullptr;
    CQZAEvent_Summer2019* summer = nullptr;
    S2019Events()
    {
        testsupport::StartTestSteam();
        g_Players.clear();
        g_Players.resize(4);
        g_Results.localPlayer = 0;
        spring = dynamic_cast<CQZAEvent_Spring2019*>(Season_GetEventById(8));
        summer = dynamic_cast<CQZAEvent_Summer2019*>(Season_GetEventById(9));
    }
    ~S2019Events()
    {
        g_CoopBossController.bossType = 0;
        g_KnockOutCounters = SKnockOutCounters();
        for (CQZAEvent* e : {static_cast<CQZAEvent*>(spring), static_cast<CQZAEvent*>(summer)})
            if (e)
                e->Reset(false, -1);
        SetSwitches(0);
        g_ResultsPopupQueue.clear();
        g_Players.clear();
        testsupport::StopTestSteam();
    }
    // The spring and summer 2019 switches (community flags 23 and 24).
    static void SetSwitches(int32_t value)
    {
        for (int flag : {23, 24})
            testsupport::SetTestGlobalStat(Game_GetStatFlagIndex(flag), value);
    }
};

// The 2019 events at the results: the crossover currency grows online by the items of the local
// player's crossover list; a co-op match counts for the Spring 2019 event at the setup and, against
// boss type 3, for the Summer 2019 event at the score, which also gives unit 20022 its hat 20 for
// three knock-outs of unit 10029.
TEST_F(Results, TheEventsOf2019AndTheBeastBossTakeTheirShare)
{
    const S2019Events events;
    auto* crossover = dynamic_cast<CQZAEvent_Varnbrook2019*>(Season_GetEventById(7));
    ASSERT_NE(crossover, nullptr);
    crossover->Reset(false, -1);
    g_Players[0].eventVariables.values = {1, 3};
    Results_ApplySeasonalSteps();
    EXPECT_EQ(crossover->GetCurrency(), 0) << "offline";
    g_OnlineSession = true;
    Results_ApplySeasonalSteps();
    EXPECT_EQ(crossover->GetCurrency(), 2);
    g_OnlineSession = false;
    crossover->Reset(false, -1);

    auto* spring = events.spring;
    auto* summer = events.summer;
    ASSERT_TRUE(spring && summer);
    spring->Reset(false, -1);
    summer->Reset(false, -1);
    S2019Events::SetSwitches(1);
    g_GameMode = GameModeCoopBoss;
    Results_ApplySeasonalSteps();
    EXPECT_EQ(spring->GetMatchesPlayed(), 1);
    EXPECT_EQ(summer->GetMatchesPlayed(), 0) << "the summer event counts at the score";
    g_Players[0].unitId = 20022;
    g_KnockOutCounters.unit20022Vs10029 = 3;
    const int32_t roster = Text_GetUnitRosterIndex(20022);
    ASSERT_GE(roster, 0);
    const auto hat20 = [] {
        return std::count_if(g_ResultsPopupQueue.begin(), g_ResultsPopupQueue.end(),
                             [](const SUnlockPopup& p) { return p.unitId == 20022 && p.firstLook.hat == 20; });
    };
    for (const int32_t boss : {0, 3, 3}) {
        SCOPED_TRACE(boss);
        g_CoopBossController.bossType = boss;
        const int32_t before = summer->GetMatchesPlayed();
        Results_ComputeScore(0);
        EXPECT_EQ(summer->GetMatchesPlayed(), before + (boss == 3 ? 1 : 0));
        EXPECT_EQ(g_SaveData.HatUnlocks[roster][20] == savemark::kHat, boss == 3);
        EXPECT_EQ(hat20(), boss == 3 ? 1 : 0) << "the notice comes once";
    }
    EXPECT_EQ(spring->GetMatchesPlayed(), 1);
}

// The Summer 2019 event's won reward is given as what it is, its die as a die and its home mark as
// a home mark, and nothing beside it; the notice shows the same reward.
TEST_F(Results, TheSummer2019RewardIsGivenAsItsKind)
{
    const S2019Events events;
    g_GameMode = GameModeCoopBoss;
    g_CoopBossController.bossType = 3;
    auto* summer = events.summer;
    ASSERT_NE(summer, nullptr);
    S2019Events::SetSwitches(1);
    // With one of the pool's two owned, the roll (at full chance) can only give the other.
    const struct {
        bool owned23;
        int kind;
    } cases[] = {{true, 3}, {false, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        g_SaveData = SSaveData();
        Shop_SortDiceList();
        Shop_SortHomeMarkList();
        if (c.owned23)
            Shop_AddHomeMark(23);
        else
            Shop_AddDiceById(45);
        summer->Reset(false, -1);
        summer->SetPoints(1000);
        const std::vector<int> dice = Shop_ListOwnedDice(), marks = Shop_ListOwnedHomeMarks();
        g_ResultsPopupQueue.clear();
        Results_ComputeScore(0);
        ASSERT_EQ(g_ResultsPopupQueue.size(), 1u);
        EXPECT_EQ(g_ResultsPopupQueue[0].kind, c.kind);
        EXPECT_TRUE(Shop_IsDiceOwned(45));
        EXPECT_TRUE(Shop_IsHomeMarkOwned(23));
        EXPECT_EQ(Shop_ListOwnedDice().size(), dice.size() + (c.kind == 3 ? 1 : 0));
        EXPECT_EQ(Shop_ListOwnedHomeMarks().size(), marks.size() + (c.kind == 4 ? 1 : 0));
    }
}

TEST_F(Results, StageRewards)
{
    g_SaveData.StageProgress = {{104, 0}};
    Results_ApplyStageRewards(true, true, 104);
    const size_t cards = g_SaveData.ObtainedCards.size();
    const size_t notices = g_CampaignSelectFieldNotices.size();
    Results_ApplyStageRewards(true, true, 104);
    EXPECT_EQ(g_SaveData.ObtainedCards.size(), cards) << "winning 104 again gives no card";
    EXPECT_EQ(g_CampaignSelectFieldNotices.size(), notices) << "nor the field-5 notice";
    int opened = 0;
    for (const SStageProgress& s : g_SaveData.StageProgress)
        opened += s.stageId == 105 ? 1 : 0;
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(g_CampaignNewMarks[0], 105) << "the campaign select marks the stage opened";

    // A final's field notice comes once, kept by its save byte (so across runs too); the two
    // finals of one story share theirs.
    const struct {
        int32_t stage, field;
        int byte;
    } finals[] = {{1006, 18, 0}, {1106, 17, 1}, {1150, 19, 2}, {1210, 24, 3},
                  {1211, 24, 3}, {1806, 27, 4}, {1807, 27, 4}};
    for (const auto& f : finals) {
        SCOPED_TRACE(f.stage);
        g_CampaignSelectFieldNotices.clear();
        const bool given = g_SaveData.StageNoticeOnce[f.byte] == kStageNoticeGiven;
        Results_ApplyStageRewards(true, true, f.stage);
        Results_ApplyStageRewards(true, true, f.stage);
        EXPECT_EQ(g_SaveData.StageNoticeOnce[f.byte], kStageNoticeGiven);
        if (given) {
            EXPECT_TRUE(g_CampaignSelectFieldNotices.empty()) << "already given by its twin";
        } else {
            ASSERT_EQ(g_CampaignSelectFieldNotices.size(), 1u);
            EXPECT_EQ(g_CampaignSelectFieldNotices[0], std::vector<int32_t>{f.field});
        }
    }

    for (const int mark : {3, 2}) {
        g_SaveData.StageProgress = {{1106, uint8_t(mark)}};
        g_CampaignNewMarks[6] = 0;
        Results_ApplyStageRewards(true, true, 1006);
        EXPECT_EQ(Game_HasStageProgress(1150), mark > 2) << mark;
        EXPECT_EQ(g_CampaignNewMarks[6], mark > 2 ? 1150 : 0) << mark;
    }
    g_SaveData.StageProgress = {{901, 3}, {902, 3}, {903, 3}};
    Results_ApplyStageRewards(true, true, 106);
    EXPECT_TRUE(Game_HasStageProgress(904));
    EXPECT_TRUE(Game_HasStageProgress(905)) << "the final check of the same results";
    EXPECT_EQ(g_CampaignNewMarks[4], 1) << "a 9xx stage marks its campaign with 1";
    for (int32_t& w : g_CampaignNewMarks)
        w = 0;
    g_SaveData.StageProgress.clear();
    g_SaveData.ObtainedCards.clear();
    Results_ApplyStageRewards(true, false, 104);
    EXPECT_TRUE(g_SaveData.ObtainedCards.empty()) << "a lost stage gives only the milestone cards";
    g_CampaignSelectFieldNotices.clear();
}

TEST_F(Results, TheExperienceBar)
{
    SExperienceBar bar;
    ASSERT_TRUE(Results_ExperienceBarCells(100, 9, bar));
    EXPECT_EQ(bar.full, 9);
    EXPECT_EQ(bar.fill, 4);
    EXPECT_FALSE(Results_ExperienceBarCells(9, 0, bar)) << "a span below 10 draws no bar";
    EXPECT_FALSE(Results_ExperienceBarCells(0, 0, bar));
    EXPECT_EQ(Results_RowIconTop(360, 2), 360 - 152 + 56);
    EXPECT_EQ(Results_BarCellLeft(640, 3), 640 - 199 + 120);
}

TEST_F(Results, TheClickPromptComesOnceTheRowsAreDoneAndFromTheRewardListOn)
{
    struct {
        int32_t state, timer, rows;
        bool shown;
    } const cases[] = {
        {RESULTS_ROWS, 300, 5, false}, {RESULTS_ROWS, 349, 5, false}, {RESULTS_ROWS, 350, 5, true},
        {RESULTS_EXCHANGE_WAIT, 999, 1, false}, {RESULTS_TALLY, 999, 1, false},
        {RESULTS_REWARD_LIST_STEP, 0, 1, true}, {RESULTS_REWARD_NOTICE, 0, 1, true},
        {RESULTS_FINAL, 0, 1, true}, {RESULTS_FADE_OUT, 0, 1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Results_ShowsClickPrompt(c.state, c.timer, c.rows), c.shown) << c.state << " " << c.timer;
}

TEST_F(Results, TextIds)
{
    EXPECT_EQ(Results_GetScoreRowTextId(0), 888);
    EXPECT_EQ(Results_GetScoreRowTextId(10), 898);
    EXPECT_EQ(Results_GetScoreRowTextId(11), 899);
    EXPECT_EQ(Results_GetScoreRowTextId(15), 899);
    EXPECT_EQ(Results_GetScoreRowTextId(-1), 899);
    EXPECT_EQ(Results_GetTextKeys().size(), 18u);
}

// The notice's places: the figures 130 px apart about the centre, half a place further left when
// the daily reward stands after them.
TEST_F(Results, TheRewardNoticePlacesItsFiguresAndTheDailyReward)
{
    constexpr int cx = 640;
    struct SCase {
        int v;
        bool daily;
        int first, last; // the first figure's centre and the last place's (the daily reward's when shown)
    } cases[] = {
        {2, false, cx - 65, cx + 65}, {1, false, cx, cx}, {3, false, cx - 130, cx + 130},
        {1, true, cx - 65, cx + 65},  {0, true, cx, cx},  {2, true, cx - 130, cx + 130},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(Results_NoticePlaceX(cx, c.v, 0, c.daily), c.first) << c.v << " " << c.daily;
        EXPECT_EQ(Results_NoticePlaceX(cx, c.v, c.daily ? c.v : c.v - 1, c.daily), c.last) << c.v << " " << c.daily;
    }
    g_Results.rewardSlots[2] = 7;
    g_Results.rewardSlots[8] = 0;
    EXPECT_EQ(Results_CountFilledRewardSlots(), 2);
}

// The side amounts' digits: the rightmost cell at anchor - 5 + 13 n (- 10 for the presents), each
// further digit 26 px left; the icons bounce by 0..8.
TEST_F(Results, TheSideAmountsDigitsAndBounce)
{
    EXPECT_EQ(Results_SideDigitLeft(900, 5, 1, 0), 908);
    EXPECT_EQ(Results_SideDigitLeft(900, 5, 3, 0), 934);
    EXPECT_EQ(Results_SideDigitLeft(900, 5, 3, 2), 882);
    EXPECT_EQ(Results_SideDigitLeft(900, 10, 2, 1), 890);
    int low = 99, high = -99;
    for (int s = 0; s < 50; ++s) {
        low = std::min(low, Results_SideBounce(s));
        high = std::max(high, Results_SideBounce(s));
    }
    EXPECT_EQ(Results_SideBounce(0), 4);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 7);
}

TEST_F(Results, TheTallyMovesAStepAnUpdateAndAClickMovesTheRest)
{
    g_ResultsPendingExperience = 900;
    g_Results.tallyStep = 3;
    g_Results.sceneTimer = 50;
    int updates = 0;
    while (!Results_UpdateTally(false) && updates < 1000)
        ++updates;
    EXPECT_EQ(updates + 1, 300);
    g_ResultsPendingExperience = 900;
    EXPECT_TRUE(Results_UpdateTally(true));
    EXPECT_EQ(g_ResultsPendingExperience, 0);
    EXPECT_EQ(Results_GetLevelItems(4), (std::vector<int32_t>{200, 201, 202, 203}));
    EXPECT_TRUE(Results_GetLevelItems(5).empty());
}

// The scene's steps, with the fade already done.
void RunUpdates(int n)
{
    for (int i = 0; i < n; ++i) {
        g_ScreenFade.active = 0;
        Results_Update();
    }
}

TEST_F(Results, TheRowsCompleteAndTheSceneMovesOn)
{
    g_Results.shownRows = 1;
    g_Game.sceneInit = 1;
    g_Game.sceneId = SCENE_RESULTS;
    RunUpdates(1); // the set-up starts the fade from black
    EXPECT_EQ(g_Results.subState, RESULTS_FADE_IN);
    RunUpdates(1);
    ASSERT_EQ(g_Results.subState, RESULTS_ROWS);
    int completedAt = -1, leftAt = -1;
    while (g_Results.subState == RESULTS_ROWS && g_Results.stateTimer < 1000) {
        const int t = g_Results.stateTimer;
        RunUpdates(1);
        if (completedAt < 0 && g_Results.totalShown)
            completedAt = t;
        if (g_Results.subState != RESULTS_ROWS)
            leftAt = t;
    }
    EXPECT_EQ(completedAt, 100);
    EXPECT_EQ(leftAt, 150);
    RunUpdates(1);
    EXPECT_EQ(g_Results.subState, RESULTS_FINAL) << "no experience, no reward: straight to the final view";
    EXPECT_EQ(g_Results.totalShown, 1);
}

TEST_F(Results, OnlineTheSceneAdvancesByItselfAndLeavesForTheRoom)
{
    g_Results.shownRows = 12; // more rows than 400 updates show
    g_Results.total = 500;
    g_SaveData.Stars = 99800;
    g_ResultsAutoAdvance = 1;
    g_Game.sceneInit = 1;
    g_Game.sceneId = SCENE_RESULTS;
    int n = 0;
    while (g_Game.sceneId == SCENE_RESULTS && n < 5000) {
        RunUpdates(1);
        ++n;
    }
    EXPECT_EQ(g_Game.sceneId, SCENE_ROOM);
    EXPECT_EQ(g_Game.previousSceneId, SCENE_RESULTS);
    EXPECT_EQ(g_SaveData.Stars, kResultSavedPointsCap);
    EXPECT_GT(n, 400 + 200) << "the rows after 400 updates, the final view after 200 more";
    EXPECT_LT(n, 400 + 50 + 200 + 20);
}

// In an online room a member reads the host's notices (channel 32) on every update of the
// results; the host does not.
TEST_F(Results, AnOnlineMemberReadsTheHostsNoticesWhileTheResultsShow)
{
    static int reads = 0;
    Results_SetHostNoticeReader([] { ++reads; });
    g_OnlineSession = true;
    g_Results.shownRows = 1;
    g_Game.sceneInit = 1;
    for (const uint8_t host : {0, 1}) {
        reads = 0;
        g_IsMatchHost = host;
        RunUpdates(5);
        EXPECT_EQ(reads, host ? 0 : 5) << int(host);
    }
    g_IsMatchHost = 0;
    g_OnlineSession = false;
    Results_SetHostNoticeReader(nullptr);
}

// Online, and in a match of computer players alone, nobody clicks: the results move on by
// themselves, the reward notice after 200 updates too. A person seated here, even on auto-play,
// clicks through them.
TEST_F(Results, WithNobodyToClickTheResultsAndTheirNoticeMoveOnByThemselves)
{
    Game_CreatePlayerRecords(4);
    for (CInGamePlayer& p : g_Players)
        p.controllerKind = kControllerLocalCpu;
    Results_PrepareMatchResults(0);
    EXPECT_EQ(g_ResultsAutoAdvance, 1) << "computer players alone";
    g_Players[2].controllerKind = kControllerLocalHuman;
    g_Players[2].autoPlay = 1;
    Results_PrepareMatchResults(2);
    EXPECT_EQ(g_ResultsAutoAdvance, 0) << "a person on auto-play";
    g_OnlineSession = true;
    Results_PrepareMatchResults(2);
    EXPECT_EQ(g_ResultsAutoAdvance, 1) << "online";
    Game_ReleasePlayerRecords(g_Players, true);

    for (const uint8_t automatic : {uint8_t(1), uint8_t(0)}) {
        Results_ResetState();
        g_ResultsAutoAdvance = automatic;
        g_Results.rewardSlots[0] = 0;
        g_Results.localUnitId = 100;
        g_Game.sceneInit = 0;
        static int voiceUnit = 0, voiceCategory = 0;
        voiceUnit = voiceCategory = 0;
        g_VoiceRequestObserver = [](int unit, int category, int, int, int) {
            voiceUnit = unit;
            voiceCategory = category;
        };
        Results_FinishTally();
        g_VoiceRequestObserver = nullptr;
        ASSERT_EQ(g_Results.subState, RESULTS_REWARD_NOTICE);
        EXPECT_EQ(voiceUnit, 100) << "the local unit cheers the notice";
        EXPECT_EQ(voiceCategory, 29);
        RunUpdates(199);
        EXPECT_EQ(g_Results.subState, RESULTS_REWARD_NOTICE);
        RunUpdates(2);
        EXPECT_EQ(g_Results.subState != RESULTS_REWARD_NOTICE, automatic == 1) << int(automatic);
    }
}

// The result the winner sequence hands over is kept counted; a winner or placing that is no
// player is kept as none.
TEST_F(Results, TheMatchResultIsKeptWithItsPlayersChecked)
{
    g_MatchResult = SMatchResult();
    SMatchResult r;
    r.winner = 2;
    r.placings[0] = 1;
    r.placings[1] = 7;
    r.placings[2] = 0;
    r.placings[3] = -5;
    Results_SetMatchResult(r);
    EXPECT_EQ(g_MatchResult.valid, 1);
    EXPECT_EQ(g_MatchResult.handOvers, 1);
    EXPECT_EQ(g_MatchResult.winner, 2);
    EXPECT_EQ(g_MatchResult.placings[0], 1);
    EXPECT_EQ(g_MatchResult.placings[1], -1);
    EXPECT_EQ(g_MatchResult.placings[3], -1);
    r.winner = 4;
    Results_SetMatchResult(r);
    EXPECT_EQ(g_MatchResult.handOvers, 2);
    EXPECT_EQ(g_MatchResult.winner, -1);
    g_MatchResult = SMatchResult();
}

// The exchange goes to the platform services' inventory: a daily token there, the rows' step asks
// to exchange it. The answer comes with the services' notifications: held back (no notifications
// run), the wait ends as a failure after its time-out and the late answer is ignored; let through,
// the reward is granted. Without a token nothing is asked.
TEST_F(Results, TheExchangeAnswersOrTheWaitEndsAsAFailureAfterItsTimeOut)
{
    const auto withToken = [] {
        testsupport::StartTestSteam();
        Shop_GetSteamInventory().Reset();
        Shop_GetSteamInventory().UpdateAvailability(); // as the main menu does at its start
        Net_GetSteamServices()->AddPromoItem(930006); // the daily promotion: one token 15000
        Net_RunSteamCallbacks();
        ASSERT_EQ(Shop_GetSteamInventory().GetItemCount(15000), 1u);
        g_Results = SResultsState();
        g_OnlineSession = true;
        g_Results.shownRows = 1;
        g_Game.sceneInit = 1;
    };
    withToken();
    RunUpdates(3);
    ASSERT_EQ(g_Results.subState, RESULTS_EXCHANGE_WAIT);
    RunUpdates(kResultsExchangeTimeout + 1);
    EXPECT_EQ(g_Results.subState, RESULTS_ROWS);
    EXPECT_EQ(g_Results.exchangeGranted, 0);
    Net_RunSteamCallbacks(); // late: ignored
    EXPECT_EQ(g_Results.exchangeGranted, 0);
    EXPECT_EQ(Shop_GetSteamInventory().GetItemCount(10000), 3u) << "the services made the reward all the same";

    withToken();
    RunUpdates(3);
    ASSERT_EQ(g_Results.subState, RESULTS_EXCHANGE_WAIT);
    Net_RunSteamCallbacks();
    RunUpdates(1);
    EXPECT_EQ(g_Results.subState, RESULTS_ROWS);
    EXPECT_EQ(g_Results.exchangeGranted, 1) << "the exchange that answers";
    EXPECT_EQ(g_Results.exchangeQuantity, 3) << "the reward turns into three arcade tokens";
    EXPECT_EQ(Shop_GetSteamInventory().GetItemCount(15000), 0u);
    EXPECT_EQ(Shop_GetSteamInventory().GetItemCount(10000), 3u);

    // An answer to an earlier visit's exchange, arriving while the next visit waits for its own,
    // is not taken for the new one's.
    withToken();
    RunUpdates(3);
    const uint32_t first = g_Results.exchangeRequest;
    RunUpdates(kResultsExchangeTimeout + 1);
    g_Results = SResultsState();
    g_Game.sceneInit = 1;
    RunUpdates(3);
    ASSERT_EQ(g_Results.subState, RESULTS_EXCHANGE_WAIT);
    ASSERT_NE(g_Results.exchangeRequest, first);
    Results_OnItemExchangeAnswer(first, 1, CInventoryHandle(), {CInventoryItem()});
    EXPECT_EQ(g_Results.exchangeDone, 0);
    Results_OnItemExchangeAnswer(g_Results.exchangeRequest, 2, CInventoryHandle(), {});
    EXPECT_EQ(g_Results.exchangeDone, 1);
    EXPECT_EQ(g_Results.exchangeGranted, 0);
    Net_RunSteamCallbacks(); // both real answers now come late
    EXPECT_EQ(g_Results.exchangeGranted, 0);

    // The token spent: the next results ask for nothing; an exchange asked all the same fails at
    // once, as it does with the services stopped.
    g_Results = SResultsState();
    g_Game.sceneInit = 1;
    RunUpdates(3);
    EXPECT_NE(g_Results.subState, RESULTS_EXCHANGE_WAIT);
    static int32_t answer = 0;
    const auto note = [](int32_t result, CInventoryHandle, const std::vector<CInventoryItem>&) { answer = result; };
    Shop_GetSteamInventory().ExchangeItems(15000, 1, 12000, 1, note);
    EXPECT_EQ(answer, 2);
    testsupport::StopTestSteam();
    answer = 0;
    Shop_GetSteamInventory().ExchangeItems(15000, 1, 12000, 1, note);
    EXPECT_EQ(answer, 2);
    EXPECT_EQ(Shop_GetSteamInventory().GetItemCount(10000), 3u) << "the last list known";
    Shop_GetSteamInventory().Reset();
}

} // namespace

namespace {

TEST(StatsSprite, PlacesItselfBesideItsParent)
{
    CBasicSprite parent;
    parent.SetPosition(300, 100);
    parent.SetSize(200, 40, 0);
    struct SCase {
        int side;
        float gap[3];
        float w, h;
        float x, y;
    } cases[] = {
        {1, {0, 5, 0}, 100, 20, 300, 135},
        {2, {4, 0, 0}, 50, 20, 300 - 100 - 4 - 25, 100},
        {0, {0, 2, 0}, 10, 10, 300, 100 - 20 - 2 - 5},
    };
    for (const SCase& c : cases) {
        CStatsSprite s;
        s.SetSize(c.w, c.h, 0);
        s.SetAnchor(&parent, c.side, c.gap[0], c.gap[1], c.gap[2]);
        s.UpdateAnchoredPosition();
        EXPECT_FLOAT_EQ(s.GetX(), c.x) << c.side;
        EXPECT_FLOAT_EQ(s.GetY(), c.y) << c.side;
    }
    CStatsSprite loose;
    loose.SetPosition(7, 9);
    loose.UpdateAnchoredPosition();
    EXPECT_FLOAT_EQ(loose.GetX(), 7);
    EXPECT_FLOAT_EQ(loose.GetY(), 9);
}

} // namespace
