/*
 * Turns a player's status entries and held cards into changes of hp, stars, reviveNeed or turnLost
 * at turn start, turn end and star events. The loops go by index and step on only when the current
 * entry stays, because a removal moves the next entry into the same slot. In the turn start pass
 * turnLost acts as a shared gate: once it is set, the remaining entries that would take the turn
 * or ease a revival do nothing. An invalid player index changes nothing.
 */
#include "rules/status_triggers.h"

#include <algorithm>
#include <initializer_list>

#include "database/card_def.h"
#include "match/presentation/match_message_view.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/recent_cards.h"
#include "online/steam/steam_services.h"
#include "rules/card_effect_helpers.h"
#include "rules/field_effects.h"
#include "rules/status_effects.h"
#include "shell/base/display_state.h"

int32_t g_Status1001Survived = 0;

namespace {

void StockMessage(int32_t id, int player)
{
    Match_MessageView().ShowGameMessage(id, g_ResolutionWidth / 2, g_ResolutionHeight / 2 - 150, 150, true, player, 0.0f,
                                        {});
}

bool HeldAny(const CInGamePlayer& r, std::initializer_list<int32_t> ids)
{
    for (int32_t id : ids)
        if (Rule_RecordHasStatus(r, id))
            return true;
    return false;
}

// An entry of one of the ids lies after position i.
bool BlockedByLater(const CInGamePlayer& r, size_t i, std::initializer_list<int32_t> ids)
{
    for (size_t k = i + 1; k < r.statusEffects.size(); ++k)
        for (int32_t id : ids)
            if (r.statusEffects[k].cardId == id)
                return true;
    return false;
}

// Losing the turn through 202, 1102, 104 or 2611.
bool LoseTurn(CInGamePlayer& r, int player, size_t i)
{
    // The turn can be lost only once, so a further entry of this kind is not spent. The result
    // tells the caller whether the entry left the list, which decides if its index moves on.
    if (r.turnLost)
        return false;
    r.turnLost = 1;
    Fx_Sound(19);
    Match_RemoveStatusEffectAt(r, int(i));
    StockMessage(329, player);
    return true;
}

} // namespace

