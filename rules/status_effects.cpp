/*
 * Each operation edits the player's statusEffects list in place, and the two clearing functions
 * run the removal over every player for one fixed card id.
 */
#include "rules/status_effects.h"

#include <algorithm>

#include "match/state/match_globals.h"
#include "match/state/player_queries.h"

void Rule_ApplyStatusEffect(const SStatusEffect& effect, int player, bool add, int32_t cap)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return;
    auto& list = p->statusEffects;
    auto it = std::find_if(list.begin(), list.end(), [&](const SStatusEffect& e) { return e.cardId == effect.cardId; });
    if (it == list.end()) {
        list.push_back(effect);
    } else if (effect.cardId == 116) {
        list.erase(it);
    } else if (effect.cardId == 124 || effect.cardId == 2630) {
        list.push_back(effect);
    } else {
        // Only the adding path is capped: 3 stacks plus 2 with a cap of 4 leaves 4, while the
        // replacing path takes the new stacks as given.
        it->turns = effect.turns;
        if (add) {
            it->stacks += effect.stacks;
            if (it->stacks > cap)
                it->stacks = cap;
        } else {
            it->stacks = effect.stacks;
        }
    }
}

bool Rule_RemoveStatusEffect(int player, int32_t cardId)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return false;
    // Runs from the back so that a removal shifts only entries already checked.
    for (int i = int(p->statusEffects.size()) - 1; i >= 0; --i)
        if (p->statusEffects[size_t(i)].cardId == cardId)
            Match_RemoveStatusEffectAt(*p, i);
    // True means the player exists, even when no entry matched.
    return true;
}

void Rule_ClearChapterStatuses()
{
    for (size_t i = 0; i < g_Players.size(); ++i)
        Rule_RemoveStatusEffect(int(i), 2570);
}

void Rule_ClearTurnEndMarks()
{
    for (size_t i = 0; i < g_Players.size(); ++i)
        Rule_RemoveStatusEffect(int(i), 126);
}
