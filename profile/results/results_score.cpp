/*
 * Works out what a finished match pays the local player and stores it for the results scene.
 * Results_PrepareMatchResults is the entry: it decides on auto-advance and calls
 * Results_ComputeScore, which clears the record, copies the match state into an SScoreInput and
 * has Results_ScoreRows fill the rows. Experience follows from that total, and the tally step and
 * shop milestones follow from the experience, so the order matters. Statistics and milestone
 * counters are added to on the way, so a second call for the same match would count it again.
 */
#include "profile/results/results_score.h"

#include <algorithm>
#include <cmath>

#include "engine/debug_log.h"
#include "frontend/unlock_popup.h"
#include "match/state/in_game_player.h"
#include "match/state/coop_boss_controller.h"
#include "match/state/match_achievements.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/norma_goals.h"
#include "match/state/player_queries.h"
#include "online/session_members.h"
#include "online/steam/steam_services.h"
#include "profile/coop_profile_stub.h"
#include "profile/coop_progression.h"
#include "profile/results/results_coop.h"
#include "profile/results/results_match.h"
#include "profile/results/results_seasonal.h"
#include "profile/results/results_state.h"
#include "rules/knockout_followup.h"
#include "shell/base/save_keys.h"
#include "shell/community_flags.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shop/shop_catalogue.h"

namespace {

constexpr int kRowStars = 0, kRowLevel = 1, kRowRank = 3, kRowCampaign = 4, kRowDecay = 11;
constexpr int32_t kStatGamesPlayed = 5, kStatGamesWon = 6, kStatExperience = 4;

void ClearScore()
{
    SResultsState& r = g_Results;
    for (int32_t& v : r.rows)
        v = 0;
    r.total = r.decay = r.shownRows = 0;
    r.eventAmount = 0;
    r.speedAdjusted = 0;
    r.expGranted = 0;
    r.bonusFlag = 0;
    r.unlockFlag = 0;
    r.levelSpan = r.expToNextLevel = 0;
    r.tallyStep = 1;
    r.challenge = SChallengeMatchFigures();
    g_ResultsPendingExperience = 0;
}

// The daily challenges' copy of the local player's match: the unit, the win and how it was won,
// stars, knock-outs dealt, the challenge counters (knock-outs with dice skin 17 are the Valentine
// chocolates, stars gained with dice skin 18 its hearts; traps laid, panels moved, star and win
// goals reached), icy slides, the deck and the field.
SChallengeMatchFigures ChallengeFigures(const CInGamePlayer& p)
{
    SChallengeMatchFigures f;
    f.unit = p.unitId;
    f.won = g_LocalSideWon != 0;
    f.winType = f.won ? Match_GetNormaKind(p.normaType) : 0;
    f.stars = std::max(p.stars, 0);
    f.knockOuts = std::max(p.wins, 0);
    f.chocolates = std::max(p.challengeCounters[0], 0);
    f.hearts = std::max(p.challengeCounters[1], 0);
    f.traps = std::max(p.challengeCounters[2], 0);
    f.panels = std::max(p.challengeCounters[3], 0);
    f.starNormas = std::max(p.challengeCounters[4], 0);
    f.winNormas = std::max(p.challengeCounters[5], 0);
    f.ice = std::max(p.icySlides, 0);
    f.deck.assign(std::begin(p.deck), std::end(p.deck));
    f.field = g_MatchFieldNumber;
    return f;
}

// Unit 20022 that knocked out the beast's unit 10029 three times in the match earns its hat 20.
void BeastBossUnlock(const CInGamePlayer& p)
{
    // The grant stands last in the chain, so it is tried only when unit and count fit, and the
    // notice follows only a grant that returns true.
    if (p.unitId != 20022 || g_KnockOutCounters.unit20022Vs10029 < 3 || !Game_GrantUnitUnlock({20022}, 20))
        return;
    SUnlockPopup notice;
    notice.kind = 1;
    notice.unitId = 20022;
    notice.firstLook = SUnitLook{0, -1, 20, 0, 0};
    notice.lookEntries = {{20022, notice.firstLook}};
    g_ResultsPopupQueue.push_back(notice);
    if (g_SaveData.SaveVersion != 0 && !Game_WriteSaveFile(g_SaveData.SlotIndex, false))
        Eng_DebugLog("  Results: slot %d could not be written after unit 20022's hat 20\n", g_SaveData.SlotIndex);
}

} // namespace

