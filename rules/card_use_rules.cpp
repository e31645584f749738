/*
 * Decides whether a card can be used now, prices it in stars and draws a random usable card.
 * Rule_CanUseCard runs its checks in order from timing to the card's own condition, and the first
 * failure ends it. The price is worked out afresh from the player's level, stars and held cards,
 * and for some cards from the hands in play. The random draw runs the same checks with cost and
 * level switched off. The match, battle and board are only read; the installed snowball questions
 * are the one piece of state kept here.
 */
#include "rules/card_use_rules.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "board/field_info.h"
#include "database/card_def.h"
#include "match/state/card_id_mappings.h"
#include "database/unit_def.h"
#include "match/state/battle_state.h"
#include "match/state/coop_profile_calls.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "rules/card_rule_queries.h"
#include "rules/field_effects.h"
#include "rules/status_effects.h"
#include "shell/base/plain_shuffle.h"

namespace {

bool IsOneOf(int32_t id, std::initializer_list<int32_t> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The co-op class skills skip the first group of checks (the card table has no use-kind column:
// these are the records of that use kind).
bool HasSkillUseKind(int32_t cardId)
{
    return cardId >= 2651 && cardId <= 2689;
}

SSnowballFightQueries g_SnowballFightQueries;

bool SnowballFightRunning()
{
    return g_SnowballFightQueries.running && g_SnowballFightQueries.running();
}

int SnowballRole(int player)
{
    return g_SnowballFightQueries.role ? g_SnowballFightQueries.role(player) : -1;
}

template <class Pred>
bool AnyRecord(Pred pred)
{
    for (size_t i = 0; i < g_Players.size(); ++i)
        if (pred(int(i), g_Players[i]))
            return true;
    return false;
}

template <class Pred>
bool AnotherRecord(int user, Pred pred)
{
    // The user is skipped by index, so a card that needs another player cannot be satisfied by its
    // own user.
    return AnyRecord([&](int i, const CInGamePlayer& r) { return i != user && pred(i, r); });
}

bool Alive(const CInGamePlayer& r) { return r.hp > 0; }
bool NotKo(const CInGamePlayer& r) { return !Match_IsKnockedOut(r); }
bool Targetable(const CInGamePlayer& r) { return Match_IsPlayerTargetable(r); }
bool Teammate(const CInGamePlayer& user, int i) { return Match_IsSameTeam(user, i); }

bool PanelHoldsCard(int panel)
{
    return panel >= 0 && panel < int(g_Board.panels.size()) && g_Board.panels[size_t(panel)].card.cardId != 0;
}

bool StandsOnIce(const CInGamePlayer& r)
{
    return r.panel >= 0 && r.panel < int(g_Board.panels.size()) &&
           g_Board.panels[size_t(r.panel)].GetBaseKind() == PanelIce;
}

bool CanHoldTrap(int panel)
{
    if (panel < 0 || panel >= int(g_Board.panels.size()))
        return false;
    const int32_t c = g_Board.panels[size_t(panel)].card.cardId;
    // A trap may go on an empty panel or take the place of card 760 or 2606; a different card
    // blocks it.
    return c == 0 || c == 760 || c == 2606;
}

bool HasStarsFor(const CInGamePlayer& r, int player, bool checkCost, int32_t amount)
{
    if (!checkCost || Rule_HasStatusEffect(player, 1004))
        return true;
    return r.stars >= amount;
}

// The condition of the card id (true for a card without one).
bool CardCondition(int32_t c, int p, const CInGamePlayer& u, bool checkCost)
{
    const bool battle = Rule_IsBattleActive();
    const int panels = int(g_Board.panels.size());
    auto validPanel = [&](int32_t x) { return x >= 0 && x < panels; };
    switch (c) {
    case 101: case 2641:
        return AnyRecord([](int, const CInGamePlayer& r) { return Alive(r); });
    case 106: case 2619:
        // At level 4 the user needs 50 stars here when the cost is checked.
        return HasStarsFor(u, p, checkCost, (u.level + 1) * 10) &&
               AnotherRecord(p, [&](int i, const CInGamePlayer& r) {
                   return !Teammate(u, i) && NotKo(r) && Targetable(r);
               });
    case 107: case 125:
        return AnotherRecord(p, [](int, const CInGamePlayer& r) { return Alive(r); });
    case 110:
        return AnotherRecord(p, [](int, const CInGamePlayer& r) { return NotKo(r) && Targetable(r); });
    case 2626:
        // Records 0 to 3 are the regular players, so only a later record can satisfy this card.
        return AnotherRecord(p, [](int i, const CInGamePlayer& r) { return i >= 4 && NotKo(r) && Targetable(r); });
    case 111:
        return AnyRecord([](int, const CInGamePlayer& r) { return r.hp >= r.maxHp; });
    case 123:
        return HasStarsFor(u, p, checkCost, (u.level + 1) * 5);
    case 126:
        return Rule_GetLatestModeStatus(p, 0) != 126;
    case 132: case 153: case 761: case 2612:
        return AnotherRecord(p, [&](int i, const CInGamePlayer& r) {
            return !Teammate(u, i) && NotKo(r) && Targetable(r);
        });
    case 142: {
        const int o = Rule_GetBattleOpponent(p);
        // The battle test comes first, so combatants left from an earlier battle cannot pass on
        // the board.
        return battle && Match_IsValidPlayerIndex(o) && !g_Players[size_t(o)].hand.empty();
    }
    case 2636:
        return battle && AnotherRecord(p, [&](int i, const CInGamePlayer& r) {
                   return Teammate(u, i) && r.hand.size() >= 2;
               });
    case 143: case 2615:
        return AnyRecord([](int, const CInGamePlayer& r) { return r.hp == 1; });
    case 144:
        // During a neutral encounter the card needs a battle against a player; at other times it
        // is refused in battle.
        if (g_NeutralEncounterActive)
            return battle && Match_IsValidPlayerIndex(Rule_GetBattleOpponent(p));
        return !battle;
    case 145: case 1047:
        return AnyRecord([](int, const CInGamePlayer& r) { return NotKo(r) && Targetable(r); });
    case 147:
        // A user on no valid panel passes too, because PanelHoldsCard answers false for an index
        // outside the board.
        return Match_CountHandCardsOfKind(u, CARD_KIND_TRAP) > 0 || !PanelHoldsCard(u.panel);
    case 161:
        return u.hand.size() >= 3;
    case 165:
        return u.hp > 1;
    case 212:
        return u.stars < 50;
    case 258:
        return AnyRecord([](int, const CInGamePlayer& r) { return r.hp == 0; });
    case 260:
        return g_NeutralEncounterActive != 1;
    case 762:
        // Cards 762 and 763 split on the same mark: one needs it absent or out of range, the other
        // valid, so they are never both usable by one player.
        return !validPanel(u.markedPanel);
    case 763:
        return validPanel(u.markedPanel);
    case 1000:
        return HasStarsFor(u, p, checkCost, (u.level + 1 + Rule_CountHeldCards(u, 1045)) * 5);
    case 1009:
        return AnotherRecord(p, [](int i, const CInGamePlayer& r) {
            const SUnitDef* unit = Db_FindUnit(r.unitId);
            return i < 4 && NotKo(r) && Targetable(r) && unit && unit->hyperCard != 0;
        });
    case 1024: case 2602:
        return AnotherRecord(p, [&](int i, const CInGamePlayer& r) {
            return !Teammate(u, i) && r.hp >= r.maxHp && Targetable(r);
        });
    case 1100:
        return g_GameMode == 1;
    case 1108: case 2648: case 2658: case 2659:
        return AnotherRecord(p, [&](int i, const CInGamePlayer& r) { return Teammate(u, i) && r.hp <= 0; });
    case 2618: case 2634:
        return AnyRecord([](int, const CInGamePlayer& r) {
            // Either status rules a boss out, so 2618 and 2634 cannot both be aimed at the only
            // boss in play.
            return Match_IsCoopBoss(r) && !Rule_RecordHasStatus(r, 2618) && !Rule_RecordHasStatus(r, 2634);
        });
    case 2625: {
        const int o = Rule_GetBattleOpponent(p);
        return battle && Match_IsValidPlayerIndex(o) && Match_IsCoopBoss(g_Players[size_t(o)]);
    }
    case 2651:
        return AnotherRecord(p, [&](int i, const CInGamePlayer& r) {
            return Teammate(u, i) && Alive(r) && !Rule_RecordHasStatus(r, 2651);
        });
    case 2686:
        return AnotherRecord(p, [&](int i, const CInGamePlayer& r) { return Teammate(u, i) && NotKo(r); });
    default:
        return true;
    }
}

} // namespace

void Rule_SetSnowballFightQueries(const SSnowballFightQueries& queries)
{
    g_SnowballFightQueries = queries;
}

bool Rule_CanUseCard(int32_t cardId, int player, bool checkCost, bool checkLevel)
{
    const CInGamePlayer* u = Match_GetPlayer(player);
    const SCardDef* def = Db_FindCard(cardId);
    // The steps below use both pointers without testing them again.
    if (!u || !def)
        return false;
    // 1. Timing, traps on ice, gifts only.
    if (!HasSkillUseKind(cardId)) {
        if (def->useTiming == 0 || def->useTiming == 5)
            return false;
        if (def->kind == CARD_KIND_TRAP && StandsOnIce(*u))
            return false;
        // Unit 10021 and a holder of card 133 are limited to gifts; ids with the skill use kind
        // escape this along with the timing and ice checks.
        if ((u->unitId == 10021 || Rule_CountHeldCards(*u, 133) > 0) && def->kind != CARD_KIND_GIFT)
            return false;
    }
    // 2. Board or battle.
    const bool battle = Rule_IsBattleActive();
    // Timing 1 is refused in battle and timing 2 outside it; timing 3 passes in both.
    if ((def->useTiming == 1 && battle) || (def->useTiming == 2 && !battle))
        return false;
    // 3. Co-op only cards.
    if (g_GameMode != 3 &&
        (IsOneOf(cardId, {1106, 1107, 1108, 1109, 2651, 2653, 2654, 2656, 2657, 2658, 2659, 2661, 2662, 2686,
                          2688, 2689})))
        return false;
    // 4. Snowball cards.
    if (g_GameMode == 5 && SnowballFightRunning()) {
        // While the fight runs, the card of the player's own role is the only one accepted, so a
        // player with role -1 can use none.
        const int role = SnowballRole(player);
        if (!((cardId == 1110 && role == 0) || (cardId == 1111 && role == 1)))
            return false;
    } else if (cardId == 1110 || cardId == 1111) {
        return false;
    }
    // 5. Battle sides.
    if (def->useTiming == 2) {
        // Side 2 asks for the first combatant and side 3 for the second; other values set no
        // limit.
        if (def->battleSide == 2 && !Rule_IsFirstCombatant(player))
            return false;
        if (def->battleSide == 3 && !Rule_IsSecondCombatant(player))
            return false;
    }
    // 6. Level.
    if (checkLevel && def->minLevel - Rule_CountHeldCards(*u, 1045) > u->level)
        return false;
    // 7. Cost.
    if (checkCost && !Rule_HasStatusEffect(player, 1004) && !Rule_IsFieldEffectActive(2562) &&
        Rule_GetCardStarCost(cardId, player) > u->stars)
        return false;
    // 8. Traps need a panel that takes them.
    if (def->kind == CARD_KIND_TRAP && !CanHoldTrap(u->panel))
        return false;
    // 9. The card's own condition.
    return CardCondition(cardId, player, *u, checkCost);
}

int32_t Rule_GetCardStarCost(int32_t cardId, int player)
{
    const SCardDef* def = Db_FindCard(cardId);
    int32_t cost = def && def->starCost > 0 ? def->starCost : 0;
    const CInGamePlayer* u = Match_GetPlayer(player);
    if (u) {
        const int32_t level = u->level;
        // These formulas replace the table price and need a valid player. At level 3, card 106
        // costs 40, card 123 costs 20 and card 750 costs 12.
        if (IsOneOf(cardId, {106, 764, 2619})) {
            cost = (level + 1) * 10;
        } else if (IsOneOf(cardId, {123, 757, 761, 1030, 2612, 2622})) {
            cost = (level + 1) * 5;
        } else if (cardId == 750) {
            cost = (level + 1) * 3;
        } else if (cardId == 129) {
            // Teammates' hands count as well: hands of 3, 2 and 4 cards among the other records
            // make a price of 45.
            int32_t n = 0;
            for (size_t i = 0; i < g_Players.size(); ++i)
                if (int(i) != player)
                    n += int32_t(g_Players[i].hand.size());
            cost = 5 * n;
        } else if (IsOneOf(cardId, {133, 2618, 2634})) {
            // Integer division drops the remainder, so 57 stars give a price of 5.
            cost = u->stars / 10;
        } else if (cardId == 758 || cardId == 759) {
            cost = 5 * int32_t(u->hand.size());
        }
    }
    if (cardId == 2567)
        cost = 5 * g_RansomNoteCount;
    // Negative prices are lifted to 0 before the surcharge, so two held copies of 1045 add their
    // full 10 stars.
    cost = std::max(cost, 0);
    if (u)
        cost += 5 * Rule_CountHeldCards(*u, 1045);
    // Compared after the surcharge: a player who cannot pay for 1030 gets it free, so the cost
    // check never refuses it.
    if (cardId == 1030 && u && u->stars < cost)
        cost = 0;
    return cost;
}

int32_t Rule_GetCardPickWeight(int32_t cardId)
{
    const SCardDef* def = Db_FindCard(cardId);
    // An unknown card still weighs 1.
    return (def ? def->minLevel : 0) + 1;
}

int32_t Match_PickRandomUsableCard(int player)
{
    std::vector<int32_t> cards;
    const bool coop = Match_IsCoopMode();
    for (const auto& [id, def] : g_CardDefs) {
        if (id == 1023 || (id >= 1106 && id <= 1109))
            continue;
        const bool ownCounterpart = Db_GetCoopCardVariant(id, false) == id;
        // Co-op keeps ids that map to themselves and are allowed in its deck. Other modes drop
        // such ids from 2602 to 2650, and drop 2646 to 2650 whether or not they map to themselves.
        if (coop) {
            if (!ownCounterpart || !Match_IsCardAllowedInCoopDeck(id))
                continue;
        } else if ((id >= 2602 && id <= 2650 && ownCounterpart) || (id >= 2646 && id <= 2650)) {
            continue;
        }
        // With both flags off, the drawn card may be one the player could not afford or is too low
        // in level for.
        if (Rule_CanUseCard(id, player, false, false))
            cards.push_back(id);
    }
    // The front of an empty list must not be read, so 0 is returned before the shuffle.
    if (cards.empty())
        return 0;
    Game_ShuffleInts(cards);
    return cards.front();
}
