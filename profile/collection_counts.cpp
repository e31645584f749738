/*
 * Turns card lists, stage progress and play time into the profile's figures.
 * Profile_CountCollectionRows assigns owned cards to rows through Profile_GetCollectionRow and
 * fills the seasonal row from the binder list. Profile_ComputePercents then works on those
 * finished rows, so the counting has to come first. The play-time sum stands apart, and nothing
 * here changes the save.
 */
#include "profile/collection_counts.h"

#include <algorithm>
#include <limits>
#include <set>

#include "database/card_def.h"
#include "engine/debug_log.h"
#include "shell/save_data.h"

// Indexed by row. The sizes of rows 0 to 5 and 8 add up to 84, the base of the collection
// percentage, so the two must change together.
const int32_t kCollectionTotals[kCollectionRows] = {18, 10, 7, 13, 12, 12, 11, 12, 12, 3};
const int32_t kCollectionLabels[kCollectionRows] = {440, 441, 442, 443, 444, 445, 454, 455, 456, 457};

namespace {

bool IsSeasonalCard(int32_t id)
{
    return id == 1101 || id == 1110 || id == 1111;
}

} // namespace

// Later checks override earlier ones: card set first, then the id range, then the kind. A unit
// with id 1005 lands in row 6, or in row 7 if its set is 6. Boosts, battles and traps outside the
// normal class stay in row 5.
int Profile_GetCollectionRow(int32_t cardId)
{
    const SCardDef* c = Db_FindCard(cardId);
    if (!c)
        return -1;
    int d = 5;
    const bool regular = c->cardClass == CARD_CLASS_NORMAL;
    if (c->kind == CARD_KIND_UNIT)
        d = 0;
    else if (c->kind == CARD_KIND_BOOST && regular)
        d = 1;
    else if (c->kind == CARD_KIND_BATTLE && regular)
        d = 2;
    else if (c->kind == CARD_KIND_TRAP && regular)
        d = 3;
    else if (c->kind == CARD_KIND_EVENT)
        d = regular ? 4 : 5;
    if (cardId >= 1000 && cardId <= 1010)
        d = 6;
    if (c->cardSet == 7)
        return 8;
    if (c->cardSet == 6)
        return 7;
    return d;
}

void Profile_CountCollectionRows(const std::vector<int32_t>& binderCards, const std::vector<int32_t>& ownedCards,
                                 SCollectionRow rows[kCollectionRows])
{
    for (int r = 0; r < kCollectionRows; ++r)
        rows[r] = {0, kCollectionTotals[r], 0};
    // Shared by both loops, so each id raises an owned count once at most. A seasonal card already
    // counted in row 9 adds only copies when it turns up among the owned cards.
    std::set<int32_t> seen;
    for (int32_t id : binderCards) {
        if (!IsSeasonalCard(id))
            continue;
        if (seen.insert(id).second)
            ++rows[9].owned;
        ++rows[9].copies;
    }
    int unknown = 0;
    for (int32_t id : ownedCards) {
        const int r = Profile_GetCollectionRow(id);
        if (r < 0) {
            ++unknown;
            continue;
        }
        if (seen.insert(id).second)
            ++rows[r].owned;
        ++rows[r].copies;
    }
    if (unknown)
        Eng_DebugLog("  Profile: %d owned cards of unknown ids not counted\n", unknown);
}

SProfilePercents Profile_ComputePercents(const SCollectionRow rows[kCollectionRows],
                                         const std::vector<SStageProgress>& progress)
{
    std::set<int32_t> main, breaker;
    for (const SStageProgress& p : progress) {
        // Entries without the mark do not count, nor do stage ids below 0 or from 1200 up.
        if (!p.mark)
            continue;
        if (p.stageId >= 0 && p.stageId < 1000)
            main.insert(p.stageId);
        else if (p.stageId >= 1000 && p.stageId < 1200)
            breaker.insert(p.stageId);
    }
    // The fraction is cut off, not rounded: 10 of 29 stages give 34.
    const auto percent = [](int64_t n, float base) { return std::min(100, int32_t(100.0f * float(n) / base)); };
    int64_t owned = 0;
    // Rows 6, 7 and 9 stay out of the percentage, matching the base of 84.
    for (int r : {0, 1, 2, 3, 4, 5, 8})
        owned += rows[r].owned;
    SProfilePercents out;
    out.gameProgress = percent(int64_t(main.size()), 29.0f);
    out.breakerProgress = percent(int64_t(breaker.size()), 13.0f);
    out.collection = percent(owned, 84.0f);
    return out;
}

SPlayTime Profile_AddPlayTime(const SPlayTime& saved, int64_t elapsedSeconds)
{
    const auto nonNegative = [](int64_t v) { return v < 0 ? int64_t(0) : v; };
    // Summed in 64 bits, so large saved hours do not overflow. For example, 1:59:50 plus 15
    // seconds is 7205 seconds, which splits into 2:00:05. A negative part counts as 0.
    const int64_t total = nonNegative(saved.hours) * 3600 + nonNegative(saved.minutes) * 60 +
                          nonNegative(saved.seconds) + nonNegative(elapsedSeconds);
    SPlayTime out = saved;
    out.seconds = int32_t(total % 60);
    out.minutes = int32_t((total / 60) % 60);
    out.hours = int32_t(std::min<int64_t>(total / 3600, std::numeric_limits<int32_t>::max()));
    return out;
}
