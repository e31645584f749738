/*
 * Carries a finished match into the seasonal events. A typical step finds its event by id, returns
 * when the event is absent or the game mode does not fit, grows the counters and then rolls. A
 * rolled reward becomes a notice in g_ResultsPopupQueue, while presents and Halloween candies
 * become entries of g_ResultBonusRewards. The match is read from g_Results and the match globals,
 * which have to be filled before. Nothing here notes that a match was already counted, so the
 * steps have to run once per match.
 */
#include "profile/results/results_seasonal.h"

#include <algorithm>
#include <cstdint>

#include "database/outfits.h"
#include "database/roster.h"
#include "engine/debug_log.h"
#include "engine/random.h"
#include "frontend/ui/menu_texts.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "profile/results/results_draws.h"
#include "profile/results/results_state.h"
#include "seasonal/results_event_counts_stub.h"
#include "shell/base/save_keys.h"
#include "shell/board_piece_textures.h"
#include "shell/community_flags.h"
#include "shell/menu_event_textures.h"
#include "shell/daily_challenge_slots.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "text/text_format.h"

namespace {

constexpr int kBonusItemsText = 662;

// Checks just the id that the kind selects. Kind 0, nothing rolled, also comes out false, so both
// callers test for 0 first and log what else is refused.
bool ValidReward(const SEventReward& r)
{
    switch (r.kind) {
    case 1: return Text_GetUnitRosterIndex(r.unitId) >= 0;
    case 3: return r.diceId >= 0 && r.diceId < kDiceSkinCount;
    case 4: return r.homeMarkId >= 0 && r.homeMarkId < kHomeMarkIds;
    default: return false;
    }
}

bool LocalValid()
{
    return g_Results.localPlayer >= 0 && g_Results.localPlayer <= 3;
}

int32_t Points()
{
    return Results_SpeedPoints(g_OnlineSession, g_MatchFrameCount, g_MatchPlayFrameCount);
}

// An event counter read from the save grown by n. The sum stops at the ends of the 32 bits the
// save keeps instead of wrapping round; any sum within them is the counter plus n, a negative
// counter's too (the rolls read a negative pity by their own formulas).
int32_t GrownCounter(int64_t counter, int32_t n)
{
    // The addition is done in 64 bits and clamped afterwards: 2147483640 + 10 gives 2147483647.
    return int32_t(std::clamp<int64_t>(counter + n, INT32_MIN, INT32_MAX));
}

// A kind-1 reward in the given hat shows these units in its look; any other, its own unit.
std::vector<SUnitLookEntry> FiguresFor(const SEventReward& r, int32_t hat, std::initializer_list<int32_t> units)
{
    // An empty list is a valid answer: Results_QueueEventReward then shows the reward's own unit.
    std::vector<SUnitLookEntry> out;
    if (r.kind == 1 && r.look.hat == hat)
        for (int32_t u : units)
            out.push_back({u, r.look});
    return out;
}

void Valentine()
{
    CQZAEvent* e = Season_GetEventById(1);
    const SResultsState& r = g_Results;
    if (!e || g_GameMode != GameModeChocolate || r.eventAmount <= 0)
        return;
    e->AddToCounter(r.eventAmount); // the chocolates collected
    auto* v = dynamic_cast<CQZAEvent_Valentine2018*>(e);
    // Progress below 50 means the milestone is still open. Setting it to 50 closes it even when
    // home mark 9 was owned before, in which case no notice is queued. An event of another type
    // skips the milestone, but the roll still runs.
    if (v && e->GetProgress() >= 0 && e->GetProgress() < 50 && v->GetCollectedCount() >= 10000) {
        if (!Shop_IsHomeMarkOwned(9)) {
            Shop_AddHomeMark(9);
            SUnlockPopup p;
            p.kind = 4;
            p.pictureIndex = 9;
            g_ResultsPopupQueue.push_back(p);
        }
        e->SetProgress(50);
    }
    const SEventReward reward = e->RollReward();
    Results_QueueEventReward(*e, reward, g_SeasonLogos.val2018, FiguresFor(reward, 15, {100, 20002}));
}

// A won chocolate match with one of units 10018..10023 brings that unit's costume (colour 17).
void Costume()
{
    const SResultsState& r = g_Results;
    const int32_t unit = r.localUnitId, roster = Text_GetUnitRosterIndex(unit);
    if (g_GameMode != GameModeChocolate || !r.localSideWon || unit < 10018 || unit > 10023 || roster < 0 ||
        roster >= kColourRecords)
        return;
    if (g_SaveData.ColourUnlocks[roster][17] == savemark::kSpecialA)
        return;
    // The unlock itself is written here; the popup announces it. With the mark set, the test above
    // stops a second notice for the same unit.
    g_SaveData.ColourUnlocks[roster][17] = savemark::kSpecialA;
    SUnlockPopup p;
    p.kind = 1;
    p.unitId = unit;
    p.firstLook = {17, -1, -1, 0, 0};
    p.lookEntries = {{unit, p.firstLook}};
    g_ResultsPopupQueue.push_back(p);
}

// A won co-op match under the summer switches brings hat 8: to the local unit while it lacks it,
// else to a unit that has the slot and lacks it, drawn at random.
void CoopHat()
{
    SResultsState& r = g_Results;
    if (g_GameMode != GameModeCoopBoss || !r.localSideWon || !LocalValid() ||
        !(Game_HasStatFlag(19, false) || Game_HasStatFlag(24, false)))
        return;
    int32_t unit = 0;
    const int32_t own = Text_GetUnitRosterIndex(r.localUnitId);
    // A local unit without an index in the save's range goes to the random draw as well.
    if (own >= 0 && own < kUnitSaveIndexCount && g_SaveData.HatUnlocks[own][8] != savemark::kHat) {
        unit = r.localUnitId;
    } else {
        std::vector<int> candidates;
        for (int k = 0; k < kUnitSaveIndexCount; ++k)
            if (g_SaveData.HatUnlocks[k][8] != savemark::kHat && Db_UnitHasUnlockSlot(Text_GetUnitIdForRosterIndex(k), 8))
                candidates.push_back(k);
        if (candidates.empty())
            return;
        Evt_ShuffleIntVector(candidates);
        unit = Text_GetUnitIdForRosterIndex(candidates.front());
    }
    // The id is turned back into an index without a new range check, so this relies on the two
    // roster lookups being the inverse of each other.
    g_SaveData.HatUnlocks[Text_GetUnitRosterIndex(unit)][8] = savemark::kHat;
    // Slot 6 is read again later in the setup: a value other than -1 stops the draw of an own hat
    // in OwnHatRewards.
    r.rewardSlots[6] = 8;
    Results_AddFigure(unit, {0, -1, 8, 0, 3});
}

// Seven co-op battles of units 20017 or 20018 as the avenger (role 3) under the summer switch
// bring both units hat 12, once.
void AvengerPairHat()
{
    SSaveData& d = g_SaveData;
    if (g_GameMode != GameModeCoopBoss || !LocalValid() || !Game_HasStatFlag(19, false) ||
        d.BattleFeatCount < 7 || d.BattleFeatRewarded != 0)
        return;
    const SUnitLook look{0, -1, 12, 0, 0};
    SUnlockPopup p;
    p.kind = 1;
    p.unitId = 20018;
    p.firstLook = look;
    p.lookEntries = {{20018, look}, {20017, look}};
    p.headerPicture = g_SeasonLogos.summer2018;
    g_ResultsPopupQueue.push_back(p);
    // The popup above only shows the pair, with 20018 in front; this call gives the hat, and the
    // mark below closes the step for good.
    Game_GrantUnitUnlock({20018, 20017}, 12);
    d.BattleFeatRewarded = 1;
}

void Spring()
{
    CQZAEvent* e = Season_GetEventById(2);
    if (!e || g_GameMode != GameModeSpring || !LocalValid())
        return;
    // Both counters take the same 2 to 10 speed points, whether the match was won or lost, and
    // they grow before the roll.
    e->words[0] = GrownCounter(e->words[0], Points());
    e->words[1] = GrownCounter(e->words[1], Points());
    const SEventReward reward = e->RollReward();
    Results_QueueEventReward(*e, reward, g_SeasonLogos.spring2018, FiguresFor(reward, 12, {20020}));
}

void Summer()
{
    CQZAEvent* e = Season_GetEventById(3);
    if (!e || g_GameMode != GameModeCoopBoss || !LocalValid() || !Game_HasStatFlag(19, false))
        return;
    e->SetPoints(GrownCounter(e->GetPoints(), Points()));
    Results_QueueEventReward(*e, e->RollReward(), g_SeasonLogos.summer2018);
}

// Event 4 rolls once it is completed. Results_ApplySeasonalSteps grants the candies before this
// step, so IsCompleted is asked with those of the current match already added.
void HalloweenRoll()
{
    auto* e = dynamic_cast<CQZAEvent_Halloween2018*>(Season_GetEventById(4));
    if (!e || g_GameMode != GameModeCandy || !e->IsCompleted())
        return;
    e->words[1] = GrownCounter(e->words[1], Points()); // the pity
    Results_QueueEventReward(*e, e->RollReward(), g_SeasonLogos.halloween2018);
}

// The community events of 2019: a co-op match counts, its points go to the luck roll, and a won
// reward is granted here, saved and announced.
void Community2019(CQZAEvent* event)
{
    // Events 8 and 9 both pass through here and have to be of this type or derived from it. A null
    // event fails the cast too and ends the step.
    auto* e = dynamic_cast<CQZAEvent_Spring2019*>(event);
    if (!e || g_GameMode != GameModeCoopBoss || !LocalValid() || !e->IsAvailable())
        return;
    e->words[1] = GrownCounter(e->words[1], 1); // matches played
    e->SetPoints(GrownCounter(e->GetPoints(), Points()));
    const SEventReward reward = e->RollReward();
    if (reward.kind == 0)
        return;
    // Granted before the save is written, so that the file can hold the reward. SaveVersion 0
    // skips the write; a failed write is logged and the notice is still queued.
    Season_GrantReward(reward);
    if (g_SaveData.SaveVersion != 0 && !Game_WriteSaveFile(g_SaveData.SlotIndex, false))
        Eng_DebugLog("  Results: slot %d could not be written after event %d's reward\n", g_SaveData.SlotIndex,
                     int(e->eventId));
    Results_QueueEventReward(*e, reward, e->GetData());
}

// The crossover event's currency: an online match adds the items of the local player's
// crossover list.
void CrossoverCurrency()
{
    if (!g_OnlineSession || !LocalValid() || size_t(g_Results.localPlayer) >= g_Players.size())
        return;
    // The number of entries is the gain, whatever their values: a list of three adds 3.
    const size_t items = g_Players[size_t(g_Results.localPlayer)].eventVariables.values.size();
    auto* e = dynamic_cast<CQZAEvent_Varnbrook2019*>(Season_GetEventById(7));
    if (!e || items == 0)
        return;
    e->AddCurrency(int32_t(items));
    Eng_DebugLog("  Results: crossover currency +%d, now %d\n", int(items), int(e->GetCurrency()));
}

void SnowCurrency()
{
    auto* e = dynamic_cast<CQZAEvent_Christmas2018*>(Season_GetEventById(6));
    if (!e || g_GameMode != GameModeSnowCastle)
        return;
    // A room's match asks for the promo item of the placing; any other clears the amount shown.
    static const int32_t kByPlace[4] = {40, 37, 36, 35};
    const int32_t rank = g_Results.finalRank;
    e->RequestResultPromo(g_OnlineSession && rank >= 0 && rank <= 3 ? kByPlace[rank] : 0);
}

} // namespace

