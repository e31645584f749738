/*
 * Builds and sorts the one shared binder list. A build puts one entry per owned copy into the
 * list, appends the granted cards, swaps them for co-op versions when that view is chosen, and
 * then folds equal ids into one entry while counting them. An empty list is the only sign that a
 * build is due, so Profile_ClearBinderList must be called before a change of view or of owned
 * cards can show. The badge reads the counts, and the spread number reads the folded list.
 */
#include "profile/card_binder_list.h"

#include <algorithm>

#include "database/card_def.h"
#include "engine/debug_log.h"
#include "match/state/card_id_mappings.h"
#include "online/steam/steam_services.h"
#include "profile/coop_progression.h"
#include "rules/crate_draw.h"
#include "shell/save_data.h"
#include "shell/seasonal_events.h"

SCardBinder g_CardBinder;
// Keyed by the ids shown, thus by co-op ids in the co-op view. Clearing the list leaves these
// counts in place until the next build.
std::map<int32_t, int32_t> g_BinderCopyCounts;

namespace {

void Add(std::vector<SBinderEntry>& list, std::initializer_list<int32_t> ids)
{
    for (int32_t id : ids)
        list.push_back({id, 1});
}

// False whenever Steam is not available, so the cards tied to a statistic are then left out.
bool StatIsOne(int32_t stat)
{
    return Net_IsSteamAvailable() && Net_GetStat(stat) == 1;
}

bool CardAvailable(int32_t id)
{
    const SCardDef* c = Db_FindCard(id);
    return c && c->available == 1;
}

// With orFlag set, the event's flag is enough even when the event is not completed. An unknown
// event id gives false.
bool EventCompleted(int32_t eventId, bool orFlag)
{
    const CQZAEvent* e = Season_GetEventById(eventId);
    return e && (e->IsCompleted() || (orFlag && e->HasFlag()));
}

// While the spring 2019 event runs, its action cards open with its boss stages: the first id not
// yet shown, or none (0).
int32_t CoopActionCardLimit()
{
    // The result is an exclusive upper bound on the ids. Stage 1 gives 2522, so ids 2500 to 2521
    // are open, less the excluded 2511 and 2519. From stage 3 on, or outside this event, 0 means
    // no bound.
    if (Season_GetCurrentEventId() != 8)
        return 0;
    const auto* spring = dynamic_cast<const CQZAEvent_Spring2019*>(Season_GetEventById(8));
    // If the event is missing or of another type, the stage counts as 0 and the tightest bound
    // applies.
    const int32_t stage = spring ? spring->GetBossStage() : 0;
    if (stage < 2)
        return 2522;
    if (stage < 3)
        return 2546;
    return 0;
}

bool IsExcludedCoopAction(int32_t id)
{
    static const int32_t kExcluded[] = {2511, 2519, 2542, 2544, 2545, 2570, 2576, 2586, 2588, 2596, 2598, 2599, 2600};
    return std::find(std::begin(kExcluded), std::end(kExcluded), id) != std::end(kExcluded);
}

} // namespace

// Appends without looking for duplicates: a granted card that is also owned then counts as one
// more copy in Profile_BuildBinderList.
void Profile_AddGrantedCards(std::vector<SBinderEntry>& list)
{
    const struct {
        int32_t stat, a, b;
    } byStat[] = {{9, 86, 130}, {11, 87, 131}, {13, 88, 132}, {14, 89, 133}, {15, 90, 134}, {16, 91, 135}};
    for (const auto& s : byStat)
        if (StatIsOne(s.stat))
            Add(list, {s.a, s.b});
    if (CardAvailable(92))
        Add(list, {92, 112, 93, 113});
    if (CardAvailable(94))
        Add(list, {94, 114});
    if (CardAvailable(95))
        Add(list, {95, 115, 96, 116});
    Add(list, {97,  117,  118,  98,   119,  2000, 121,  2001, 122,  2002, 123,  2003, 124,  2004, 125,  2005,
               126, 2006, 127,  128,  2007, 129,  2008, 136,  2009, 138,  2010, 140,  141,  2011, 142,  2012,
               143, 2013, 2014, 144,  2015, 145,  2016, 146,  2017, 147,  2018, 148,  2019, 149,  2020, 750});
    if (EventCompleted(1, true))
        Add(list, {1101});
    Add(list, {2021, 751, 2022, 752, 2023, 753, 1106, 1107, 1108});
    if (g_SaveData.CoopUnlockMark)
        Add(list, {1109});
    Add(list, {2024, 754, 755, 756, 2025, 757, 2026, 758, 2027, 759, 760});
    if (EventCompleted(6, false))
        Add(list, {1110, 1111});
    Add(list, {2028, 761, 2029, 762, 763, 2030, 764});
}