// Rows 0 to 10 are earnings and row 11 is the deduction from their sum. The level row is capped at
// 250, reached at level 4.
void Results_ScoreRows(const SScoreInput& in)
{
    int32_t* row = g_Results.rows;
    for (int k = 0; k < kResultScoreRows; ++k)
        row[k] = 0;
    row[kRowStars] = in.stars;
    row[kRowLevel] = (std::min(in.level, 4) + 1) * 50;
    row[2] = in.wins * 10;
    // The winning side gets 300 whatever the placing; otherwise placings 0, 1, 2 and 3 pay 150,
    // 100, 50 and 0. Online, three idle timeouts take this row even in a private room, where the
    // wider test below does not apply.
    if (in.localSideWon)
        row[kRowRank] = 300;
    else if (in.online && in.idleTimeouts >= 3)
        row[kRowRank] = 0;
    else
        row[kRowRank] = (3 - std::clamp(in.rank, 0, 3)) * 50;
    // Fractions are cut: a bonus of 50 becomes 37 at difficulty 0 and 62 at difficulty 3.
    if (in.campaignStageWon) {
        double bonus = in.campaignBonus;
        if (in.difficulty == 0)
            bonus *= 0.75;
        else if (in.difficulty == 3)
            bonus *= 1.25;
        row[kRowCampaign] = int32_t(bonus);
    }
    row[5] = in.bosses * 100;
    // These rows start with a jump at their threshold: 12 cards give 100 and 11 give nothing, 5
    // traps give 200, 7 misfortunes give 100.
    row[6] = in.cardsUsed >= 12 ? (in.cardsUsed - 10) * 50 : 0;
    row[7] = in.traps >= 5 ? in.traps * 50 - 50 : 0;
    row[8] = in.knockedOut >= 7 && in.localSideWon ? 300 : 0;
    row[9] = in.knockedOut == 0 ? 200 : 0;
    row[10] = in.misfortunes >= 7 ? in.misfortunes * 20 - 40 : 0;

    // Tested after the rows are filled, so it wipes all earnings, stars included. Idling costs
    // this much only in an open online room with another human.
    const bool zeroed = !in.validPlayer ||
                        (in.online && !in.roomPrivate && in.remoteHumans >= 1 && in.idleTimeouts >= 3);
    if (zeroed)
        for (int k = 0; k <= 10; ++k)
            row[k] = 0;

    int64_t sum = 0;
    for (int k = 0; k <= 10; ++k)
        sum += row[k];
    // A chapter past 60 costs 1% of the sum, up to all of it from chapter 160: a sum of 1000 at
    // chapter 85 loses 250 and leaves 750.
    int64_t decay = 0;
    if (in.chapters > 60)
        decay = sum * std::min(in.chapters - 60, 100) / 100;
    row[kRowDecay] = int32_t(decay);
    g_Results.decay = int32_t(decay);
    sum -= decay;
    // Stars are taken without a lower limit, so the sum can be negative; the earnings are then
    // cleared to agree with the total of 0.
    if (sum < 0) {
        for (int k = 0; k <= 10; ++k)
            row[k] = 0;
        g_Results.total = 0;
    } else {
        g_Results.total = int32_t(std::min<int64_t>(sum, kResultScoreCap));
    }
    // The stars row counts even at 0, the others only above 0: stars 0, level 100 and rank 50 make
    // three rows. UpdateRows in the scene takes its timing from this number.
    int shown = 1;
    for (int k = 1; k < kResultScoreRows; ++k)
        shown += row[k] > 0 ? 1 : 0;
    g_Results.shownRows = shown;
}

double Results_ExperienceFactor(int32_t remoteLevelSum, int32_t chapters, int32_t remoteHumans,
                                int32_t localLevel)
{
    // Both values are divisors below, so zero or less yields the neutral factor.
    if (chapters <= 0 || localLevel <= 0)
        return 1.0;
    // A level sum of 1200 over 30 chapters averages 40, or 20 for each of two remote humans.
    // Against local level 18 that gives about 1.11; level 16 or lower reaches the cap of 1.25, and
    // level 20 or higher stays at 1.
    double l = double(remoteLevelSum) / double(chapters);
    if (remoteHumans > 0)
        l /= double(remoteHumans);
    l /= double(localLevel);
    return l < 1.0 ? 1.0 : std::min(l, 1.25);
}

int32_t Results_ExperienceFor(int32_t total, int32_t stars, double factor, bool doubled)
{
    // Stars above 500 count as 500: total 2000 with 800 stars gives 1700, which at factor 1
    // becomes 2040, or 4080 doubled. The base can fall below 0 when decay has cut the total under
    // the stars; the clamp then makes it 0.
    const int64_t base = stars > 500 ? int64_t(total) - stars + 500 : total;
    int64_t exp = int64_t(double(base) * factor) * 120 / 100;
    if (doubled)
        exp *= 2;
    return int32_t(std::clamp<int64_t>(exp, 0, kResultScoreCap));
}

bool Results_MatchCounts(bool online, int32_t chapters, int32_t remoteAtStart, int32_t remoteHumanSum)
{
    if (!online)
        return false;
    // The sum adds up humans, not chapters: over 20 chapters, two remote humans who stay for 10
    // reach 20 and the match counts, while one who stays for 10 does not exceed the half.
    const int32_t half = int32_t(double(chapters) * 0.5);
    return remoteAtStart >= 1 && half < remoteHumanSum;
}

