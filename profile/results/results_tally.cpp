/*
 * Moves the pending experience into the player's statistics, one step per update, and raises the
 * level as thresholds are passed. Results_UpdateTally is called again until it returns true.
 * Amounts go into the experience statistic first, then the level loop compares it with the
 * threshold, and each new level may add an item popup to the results queue.
 */
#include "profile/results/results_tally.h"

#include <algorithm>

#include "engine/debug_log.h"
#include "frontend/unlock_popup.h"
#include "online/session_members.h"
#include "online/steam/steam_services.h"
#include "profile/results/results_state.h"
#include "sound/effect_table.h"

namespace {

constexpr int32_t kStatLevel = 3, kStatExperience = 4;
constexpr int kSoundLevelUp = 20;
// More levels than this in one update can only come from statistics gone wrong.
constexpr int kMaxLevelsPerUpdate = 1000;

struct SLevelItems {
    int32_t level;
    std::vector<int32_t> items;
};

const std::vector<SLevelItems>& LevelItems()
{
    static const std::vector<SLevelItems> table = {
        {3, {100}},          {4, {200, 201, 202, 203}}, {6, {101}},       {8, {204}},   {10, {102}},
        {12, {205}},         {15, {103}},               {16, {206}},      {20, {104, 207}},
        {24, {208}},         {25, {3000, 105}},         {28, {210, 209}}, {30, {106}},  {32, {211}},
        {35, {107}},         {36, {212, 213}},          {40, {214, 108}}, {44, {216}},  {50, {3001}},
        {75, {3100}},        {100, {3200}}};
    return table;
}

// A negative statistic reads as 0, so the sums below never start under zero.
int32_t Experience()
{
    return std::max(Net_GetStat(kStatExperience), 0);
}

} // namespace

std::vector<int32_t> Results_GetLevelItems(int32_t level)
{
    for (const SLevelItems& l : LevelItems())
        if (l.level == level)
            return l.items;
    return {};
}

bool Results_QueueLevelItems()
{
    // Reads g_OnlineLevel, so it must run after the tally has raised it.
    const std::vector<int32_t> items = Results_GetLevelItems(g_OnlineLevel);
    if (items.empty())
        return false;
    g_ResultsPopupQueue.push_back(Menu_MakeItemPopup(items, true, nullptr));
    return true;
}

bool Results_UpdateTally(bool click)
{
    SResultsState& r = g_Results;
    if (r.sceneTimer < 50)
        return false;
    if (g_ResultsPendingExperience > 0) {
        // A step below 1 would never finish, hence the minimum. With 25 pending and a step of 10,
        // the updates move 10, 10 and 5.
        const int32_t step = std::max(r.tallyStep, 1);
        const int32_t amount =
            click || g_ResultsPendingExperience < step ? g_ResultsPendingExperience : step;
        g_ResultsPendingExperience -= amount;
        Net_AddToStat(kStatExperience, amount, false);
        r.expToNextLevel = Net_GetExperienceForLevel(-1) - Experience();
        bool first = true;
        // One amount can pass several levels, so the threshold is fetched anew each round. The
        // sound plays once per update, however many levels are gained.
        for (int n = 0; n < kMaxLevelsPerUpdate && Experience() >= Net_GetExperienceForLevel(-1); ++n) {
            if (first)
                Snd_PlayEffect(kSoundLevelUp);
            first = false;
            const int32_t before = Net_GetStat(kStatLevel);
            Net_AddToStat(kStatLevel, 1, true);
            // If the statistic did not rise, the loop stops before the local level moves ahead of
            // it.
            if (Net_GetStat(kStatLevel) == before) {
                Eng_DebugLog("  Results: the level statistic stays at %d\n", int(before));
                break;
            }
            ++g_OnlineLevel;
            r.levelSpan = Net_GetExperienceForLevel(-1);
            // The span is this level's threshold less the one before; below level 2 nothing is
            // subtracted.
            if (g_OnlineLevel >= 2)
                r.levelSpan -= Net_GetExperienceForLevel(g_OnlineLevel - 1);
            r.expToNextLevel = Net_GetExperienceForLevel(-1) - Experience();
            Results_QueueLevelItems();
        }
    }
    if (g_ResultsPendingExperience > 0)
        return false;
    // Adds nothing; the call is made for its last argument, which the step's own addition leaves
    // false.
    Net_AddToStat(kStatExperience, 0, true);
    return true;
}
