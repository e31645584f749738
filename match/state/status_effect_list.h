// A player's status list as the records read and keep it: whether a card is on it, where, its
// stacks, the latest movement status; removing an entry, consuming stacks and the Research preview
// (status 1003) of the local player and, in co-op, its team, which follows the pile's top. Applying statuses, their countdowns and
// the clean-ups are the rules' (rules/status_effects.h). An invalid player index finds nothing and
// changes nothing.
#pragma once

#include <cstdint>

#include "match/state/status_effect.h"

class CInGamePlayer;

bool Rule_HasStatusEffect(int player, int32_t cardId);
// For callers that hold the record already.
bool Rule_RecordHasStatus(const CInGamePlayer& record, int32_t cardId);
int Rule_FindStatusEffect(int player, int32_t cardId, bool fromEnd);
int32_t Rule_SumStatusStacks(int player, int32_t cardId);     // -1 for an invalid player
int32_t Rule_GetMaxStatusStacks(int player, int32_t cardId);  // -1 when none
// The last of 105, 124, 126, 2537, 2538 (and 1001 for kinds 1 and 2) in list order; 0 when none.
int32_t Rule_GetLatestModeStatus(int player, int kind);
// Removing the special stage (764) hands the music to the next holder or back to the match's.
void Match_RemoveStatusEffectAt(CInGamePlayer& record, int index);
// The card's entries lose n stacks; then every entry below 1 stack goes (of any card).
void Rule_ConsumeStatusStacks(int player, int32_t cardId, int32_t n);
// The Research preview as many cards deep as the board shows (the local player's largest stacks,
// in co-op its team's too); n >= 0 below the local player's stacks uses one of them first.
void Rule_ShowResearchPreview(int n);