// Walks the player's own list once in order of application, then reads the field effects, and last
// clears what this player caused on others. An earlier entry can shut out a later one in the same
// pass by setting turnLost, koMark or reviveNeed.
void Rule_ResolveTurnStartStatuses(int player)
{
    CInGamePlayer* rp = Match_GetPlayer(player);
    if (!rp)
        return;
    CInGamePlayer& r = *rp;
    const int32_t co104 = Fx_Co(104), co135 = Fx_Co(135), co1102 = Fx_Co(1102);
    for (size_t i = 0; i < r.statusEffects.size();) {
        const int32_t id = r.statusEffects[i].cardId;
        bool removed = false;
        switch (id) {
        case 100:
            // Helps only a player at 0 hp who holds none of the listed statuses and still has the
            // turn. Otherwise the entry is kept.
            if (r.hp == 0 && !HeldAny(r, {co104, 202, co135, 1102, 2582}) && !r.turnLost) {
                r.reviveNeed = 1;
                Fx_Sound(22);
                r.koMark = 1;
                Match_RemoveStatusEffectAt(r, int(i));
                removed = true;
                StockMessage(329, player);
            }
            break;
        case 111:
            // Gives way to 100 and 160, which already bring reviveNeed down to 1, and to a koMark
            // set earlier in this pass.
            if (r.hp == 0 && !HeldAny(r, {100, 160}) && r.koMark != 1 && !(r.unitId == 20012 && r.koInBattle == 1) &&
                !HeldAny(r, {co104, 202, co135, 1102, 2582}) && !r.turnLost) {
                // Stacks lower the need but never below 1: a need of 4 with 2 stacks becomes 2,
                // and a need of 2 with 5 stacks becomes 1.
                r.reviveNeed = std::max(1, r.reviveNeed - r.statusEffects[i].stacks);
                Fx_Sound(22);
                Match_RemoveStatusEffectAt(r, int(i));
                removed = true;
            }
            break;
        case 160:
        case 2594:
            // With both statuses held, 160 stands back for 2594, so it is not used up for nothing.
            if (r.hp == 0 && !(id == 160 && Rule_RecordHasStatus(r, 2594)) &&
                !HeldAny(r, {100, co104, 202, co135, 1102}) && !r.turnLost) {
                r.reviveNeed = 1;
                Fx_Sound(22);
                r.koMark = 1;
                // Only 160 is spent; 2594 stays in the list after it has worked.
                if (id == 160) {
                    Match_RemoveStatusEffectAt(r, int(i));
                    removed = true;
                }
                StockMessage(329, player);
            }
            break;
        case 134:
            // Stacks follow the turns left, halved and rounded down: 5 turns give 2 stacks, and 1
            // turn gives 0, which ends the status.
            r.statusEffects[i].stacks = r.statusEffects[i].turns / 2;
            if (r.statusEffects[i].stacks == 0) {
                Match_RemoveStatusEffectAt(r, int(i));
                removed = true;
            }
            break;
        case 202:
            // Among the statuses that take a turn, the one applied last goes first. With 202
            // followed by 1102, 202 finds the later entry and waits, then 1102 takes the turn and
            // is removed, while 202 stays in the list.
            if (!BlockedByLater(r, i, {co104, 135, co1102, 2582}))
                removed = LoseTurn(r, player, i);
            break;
        case 1102:
            if (!BlockedByLater(r, i, {co104, co135, 202, 2582}))
                removed = LoseTurn(r, player, i);
            break;
        case 104:
        case 2611:
            if (!BlockedByLater(r, i, {202, co135, 1102, 2582}))
                removed = LoseTurn(r, player, i);
            break;
        case 135:
        case 2645:
            // Takes the turn but keeps its entry, unlike the branches that go through LoseTurn.
            if (!BlockedByLater(r, i, {202, co104, 1102, 2582}) && !r.turnLost) {
                r.turnLost = 1;
                StockMessage(322, player);
            }
            break;
        case 2582:
            if (!BlockedByLater(r, i, {202, co104, 1102, co135}) && !r.turnLost && !Match_IsKnockedOut(r)) {
                r.turnLost = 1;
                // With 3 stacks one is consumed and the status goes on. At the last stack nothing
                // is consumed here, and status 2600 is applied instead.
                if (r.statusEffects[i].stacks > 1) {
                    Rule_ConsumeStatusStacks(player, 2582, 1);
                } else {
                    Fx_Status(player, 2600, 99, player, 2, true, player);
                    Fx_Sound(22);
                }
                StockMessage(322, player);
            }
            break;
        case 2543:
            r.cardPlayed = 1;
            break;
        default:
            break;
        }
        if (!removed)
            ++i;
    }
    // Field effect 253 sets the same flag as status 2543, whichever player's turn is starting.
    for (const SStatusEffect& e : g_FieldEffects)
        if (e.cardId == 253)
            r.cardPlayed = 1;
    // Entries 135, 137 and 2645 on other players end when the turn of the player who caused them
    // begins. Those on the player itself are left alone.
    for (size_t k = 0; k < g_Players.size(); ++k) {
        if (int(k) == player)
            continue;
        CInGamePlayer& other = g_Players[k];
        for (size_t i = 0; i < other.statusEffects.size();) {
            const SStatusEffect& e = other.statusEffects[i];
            if ((e.cardId == 135 || e.cardId == 137 || e.cardId == 2645) && e.source == player)
                Match_RemoveStatusEffectAt(other, int(i));
            else
                ++i;
        }
    }
}

