// Effects on the whole field (g_FieldEffects) and the running board events (g_ActiveBoardEvents).
#pragma once

#include <cstdint>
#include <vector>

#include "match/state/field_effect_records.h"
#include "match/state/status_effect.h"

// A repeatable card of stack class 6 stacks on its entry; another present card takes the new
// turns; otherwise the effect is appended with 1 stack (750 keeps its stacks).
void Rule_AddFieldEffect(const SStatusEffect& effect);
void Rule_RemoveFieldEffect(int32_t cardId);
// At a new chapter: 1006 loses a turn (gone at 96), 750 a stack (gone at 0).
void Rule_CountDownFieldEffects();
// The field effects caused by the player lose a turn below 90; expired ones go (2585 takes every
// player's 2585 with it).
void Rule_CountDownFieldEffectsOf(int player);

void Rule_RemoveBoardEvent(int32_t eventId);
void Rule_CountDownBoardEvents();
