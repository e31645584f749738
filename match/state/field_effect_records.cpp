/*
 * Holds the two lists and answers each query with a scan that stops at the first matching id, so
 * duplicates make no difference and an empty list gives false.
 */
#include "match/state/field_effect_records.h"

#include <algorithm>

std::vector<SStatusEffect> g_FieldEffects;
std::vector<SBoardEventEntry> g_ActiveBoardEvents;

bool Rule_IsFieldEffectActive(int32_t cardId)
{
    return std::any_of(g_FieldEffects.begin(), g_FieldEffects.end(),
                       [cardId](const SStatusEffect& e) { return e.cardId == cardId; });
}

bool Rule_IsBoardEventActive(int32_t eventId)
{
    return std::any_of(g_ActiveBoardEvents.begin(), g_ActiveBoardEvents.end(),
                       [eventId](const SBoardEventEntry& e) { return e.eventId == eventId; });
}
