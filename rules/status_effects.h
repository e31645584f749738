// The status effects on a player: a list of SStatusEffect in order of application, keyed by card
// id. Applying, finding, counting, consuming and removing; the countdown at the end of the
// owner's turn and the clean-ups at knock-out, battle end and revival. Every operation that takes
// a player index does nothing (or returns its fallback) for an invalid index.
#pragma once

#include <cstdint>

#include "match/state/status_effect.h"
#include "match/state/status_effect_list.h"

class CInGamePlayer;

// The first entry of the card takes the new turns, and with the add flag its stacks grow (cut to
// the cap), else they are replaced; a new card is appended. Card 116 toggles; 124 and 2630 always
// add an entry of their own.
void Rule_ApplyStatusEffect(const SStatusEffect& effect, int player, bool add, int32_t cap);
bool Rule_RemoveStatusEffect(int player, int32_t cardId);

void Rule_TurnEndStatusCountdown(int player);
void Rule_ClearKnockOutStatuses(int player);
void Rule_ClearBattleStatuses(int player);
void Rule_ResetEffectsOnRevive(int player);
void Rule_ClearChapterStatuses();
void Rule_ClearTurnEndMarks();
