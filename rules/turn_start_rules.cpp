/*
 * Runs the countdowns tied to one player's turn: its own statuses by turns, those it caused by
 * stacks, its field effects, and the age of its traps. The held cards act last, on what the
 * countdowns have left.
 */
#include "rules/turn_start_rules.h"

#include <algorithm>

#include "board/field_info.h"
#include "match/presentation/match_pickup_view.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/unit_motions.h"
#include "rules/damage_rules.h"
#include "rules/field_effects.h"
#include "rules/rule_counters.h"
#include "rules/status_effects.h"
#include "shell/base/display_state.h"
#include "sound/effect_table.h"

void Rule_CountDownStatusEffects(int player)
{
    if (!Match_IsValidPlayerIndex(player))
        return;
    CInGamePlayer& r = g_Players[size_t(player)];
    for (size_t i = 0; i < r.statusEffects.size();) {
        SStatusEffect& e = r.statusEffects[i];
        // Entries with 90 or more turns never count down here. An entry with 1 turn left drops to
        // 0 and is removed just below.
        if (e.turns < 90)
            --e.turns;
        if (e.turns < 1) {
            // Read before the removal, after which e no longer refers to this entry.
            const bool savedStars = e.cardId == 1004 && r.controllerKind == kControllerLocalHuman;
            Match_RemoveStatusEffectAt(r, int(i));
            if (savedStars)
                g_SavedStarsCounter = 0;
        } else {
            ++i;
        }
    }
    for (size_t j = 0; j < g_Players.size(); ++j) {
        if (int(j) == player)
            continue;
        CInGamePlayer& other = g_Players[j];
        // Only the first match on each other player loses a stack, so two such entries from the
        // same source run down one after the other.
        auto it = std::find_if(other.statusEffects.begin(), other.statusEffects.end(), [&](const SStatusEffect& e) {
            return (e.cardId == 124 || e.cardId == 2538) && e.source == player;
        });
        if (it != other.statusEffects.end() && --it->stacks <= 0)
            Match_RemoveStatusEffectAt(other, int(it - other.statusEffects.begin()));
    }
    // Unlike the loop above, this one includes the player itself.
    for (CInGamePlayer& any : g_Players) {
        auto it = std::find_if(any.statusEffects.begin(), any.statusEffects.end(),
                               [&](const SStatusEffect& e) { return e.cardId == 1048 && e.source == player; });
        if (it != any.statusEffects.end() && --it->stacks <= 0)
            any.statusEffects.erase(it);
    }
    Rule_CountDownFieldEffectsOf(player);

    CInGamePlayer& holder = g_Players[size_t(player)];
    // Stands after all countdowns, so units without held card effects still have theirs run down.
    if (!Match_AllowsHeldCardEffects(holder.unitId))
        return;
    if (const int e = Match_CountCardInHand(holder, 1030); e >= 1) {
        // Two cards at level 3 ask for 8 stars. One pickup is spawned for each star the call
        // reports as taken.
        const int taken = Match_RemoveStars(player, e * (holder.level + 1), true);
        for (int i = 0; i < taken; ++i)
            Match_SpawnPickup(200, player, float(g_ResolutionWidth) / 2.0f, float(g_ResolutionHeight) / 2.0f, 0);
        Match_SetPlayerMotion(player, 2, -1, 1.0f, 1.0f, 1.0f, 1.0f);
    }
    if (const int f = Match_CountCardInHand(g_Players[size_t(player)], 1051);
        f >= 1 && g_Players[size_t(player)].hp > 0) {
        // All copies hit as one damage of f, and a knock-out by it also costs the turn that is
        // starting.
        Rule_DamagePlayer(player, player, f, false, true, true, true, false);
        if (g_Players[size_t(player)].hp <= 0)
            g_Players[size_t(player)].turnLost = 1;
        Snd_PlayEffect(24);
    }
}

void Rule_AgePlayerTraps(int player)
{
    // A cardId of 0 marks a panel without a card.
    for (CPanel& panel : g_Board.panels)
        if (panel.card.cardId != 0 && panel.card.owner == player)
            panel.card.age = uint16_t(std::min<int>(panel.card.age + 1, 255));
}