// The result holds the converted cards first, then the role, action and ability cards. It is not
// free of duplicates, since two cards may share one co-op version; the caller folds them.
std::vector<SBinderEntry> Profile_MakeCoopBinderList(const std::vector<SBinderEntry>& list)
{
    Profile_LoadCoopExperience();
    std::vector<SBinderEntry> out;
    for (const SBinderEntry& e : list) {
        const int32_t v = Db_GetCoopCardVariant(e.cardId, false);
        // A card whose lookup gives back its own id is left out, and so is any card that maps to
        // 2602.
        if (v != e.cardId && v != 2602)
            out.push_back({v, e.count});
    }
    for (int32_t role = 0; role < 5; ++role) {
        const int32_t card = Db_GetCoopRoleCard(role);
        // Cards 2649 and 2650 appear only when roles 3 and 4 are available; the other role cards
        // are added without a check.
        if ((card == 2649 && !Profile_IsCoopRoleAvailable(3)) || (card == 2650 && !Profile_IsCoopRoleAvailable(4)))
            continue;
        out.push_back({card, 1});
    }
    const int32_t limit = CoopActionCardLimit();
    for (int32_t id = 2500; id <= 2601; ++id) {
        if (limit && id >= limit)
            break;
        if (!IsExcludedCoopAction(id))
            out.push_back({id, 1});
    }
    const bool fourthRole = Profile_IsCoopRoleAvailable(4);
    for (int32_t type = 1; type <= 37; ++type) {
        // Types 30 to 36 need role 4, while type 37 does not. A type whose lookup gives 0 adds
        // nothing.
        if (type >= 30 && type <= 36 && !fourthRole)
            continue;
        if (const int32_t c = Profile_GetCoopAbilityCard(type, true))
            out.push_back({c, 1});
    }
    return out;
}

// Sorting runs on every call, but collecting only on an empty list. Cards that compare equal
// therefore keep the order the previous call left them in.
void Profile_BuildBinderList(int32_t sortKind, bool descending)
{
    std::vector<SBinderEntry>& list = g_CardBinder.list;
    if (list.empty()) {
        int unknown = 0;
        for (int32_t id : g_SaveData.OwnedCards) {
            if (Db_HasCard(id))
                list.push_back({id, 1});
            else
                ++unknown;
        }
        if (unknown)
            Eng_DebugLog("  Binder: %d owned cards of unknown ids left out\n", unknown);
        Profile_AddGrantedCards(list);
        g_BinderCopyCounts.clear();
        // The conversion comes before the counting, so that copies are counted under the co-op
        // ids.
        if (g_CardBinder.view == kBinderViewCoop)
            list = Profile_MakeCoopBinderList(list);
        std::vector<SBinderEntry> kept;
        // Keeps the first entry of each id and counts them all: three owned copies of card 750
        // plus the granted one leave one entry and a count of 4.
        for (const SBinderEntry& e : list)
            if (++g_BinderCopyCounts[e.cardId] == 1)
                kept.push_back(e);
        list = std::move(kept);
    }
    bool (*order)(int32_t, int32_t) = Rule_CardOrderByType;
    if (sortKind == kBinderSortName)
        order = Rule_CardOrderByName;
    else if (sortKind == kBinderSortRarity)
        order = Rule_CardOrderByRarity;
    std::stable_sort(list.begin(), list.end(),
                     [order](const SBinderEntry& a, const SBinderEntry& b) { return order(a.cardId, b.cardId); });
    // Reversing the whole list also turns round the cards that compare equal.
    if (descending)
        std::reverse(list.begin(), list.end());
}

void Profile_ClearBinderList()
{
    g_CardBinder.list.clear();
}

// Spreads count from 0: 18 cards still fit on spread 0, and the 19th opens spread 1.
int32_t Profile_GetLastBinderSpread()
{
    const int32_t n = int32_t(g_CardBinder.list.size());
    return n > 0 ? (n - 1) / 18 : 0;
}

// A card missing from the counts gets no badge. Two to eight copies give their own number, so 8
// gives 8 and 12 gives 9.
int32_t Profile_GetBinderBadge(int32_t cardId)
{
    auto it = g_BinderCopyCounts.find(cardId);
    const int32_t copies = it == g_BinderCopyCounts.end() ? 0 : it->second;
    if (copies > 8)
        return 9;
    return copies >= 2 ? copies : 0;
}
