// The effects on the whole field (g_FieldEffects) and the running board events
// (g_ActiveBoardEvents), and whether one is active. The rules add, count down and remove them
// (rules/field_effects.h).
#pragma once

#include <cstdint>
#include <vector>

#include "match/state/status_effect.h"

extern std::vector<SStatusEffect> g_FieldEffects;
extern std::vector<SBoardEventEntry> g_ActiveBoardEvents;

bool Rule_IsFieldEffectActive(int32_t cardId);
bool Rule_IsBoardEventActive(int32_t eventId);