int32_t Results_HalloweenCandy(int32_t points, bool online, uint64_t updates, uint64_t fastUpdates)
{
    static const int32_t kCandy[4] = {60, 50, 45, 40};
    // The remainder is shifted so that negative input stays within the table too: -1 is read as 3,
    // and 5 as 1.
    const int32_t rank = ((points % 4) + 4) % 4;
    if (rank != points)
        Eng_DebugLog("  Results: Halloween placing %d read as %d\n", int(points), int(rank));
    int32_t a = kCandy[rank];
    if (!online && updates > 0) {
        // With 250 of 1000 updates fast-forwarded the share is 0.25, so 60 candies lose 15 and 45
        // remain. The cap on fastUpdates keeps the share at 1 or below.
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
    if (auto* candy = dynamic_cast<CQZAEvent_Halloween2018*>(e)) {
        candy->AddCandies(a);
    } else {
        // For an event of another type the count is kept by hand: a negative one starts from 0 and
        // the sum stops at 1500, so 1480 + 60 gives 1500, which also sets the progress to 100.
        e->words[0] = std::min<int64_t>(std::max<int64_t>(e->words[0], 0) + a, 1500);
        if (e->words[0] >= 1500)
            e->SetProgress(100);
    }
    // Listed even when the amount is 0. The running total below has its own limit of 999, apart
    // from the event's 1500.
    SResultReward r;
    r.value = a;
    r.kind = RESULT_REWARD_EVENT_CURRENCY;
    g_ResultBonusRewards.push_back(r);
    g_HalloweenCandyCount = std::min(g_HalloweenCandyCount + a, 999);
}

void Results_GrantPresentRewards(int32_t presents, const SEventReward& rolled)
{
    if (presents <= 0)
        return;
    const bool useRolled = rolled.kind != 0 && ValidReward(rolled);
    if (rolled.kind != 0 && !useRolled)
        Eng_DebugLog("  Results: the presents' reward of kind %d is not one of ours; not given\n", int(rolled.kind));
    // The return above keeps the upper bound from falling to -1. The entry is picked even without
    // a usable reward and is then filled like the others.
    const int32_t chosen = Eng_RandomInt(0, presents - 1);
    for (int32_t j = 0; j < presents; ++j) {
        SResultReward r;
        if (j == chosen && useRolled) {
            r.kind = rolled.kind;
            // What value means depends on the kind: a roster index for 1, a die id for 3, a home
            // mark id for 4.
            r.value = rolled.kind == 1 ? Text_GetUnitRosterIndex(rolled.unitId)
                                       : rolled.kind == 3 ? rolled.diceId : rolled.homeMarkId;
            r.look = rolled.look;
        } else if (const int32_t unit = Results_DrawOutfitUnit(); unit >= 0) {
            r.kind = RESULT_REWARD_LOOK;
            r.value = unit;
            r.look = {15, -1, -1, 0, 3};
        } else {
            // The vorns are paid here, 10 for each entry that ends in this branch.
            r.kind = RESULT_REWARD_VORNS;
            r.value = 10;
            Game_AddVorns(10);
        }
        g_ResultBonusRewards.push_back(r);
    }
}

int32_t Results_SpeedPoints(bool online, uint64_t updates, uint64_t fastUpdates)
{
    if (online || updates == 0)
        return 10;
    // Multiplying before dividing keeps whole percent: 450 of 1000 gives 45, and 10 - 4 makes 6
    // points. From 80 percent on the result stays at 2. The return for zero updates also prevents
    // a division by zero.
    const int32_t q = int32_t(std::min(fastUpdates, updates) * 100 / updates);
    return std::max(10 - q / 10, 2);
}

void Results_QueueEventReward(const CQZAEvent& event, const SEventReward& reward, CTexture* logo,
                              std::vector<SUnitLookEntry> figures)
{
    if (reward.kind == 0)
        return;
    if (!ValidReward(reward)) {
        Eng_DebugLog("  Results: event %d rolled a reward of kind %d that is not one of ours; no notice\n",
                     int(event.eventId), int(reward.kind));
        return;
    }
    SUnlockPopup p;
    p.kind = reward.kind;
    if (reward.kind == 1) {
        // The notice's own unit and look repeat the first figure, so the order of the figures
        // decides who leads.
        p.lookEntries = figures.empty() ? std::vector<SUnitLookEntry>{{reward.unitId, reward.look}} : figures;
        p.unitId = p.lookEntries.front().unitId;
        p.firstLook = p.lookEntries.front().look;
    } else if (reward.kind == 3) {
        p.diceId = reward.diceId;
        p.unitId = g_ProfileUnitId;
        p.firstLook = g_ProfileUnitLooks[0];
    } else {
        p.pictureIndex = reward.homeMarkId;
    }
    p.headerPicture = logo;
    p.text = Text_FormatNumbers(Menu_GetMenuString(kBonusItemsText), event.GetOwnedBonusCount(), event.GetBonusCount());
    g_ResultsPopupQueue.push_back(p);
}

void Results_ApplySeasonalSteps()
{
    SResultsState& r = g_Results;
    if (r.presentCount > 0) {
        SEventReward rolled;
        if (CQZAEvent* e = Season_GetEventById(5)) {
            // The counter and the pity take in the presents before the roll. Without event 5
            // nothing is rolled, and the presents still bring their entries.
            e->AddToCounter(r.presentCount);
            if (auto* presents = dynamic_cast<CQZAEvent_Christmas2017*>(e))
                presents->AddPity(r.presentCount);
            rolled = e->RollReward();
        }
        Results_GrantPresentRewards(r.presentCount, rolled);
    }
    Valentine();
    Costume();
    Spring();
    CoopHat();
    AvengerPairHat();
    Summer();
    if (g_GameMode == GameModeCandy)
        Results_GrantHalloweenCandy();
    HalloweenRoll();
    SnowCurrency();
    CrossoverCurrency();
    Community2019(Season_GetEventById(8));
}

// Stands outside Results_ApplySeasonalSteps and has to be called on its own. While the event is
// available each co-op call adds a match to it, so a second call would count the same match twice.
void Results_ApplySummer2019Step()
{
    Community2019(Season_GetEventById(9));
}