// Collects the damage of status 1001 and the held 141 cards into one sum and deals it in a single
// call. Card 2567 comes first and returns early, so on that path no 141 is used up and no stars
// are taken.
bool Rule_ApplyEndTurnDamage(int player)
{
    CInGamePlayer* rp = Match_GetPlayer(player);
    if (!rp || rp->level >= g_GoalLevel)
        return false;
    CInGamePlayer& r = *rp;
    const bool held = Match_AllowsHeldCardEffects(r.unitId);
    if (held && Match_CountCardInHand(r, 2567) > 0 && !Match_IsKnockedOut(r)) {
        r.hp = 0;
        Fx_Motion(player, 2);
        Fx_Popup(2, player);
        Fx_KnockOut(player);
        return true;
    }
    int32_t d = 0;
    bool starLoss = false;
    const bool wagon = Rule_RecordHasStatus(r, 1001) && r.hp > 0;
    if (wagon) {
        d = 1;
        // True only when the 1 damage of status 1001 is by itself enough to knock the player out.
        // In that case no 141 is played either, since hp is not above d.
        starLoss = r.hp <= 1;
    }
    if (r.hp > d && held) {
        // Stops taking cards once the sum reaches hp, so the surplus stays in the hand. With 5 hp,
        // status 1001 and three 141 cards, d goes 1, 4, 7 and the third card is kept.
        for (size_t i = 0; i < r.hand.size() && d < r.hp;) {
            if (r.hand[i].cardId == 141) {
                d += 3;
                Match_LogUsedCard(141, player);
                r.hand.erase(r.hand.begin() + std::ptrdiff_t(i));
            } else {
                ++i;
            }
        }
    }
    if (d == 0)
        return false;
    // Kept because the sound and motion below go by the hp really lost, which can differ from d.
    const int32_t before = r.hp;
    Fx_Damage(player, player, d, false, true, true, false);
    if (r.hp > 0 && r.controllerKind == 1 && wagon) {
        // Counts the turn ends a player of controller kind 1 lives through with status 1001. From
        // the tenth on, the achievement call is made each time.
        ++g_Status1001Survived;
        if (g_Status1001Survived >= 10)
            Fx_Achievement(53);
    }
    if (before - r.hp >= 3) {
        Fx_Sound(30);
        Fx_Motion(player, 16);
    } else {
        Fx_Sound(24);
        Fx_Motion(player, 5);
    }
    if (r.hp <= 0 && starLoss) {
        // The loss grows with level: a level 3 player is asked for 20 stars. The sprites use the
        // number returned by the call.
        const int n = Fx_TakeStars(player, (r.level + 1) * 5);
        Fx_StarSpritesFromCentre(n, 200, player);
    }
    return true;
}

