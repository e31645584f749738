// The end-of-turn countdown and the clean-ups of the status lists (stack consumption and the
// Research preview: match/state/status_effect_list.h).
#include <algorithm>

#include "match/state/card_id_mappings.h"
#include "database/unit_def.h"
#include "match/state/match_achievements.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "rules/field_effects.h"
#include "rules/status_effects.h"

namespace {

// Runs from the back, so removing an entry does not shift those still to be checked.
void RemoveEveryEntry(CInGamePlayer& p, int32_t cardId)
{
    for (int i = int(p.statusEffects.size()) - 1; i >= 0; --i)
        if (p.statusEffects[size_t(i)].cardId == cardId)
            Match_RemoveStatusEffectAt(p, i);
}

} // namespace

void Rule_TurnEndStatusCountdown(int player)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return;
    auto& list = p->statusEffects;
    // The index advances only when the entry stays. Removal waits until after the switch because e
    // refers into the list and would no longer be valid.
    for (size_t i = 0; i < list.size();) {
        SStatusEffect& e = list[i];
        bool remove = false;
        switch (e.cardId) {
        case 1002:
        case 125:
        case 2545:
            remove = true;
            break;
        case 1103:
        case 1104:
        case 1105:
        case 1112:
            // These four last two turn ends when given with 99: the first lowers it to 98, the
            // second removes the entry.
            if (e.turns == 99)
                e.turns = 98;
            else
                remove = true;
            break;
        default:
            // Taken before the countdown: with 5 turns left the stacks become 2, then the turns
            // drop to 4.
            if (e.cardId == 134)
                e.stacks = e.turns / 2;
            // Turns of 90 and more do not run down, so a status given with 99 stays until
            // something else removes it.
            if (e.turns < 90)
                --e.turns;
            remove = e.turns <= 0;
            break;
        }
        if (remove)
            Match_RemoveStatusEffectAt(*p, int(i));
        else
            ++i;
    }
    Rule_CountDownFieldEffectsOf(player);
}

// Must run while the player is still at 0 HP; with HP left it does nothing. Most statuses go
// entirely, but 3000 loses one stack and 2539 two.
void Rule_ClearKnockOutStatuses(int player)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p || p->hp > 0)
        return;
    for (int32_t card : {119, 122, 134, 135, 764, 1044, 2590, 2613})
        RemoveEveryEntry(*p, card);
    if (Rule_RecordHasStatus(*p, 1001)) {
        RemoveEveryEntry(*p, 1001);
        if (p->controllerKind == kControllerLocalHuman)
            g_MatchAchievements.turnsHeld1001 = 0;
    }
    Rule_ConsumeStatusStacks(player, 3000, 1);
    Rule_ConsumeStatusStacks(player, 2539, 2);
}

void Rule_ClearBattleStatuses(int player)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return;
    for (int32_t card : {751, 1020, 1024, 1027, 2602, 2651})
        RemoveEveryEntry(*p, card);
    // Status 100 outlasts a battle that knocked its holder out.
    if (p->hp > 0)
        RemoveEveryEntry(*p, 100);
    // A survivor pays one stack of 125, a knocked-out holder loses all of it.
    if (Rule_RecordHasStatus(*p, 125)) {
        if (p->hp < 1)
            RemoveEveryEntry(*p, 125);
        else
            Rule_ConsumeStatusStacks(player, 125, 1);
    }
}

void Rule_ResetEffectsOnRevive(int player)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return;
    RemoveEveryEntry(*p, 116);
    RemoveEveryEntry(*p, 2615);
    // Status 160 protects 3005: while it is held, neither the status nor the unit 20024 changes
    // below are undone.
    if (!Rule_RecordHasStatus(*p, 160) && Rule_RecordHasStatus(*p, 3005)) {
        RemoveEveryEntry(*p, 3005);
        if (p->unitId == 20024) {
            const SUnitDef* def = Db_FindUnit(20024);
            // Maximum first, then current HP, so that HP cannot stay above the lowered maximum.
            p->maxHp = def ? def->maxHp : p->maxHp;
            p->hp = std::min(p->hp, p->maxHp);
            const int32_t from = Db_GetCoopCardVariant(149, true);
            const int32_t to = Db_GetCoopCardVariant(148, true);
            for (SHandCard& c : p->hand)
                if (c.cardId == from)
                    c.cardId = to;
        }
    }
    // Comes last, so the maximum is worked out from the statuses that remain.
    Match_RecalcMaxHp(player);
}
