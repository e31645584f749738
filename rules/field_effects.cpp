/*
 * Keeps the two shared lists of field effects and board events: adds or refreshes entries, counts
 * them down and drops the expired ones. Field effects run down by two separate paths, one for
 * cards 1006 and 750 and one for the entries of a given source player.
 */
#include "rules/field_effects.h"

#include <algorithm>

#include "database/card_def.h"
#include "match/state/match_globals.h"
#include "rules/status_effects.h"

void Rule_AddFieldEffect(const SStatusEffect& effect)
{
    auto it = std::find_if(g_FieldEffects.begin(), g_FieldEffects.end(),
                           [&](const SStatusEffect& e) { return e.cardId == effect.cardId; });
    if (it != g_FieldEffects.end()) {
        const SCardDef* def = Db_FindCard(effect.cardId);
        const bool repeat = def && def->stackable;
        if (repeat && def->stackMode == 6) {
            ++it->stacks;
            return;
        }
        // A stackable card of another stack mode passes both tests and gets a further entry of its
        // own, so a card id can occur more than once.
        if (!repeat) {
            it->turns = effect.turns;
            return;
        }
    }
    SStatusEffect added = effect;
    if (added.cardId != 750)
        added.stacks = 1;
    g_FieldEffects.push_back(added);
}

void Rule_RemoveFieldEffect(int32_t cardId)
{
    std::erase_if(g_FieldEffects, [cardId](const SStatusEffect& e) { return e.cardId == cardId; });
}

void Rule_CountDownFieldEffects()
{
    for (size_t i = 0; i < g_FieldEffects.size();) {
        SStatusEffect& e = g_FieldEffects[i];
        bool remove = false;
        if (e.cardId == 1006) {
            --e.turns;
            // An entry that starts at 99 goes at the third call: 98, 97, 96.
            remove = e.turns <= 96;
        } else if (e.cardId == 750) {
            --e.stacks;
            remove = e.stacks <= 0;
        }
        // Erasing moves the next entry to index i, so i advances only when nothing was removed.
        if (remove)
            g_FieldEffects.erase(g_FieldEffects.begin() + long(i));
        else
            ++i;
    }
}

void Rule_CountDownFieldEffectsOf(int player)
{
    for (size_t i = 0; i < g_FieldEffects.size();) {
        SStatusEffect& e = g_FieldEffects[i];
        if (e.source != player) {
            ++i;
            continue;
        }
        // Turns of 90 or more do not run down here, so an entry with 99 stays until something else
        // removes it.
        if (e.turns < 90)
            --e.turns;
        if (e.turns > 0) {
            ++i;
            continue;
        }
        if (e.cardId == 2585)
            for (size_t p = 0; p < g_Players.size(); ++p)
                Rule_RemoveStatusEffect(int(p), 2585);
        g_FieldEffects.erase(g_FieldEffects.begin() + long(i));
    }
}

void Rule_RemoveBoardEvent(int32_t eventId)
{
    std::erase_if(g_ActiveBoardEvents, [eventId](const SBoardEventEntry& e) { return e.eventId == eventId; });
}

void Rule_CountDownBoardEvents()
{
    for (SBoardEventEntry& e : g_ActiveBoardEvents)
        --e.turns;
    std::erase_if(g_ActiveBoardEvents, [](const SBoardEventEntry& e) { return e.turns <= 0; });
}
