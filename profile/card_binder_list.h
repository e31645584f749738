// The card binder's list: every card the player owns and every card the game grants, one entry per
// distinct card with its copies counted, in the chosen order; and its co-op view, the co-op
// versions of those cards with the role and action cards.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

struct SBinderEntry {
    int32_t cardId = 0;
    int32_t count = 1;
    bool operator==(const SBinderEntry&) const = default;
};

constexpr int32_t kBinderViewNormal = 0;
constexpr int32_t kBinderViewCoop = 3;
constexpr int kBinderSortType = 0, kBinderSortName = 1, kBinderSortRarity = 2;

struct SCardBinder {
    std::vector<SBinderEntry> list;
    int32_t view = kBinderViewNormal;
};
extern SCardBinder g_CardBinder;
// Copies of each card before duplicates were removed.
extern std::map<int32_t, int32_t> g_BinderCopyCounts;

// Appends the cards the game grants (by statistics, card availability, events, the co-op role
// flag, and the cards everyone has).
void Profile_AddGrantedCards(std::vector<SBinderEntry>& list);
// The co-op view of a list.
std::vector<SBinderEntry> Profile_MakeCoopBinderList(const std::vector<SBinderEntry>& list);
// Builds the list when it is empty (owned cards whose ids the card table knows, then the granted
// ones, the co-op view when it is chosen, duplicates removed), then sorts it: stable by the kind's
// order, reversed when descending.
void Profile_BuildBinderList(int32_t sortKind, bool descending);
// Empties the list (the next build starts over).
void Profile_ClearBinderList();
// The last spread of 18 cards (0 for an empty list).
int32_t Profile_GetLastBinderSpread();
// The copies badge of a card: 0 none (one copy), else the copies, 9 for more than 8.
int32_t Profile_GetBinderBadge(int32_t cardId);
