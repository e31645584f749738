// The status effects on a player: a list of SStatusEffect in order of application, keyed by card
// id. Applying, finding, counting, consuming and removing; the countdown at the end of the
// owner's turn and the clean-ups at knock-out, battle end and revival. Every operation that takes
// a player index does nothing (or returns its fallback) for an invalid index.
#pragma once

#include <cstdint>

#include "match/state/status_effect.h"

class CInGamePlayer;

// The first entry of the card takes the new turns, and with the add flag its stacks grow (cut to
// the cap), else they are replaced; a new card is appended. Card 116 toggles; 124 and 2630 always
// add an entry of their own.
void Rule_ApplyStatusEffect(const SStatusEffect& effect, int player, bool add, int32_t cap);
bool Rule_HasStatusEffect(int player, int32_t cardId);
// For callers that hold the record already.
bool Rule_RecordHasStatus(const CInGamePlayer& record, int32_t cardId);
int Rule_FindStatusEffect(int player, int32_t cardId, bool fromEnd);
int32_t Rule_SumStatusStacks(int player, int32_t cardId);     // -1 for an invalid player
int32_t Rule_GetMaxStatusStacks(int player, int32_t cardId);  // -1 when none
// Removing the special stage (764) hands the music to the next holder or back to the match's.
void Match_RemoveStatusEffectAt(CInGamePlayer& record, int index);
bool Rule_RemoveStatusEffect(int player, int32_t cardId);
// The card's entries lose n stacks; then every entry below 1 stack goes (of any card).
void Rule_ConsumeStatusStacks(int player, int32_t cardId, int32_t n);
// The last of 105, 124, 126, 2537, 2538 (and 1001 for kinds 1 and 2) in list order; 0 when none.
int32_t Rule_GetLatestModeStatus(int player, int kind);

void Rule_TurnEndStatusCountdown(int player);
void Rule_ClearKnockOutStatuses(int player);
void Rule_ClearBattleStatuses(int player);
void Rule_ResetEffectsOnRevive(int player);
void Rule_ClearChapterStatuses();
void Rule_ClearTurnEndMarks();
// The local player's Research preview (n >= 0 below the stacks uses one stack first).
void Rule_ShowResearchPreview(int n);