float Results_SpeedFactor(bool online, uint64_t updates, uint64_t fastUpdates)
{
    if (online || updates == 0)
        return 1.0f;
    // Up to 25% fast updates cost nothing, 50% gives 0.75 and 100% gives the floor of 0.25. The
    // min keeps the share at 100% or less.
    const int64_t percent = int64_t(std::min(fastUpdates, updates) * 100 / updates);
    return std::clamp(1.25f - float(percent) / 100.0f, 0.25f, 1.0f);
}

void Results_AdvanceHiddenMilestones(int32_t firstLookColour, bool experience, int32_t unit109Count)
{
    const auto done = [](int8_t b, int8_t bought) { return b == kShopPackOffered || b == bought; };
    const auto offer = [](int32_t item) {
        g_ResultsPopupQueue.push_back(Menu_MakeItemPopup({item}, true, nullptr));
        Eng_DebugLog("  Results: shop item %d offered\n", int(item));
    };
    // These are references, so the assignments below change the shop's flag bytes in place. Bytes
    // 0 and 2 hold progress, bytes 1 and 3 whether the matching item was offered or bought.
    int8_t &colour8 = Shop_GetShopFlagByte(0), &autumn = Shop_GetShopFlagByte(1);
    if (firstLookColour == 8 && !done(autumn, savemark::kMark2)) {
        // A match adds 10 with experience and 5 without, so 10 to 20 matches fill the count. The
        // test uses the uncapped n, while the stored byte stops at 100.
        const int32_t n = std::clamp<int32_t>(colour8, 0, 100) + (experience ? 10 : 5);
        colour8 = int8_t(std::min(n, 100));
        if (n >= 100) {
            autumn = kShopPackOffered;
            offer(4000);
        }
    }
    int8_t &count109 = Shop_GetShopFlagByte(2), &winter = Shop_GetShopFlagByte(3);
    const int32_t n = std::clamp<int32_t>(count109, 0, 10) + std::clamp<int32_t>(unit109Count, 0, 10);
    if (!done(winter, savemark::kMark4) && n >= 10) {
        winter = kShopPackOffered;
        offer(5000);
    }
    // Stored even when the item was offered before, unlike the colour count, which stands still
    // from then on.
    count109 = int8_t(std::min(n, 10));
}