// Uses up every held 2644 and heals once with the sum, so three cards give one heal of 6. A player
// at 0 hp returns before the hand is touched and keeps the cards.
bool Rule_ApplyEndTurnHealCards(int player)
{
    CInGamePlayer* rp = Match_GetPlayer(player);
    if (!rp || rp->hp <= 0 || !Match_AllowsHeldCardEffects(rp->unitId))
        return false;
    CInGamePlayer& r = *rp;
    int h = 0;
    for (size_t i = 0; i < r.hand.size();) {
        if (r.hand[i].cardId == 2644) {
            h += 2;
            Match_LogUsedCard(2644, player);
            r.hand.erase(r.hand.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
    if (h <= 0)
        return false;
    Fx_Heal(player, h);
    Fx_Sound(14);
    Fx_Motion(player, 1);
    return true;
}

void Rule_ApplyStarGainBonusStatus(int player, int32_t amount)
{
    CInGamePlayer* r = Match_GetPlayer(player);
    if (!r)
        return;
    for (size_t i = 0; i < r->statusEffects.size();) {
        if (r->statusEffects[i].cardId != 154) {
            ++i;
            continue;
        }
        // Each 154 entry pays the full amount and spends one stack, so two entries pay twice for
        // the same gain.
        Fx_GainStars(player, amount, 2);
        if (r->controllerKind == 1 && r->diceSkin == 18)
            r->challengeCounters[1] += amount;
        StockMessage(329, player);
        Fx_Sound(22);
        if (--r->statusEffects[i].stacks <= 0)
            Match_RemoveStatusEffectAt(*r, int(i));
        else
            ++i;
    }
}

void Rule_ApplyLeaderStarLossStatus(int player, int32_t amount)
{
    CInGamePlayer* r = Match_GetPlayer(player);
    if (!r)
        return;
    // Every 152 entry is spent in this call, and each one looks for the leaders afresh, after the
    // losses caused by the one before.
    for (size_t i = 0; i < r->statusEffects.size();) {
        if (r->statusEffects[i].cardId != 152) {
            ++i;
            continue;
        }
        int32_t m = -1;
        // The highest star count is fixed before anything is taken, so all tied leaders pay: with
        // others at 10, 30 and 30, both at 30 lose stars. The holder is never counted.
        for (size_t k = 0; k < g_Players.size(); ++k)
            if (int(k) != player)
                m = std::max(m, g_Players[k].stars);
        for (size_t k = 0; k < g_Players.size(); ++k) {
            if (int(k) == player || g_Players[k].stars != m)
                continue;
            const int n = Fx_TakeStars(int(k), amount);
            Fx_StarSpritesFromCorner(int(k), n, 200, -1, true);
            Fx_Motion(int(k), 2);
        }
        StockMessage(329, player);
        Match_RemoveStatusEffectAt(*r, int(i));
    }
}

// Without consume this is a pure query that leaves the list alone. With it, every 158 entry is
// removed and pays its own refund.
bool Rule_ApplyCardStarRefundStatus(int player, int32_t cardId, bool consume)
{
    CInGamePlayer* r = Match_GetPlayer(player);
    if (!r)
        return true;
    bool result = true;
    for (size_t i = 0; i < r->statusEffects.size();) {
        if (r->statusEffects[i].cardId != 158) {
            ++i;
            continue;
        }
        result = false;
        if (!consume) {
            ++i;
            continue;
        }
        Fx_Sound(38);
        Fx_Motion(player, 1);
        StockMessage(329, player);
        Match_RemoveStatusEffectAt(*r, int(i));
        const SCardDef* def = Db_FindCard(cardId);
        // A card with minLevel 2 refunds 15 stars; a card that is not in the database counts as
        // level 0 and refunds 5.
        Fx_GainStars(player, (def ? def->minLevel : 0) * 5 + 5, 2);
        Fx_Motion(player, 1);
    }
    return result;
}

int32_t Rule_FlipStarEventByStatus(int32_t kind, int player, int32_t statusId)
{
    CInGamePlayer* r = Match_GetPlayer(player);
    if (statusId != 130 || !r)
        return kind;
    const int i = Rule_FindStatusEffect(player, 130, false);
    if (i < 0)
        return kind;
    // For these two units the flip runs the other way: they turn 6 into 5, while all others turn 5
    // into 6.
    const bool reversedUnit = r->unitId == 10018 || r->unitId == 10000;
    int32_t out = kind;
    if (reversedUnit && kind == 6)
        out = 5;
    else if (!reversedUnit && kind == 5)
        out = 6;
    // A stack is spent only when the kind really changed, so an event that already has the flipped
    // kind costs nothing.
    if (out != kind) {
        SStatusEffect& e = r->statusEffects[size_t(i)];
        if (--e.stacks <= 0)
            Match_RemoveStatusEffectAt(*r, i);
    }
    return out;
}

void Rule_ConsumeStatusWithHpCost(int32_t statusId, int player)
{
    CInGamePlayer* r = Match_GetPlayer(player);
    if (statusId != 122 || !r)
        return;
    Fx_Sound(8);
    Fx_Popup(11, player, 1);
    Fx_Motion(player, 8);
    // The stack goes before the hp check, so status 146 saves the hp but not the stack.
    Rule_ConsumeStatusStacks(player, 122, 1);
    if (Rule_RecordHasStatus(*r, 146))
        return;
    // Taken straight from hp rather than through Fx_Damage, so the floor of 0 and the knock-out
    // are handled here.
    r->hp -= 1;
    if (r->hp <= 0) {
        r->hp = 0;
        Fx_KnockOut(player);
    }
}
