// The profile's figures about the player: the ten card groups of the collection (different cards
// owned, the group's size, copies held), the collection and campaign percentages, and the play
// time as the save holds it plus the time since the profile was entered.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/game_utils.h"

constexpr int kCollectionRows = 10;
struct SCollectionRow {
    int32_t owned = 0;
    int32_t total = 0;
    int32_t copies = 0;
    bool operator==(const SCollectionRow&) const = default;
};
// The groups' sizes and their labels' text ids, in row order.
extern const int32_t kCollectionTotals[kCollectionRows];
extern const int32_t kCollectionLabels[kCollectionRows];

// The row of a card: units 0, boosts 1, battles 2, traps 3, events 4, the rest 5, the mixed pack
// (1000..1010) 6, card set 6 row 7, card set 7 row 8. -1 for an id the card table lacks.
int Profile_GetCollectionRow(int32_t cardId);
// Counts the rows from the binder list (the seasonal cards 1101, 1110, 1111) and the owned-card
// list (one entry per copy); ids the card table lacks are skipped (logged once per call).
void Profile_CountCollectionRows(const std::vector<int32_t>& binderCards, const std::vector<int32_t>& ownedCards,
                                 SCollectionRow rows[kCollectionRows]);

struct SProfilePercents {
    int32_t collection = 0;
    int32_t gameProgress = 0;
    int32_t breakerProgress = 0;
};
// Campaign stages are counted once per stage id whatever the progress list repeats, and no figure
// passes 100.
struct SStageProgress;
SProfilePercents Profile_ComputePercents(const SCollectionRow rows[kCollectionRows],
                                         const std::vector<SStageProgress>& progress);

// The saved play time with the elapsed seconds added: seconds and minutes carried, hours
// unbounded up to the largest int32. Saved fields out of range are brought back into it first.
SPlayTime Profile_AddPlayTime(const SPlayTime& saved, int64_t elapsedSeconds);