void Results_ComputeScore(int32_t player)
{
    ClearScore();
    // Set before the index is checked, so a rejected player leaves -1 together with the cleared
    // score.
    g_Results.localPlayer = -1;
    if (!Match_IsValidPlayerIndex(player)) {
        Eng_DebugLog("  Results: no score for player index %d\n", int(player));
        return;
    }
    CInGamePlayer& p = g_Players[size_t(player)];
    p.level = std::min(p.level, 4); // written back, as the record shows it from now on
    SScoreInput in;
    in.stars = p.stars;
    in.level = p.level;
    in.wins = p.wins;
    in.bosses = p.bossDefeats;
    in.cardsUsed = p.cardsUsed;
    in.traps = p.trapHits;
    in.knockedOut = p.timesKnockedOut;
    in.misfortunes = 0; // the match keeps no misfortune count yet
    in.idleTimeouts = p.autoTurns;
    in.rank = p.placing;
    in.localSideWon = g_LocalSideWon != 0;
    in.online = g_OnlineSession;
    in.roomPrivate = g_RoomIsPrivate != 0;
    const SMatchTallies& t = g_MatchState.tallies;
    in.remoteHumans = t.remotePlayerCounters[0];
    in.chapters = g_ChapterCounter;
    in.campaignStageWon = g_IsCampaignStage && g_LocalSideWon;
    in.campaignBonus = g_CampaignClearBonus;
    in.difficulty = g_SaveData.CampaignDifficulty;
    Results_ScoreRows(in);

    SResultsState& r = g_Results;
    r.localPlayer = player;
    r.localUnitId = p.unitId;
    r.localSideWon = g_LocalSideWon;
    r.chapters = g_ChapterCounter;
    r.finalRank = std::clamp(p.placing, 0, 3);
    if (r.finalRank != p.placing)
        Eng_DebugLog("  Results: placing %d read as %d\n", int(p.placing), int(r.finalRank));
    r.unlockFlag = p.resultsBonus; // the results-bonus chest: hat 8
    r.bonusFlag = g_Unit10024Defeated; // unit 107 or 20009 knocked out unit 10024
    r.presentCount = std::max(p.presentsReceived, 0);
    r.presentFlag = p.gavePresent;
    r.challenge = ChallengeFigures(p);

    // The remote humans when the match started, and the sums the chapter starts kept of them.
    const bool counts = Results_MatchCounts(g_OnlineSession, g_ChapterCounter, t.remotePlayerCounters[1],
                                            t.remoteChapterStats[0]);
    if (counts && Net_IsSteamAvailable()) {
        const double factor = Results_ExperienceFactor(t.remoteChapterStats[1], g_ChapterCounter,
                                                       t.remotePlayerCounters[0], g_OnlineLevel);
        // The doubling flag is asked for only once the statistics are ready; until then the
        // experience is not doubled.
        const bool doubled = Game_AreSteamStatsReady(true) && Game_HasStatFlag(0, false);
        r.expGranted = 1;
        g_ResultsPendingExperience = Results_ExperienceFor(r.total, p.stars, factor, doubled);
    }
    if (counts && Net_IsSteamAvailable()) {
        if (g_GameMode == GameModeStandard && g_LocalSideWon)
            Net_AddToStat(kStatGamesWon, 1, false);
        const int32_t played = Net_GetStat(kStatGamesPlayed);
        Net_AddToStat(kStatGamesPlayed, 1, true);
        Eng_DebugLog("  Results: the online match counts, statistic %d from %d to %d\n", int(kStatGamesPlayed),
                     int(played), int(Net_GetStat(kStatGamesPlayed)));
    }
    // If the level ends at 1000 and the one before ended at 600, the span is 400, and with 850
    // experience 150 are left to go. Below level 2 nothing is subtracted and the span starts at 0.
    const int32_t levelEnd = Net_GetExperienceForLevel(-1);
    r.levelSpan = levelEnd;
    if (g_OnlineLevel >= 2)
        r.levelSpan -= Net_GetExperienceForLevel(g_OnlineLevel - 1);
    r.expToNextLevel = levelEnd - std::max(Net_GetStat(kStatExperience), 0);
    // Pending experience of 4080 gives a step of 13; anything below 600 gives 1, so the step is
    // never 0.
    r.tallyStep = std::max(1, g_ResultsPendingExperience / 300);
    // Counter B grows by the cards card 102 of a local unit 109 drew for the others this match.
    Results_AdvanceHiddenMilestones(p.looks[0].colourVariant, g_ResultsPendingExperience > 0,
                                    g_CardEffectTallies.drawTally);

    const float speed = Results_SpeedFactor(g_OnlineSession, g_MatchFrameCount, g_MatchPlayFrameCount);
    if (g_GameMode == GameModeChocolate) {
        const int32_t collected = std::max(p.chipsBanked, 0);
        // Cut to a whole number: 40 collected at speed 0.25 leave 10, and speedAdjusted records
        // that the amount was changed.
        r.eventAmount = int32_t(float(collected) * speed);
        r.speedAdjusted = r.eventAmount != collected ? 1 : 0;
    }
    if (g_GameMode == GameModeCoopBoss) {
        r.coopBonusVorns = 0;
        r.coopRole = p.coopRole;
        const int32_t scaled = Results_ScaleCoopAmount(100);
        // A match that granted experience pays the scaled amount in full. Otherwise speed reduces
        // it, but to no less than half: 120 at speed 0.25 still pays 60. Without Steam the tally
        // gets 0 steps.
        const int32_t exp = r.expGranted ? scaled : int32_t(double(scaled) * std::max(0.5, double(speed)));
        r.coopSteps = r.coopRemaining = Net_IsSteamAvailable() ? exp : 0;
        Profile_LoadCoopExperience();
        Results_BuildCoopTexts(r.coopRole);
        if (g_CoopBossController.bossType == 3) {
            BeastBossUnlock(p);
            Results_ApplySummer2019Step();
        }
    }
    Eng_DebugLog("  Results: player %d, %d rows shown, total %d\n", int(player), int(r.shownRows), int(r.total));
    // What every copy of the match must agree on.
    const SMatchResult& m = g_MatchResult;
    Eng_DebugLog("  Results: winner %d, placings %d,%d,%d,%d, scores %d,%d,%d,%d\n", int(m.winner),
                 int(m.placings[0]), int(m.placings[1]), int(m.placings[2]), int(m.placings[3]), int(m.scores[0]),
                 int(m.scores[1]), int(m.scores[2]), int(m.scores[3]));
}

bool Results_PersonSeated()
{
    for (const CInGamePlayer& p : g_Players)
        if (p.controllerKind == kControllerLocalHuman)
            return true;
    return false;
}

void Results_PrepareMatchResults(int32_t localPlayer)
{
    // The condition groups as (online or nobody seated) ? 1 : 0. With 1, the scene's states also
    // move on by their timers, which a match without a local human needs, as no one is there to
    // click.
    g_ResultsAutoAdvance = g_OnlineSession || !Results_PersonSeated() ? 1 : 0;
    Results_ComputeScore(localPlayer);
}
