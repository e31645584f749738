/*
 * Decides, card by card, whether a computer player should play a card now, answering yes or no.
 * The switch in Rule_RateCardForCpu either tests the match state directly or hands over to a
 * helper, which mostly adds up a score in percent and rolls it against std::rand. Because of those
 * rolls, the same question asked twice can get different answers. Scores come from the shared
 * g_Players and g_Board and from the battle model's ratings. One helper lowers star counts in
 * g_Players for a moment and restores them before returning, so the match is left as it was.
 */
#include "rules/cpu_card_ratings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "board/field_info.h"
#include "database/card_def.h"
#include "match/state/card_id_mappings.h"
#include "database/unit_def.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/norma_goals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "rules/card_rule_queries.h"
#include "rules/card_use_rules.h"
#include "rules/cpu_battle_model.h"
#include "rules/field_effects.h"
#include "rules/status_effects.h"

namespace {

// The roll is 0 to 99 and the comparison includes equality, so 30.0 passes on 31 of 100 rolls and
// 0.0 still passes on a roll of 0. From 99.0 up it always passes, and a negative score never does,
// so callers need not clamp their sums.
bool Chance(double v)
{
    return double(std::rand() % 100) <= v;
}

// Shuts out the roll of 0 that lets a zero score through in Chance; the cards that use this are
// refused outright at zero or below.
bool PositiveChance(double v)
{
    return v > 0.0 && Chance(v);
}

const SUnitDef* Unit(const CInGamePlayer& r)
{
    return Db_FindUnit(r.unitId);
}

int CountClass2(const CInGamePlayer& r)
{
    int n = 0;
    for (const SHandCard& c : r.hand)
        n += Rule_CardClass(c.cardId) == CARD_CLASS_HYPER ? 1 : 0;
    return n;
}

bool GoalMet(int p, const CInGamePlayer& r)
{
    return Match_IsNormaReached(r.normaType, p, true);
}

bool HasStarGoal(const CInGamePlayer& r)
{
    return Match_GetNormaKind(r.normaType) == 1;
}

// 111 and 143: what the knock-outs would gain against what they would cost.
bool KnockOutBalance(int p, bool (*hit)(const CInGamePlayer&))
{
    // A player who would be hit counts 1 + level, or minus twice the level if it is p; everyone
    // not hit costs 1. With p unhit (-1), one level 2 rival hit (+3) and two rivals unhit (-2),
    // the sum is 0, which is still enough.
    int s = 0;
    for (size_t i = 0; i < g_Players.size(); ++i) {
        const CInGamePlayer& r = g_Players[i];
        if (int(i) == p)
            s += hit(r) ? -2 * r.level : -1;
        else
            s += hit(r) ? 1 + r.level : -1;
    }
    return s >= 0;
}

bool LootBandit(int p, const CInGamePlayer& r)
{
    // Seven or more cards in hand rule the card out before any roll is made.
    if (r.hand.size() > 6)
        return false;
    int n = 0;
    for (size_t i = 0; i < g_Players.size(); ++i)
        if (int(i) != p && g_Players[i].panel == r.panel && !g_Players[i].hand.empty())
            ++n;
    // Each other player on the same panel with cards in hand adds 40, so one gives 41 passing
    // rolls in 100 and three make it certain.
    return Chance(40.0 * n);
}

// The score depends on whose home panel p stands on: its own, another player's, or nobody's. Each
// branch sets g, and a single roll at the end decides.
bool TrapRule(int32_t card, int p, const CInGamePlayer& r)
{
    // Stays -1 when the panel is nobody's home; otherwise the first player found with this home
    // panel is taken.
    int o = -1;
    for (size_t i = 0; i < g_Players.size() && o < 0; ++i)
        if (g_Players[i].homePanel == r.panel)
            o = int(i);
    const double room = Rule_CpuRateHandRoom(p, card);
    double g;
    if (o == p) {
        if (card == 203) {
            g = room + 80.0;
        } else if (card == 1008) {
            // On its own home panel the score is 5 per point of the unit's attack, so attack 2
            // gives 10. A missing unit or an attack of 0 or less leaves 0.5, which passes only on
            // a roll of 0.
            const SUnitDef* u = Unit(r);
            g = u && u->attack > 0 ? 5.0 * u->attack : 0.5;
        } else {
            g = 0.5;
        }
    } else if (o >= 0) {
        const CInGamePlayer& h = g_Players[size_t(o)];
        switch (card) {
        case 203: g = 1.0; break;
        case 205: g = Match_IsNormaReached(h.normaType, o, true) ? 100.0 : room * 0.5 + 90.0; break;
        case 207: g = r.hp < 3 ? 1.0 : Rule_CpuRateBattle(p, o, true); break;
        case 209:
            // Compares the home's owner with p: 10 per extra card and 2 per extra star. An owner
            // with 4 cards and 30 stars against 2 cards and 10 stars gives 20 + 40 = 60; if p is
            // far enough ahead, the score is negative and the card is refused.
            g = double(int(h.hand.size()) - int(r.hand.size())) * 10.0 + double(h.stars - r.stars) * 2.0;
            break;
        case 212: g = double(h.stars / 2) + 50.0; break;
        case 1008: {
            const SUnitDef* u = Unit(h);
            g = u && u->attack >= 1 ? 1.0 : room * 0.5 + 90.0;
            break;
        }
        default: g = room * 0.5 + 90.0; break;
        }
    } else if (card == 207) {
        // Below 3 hit points the score is only 1; from there it climbs from 50 at 3 hit points to
        // 100 at 8.
        g = r.hp < 3 ? 1.0 : 10.0 * r.hp + 20.0;
    } else if (card == 209) {
        int k = 0;
        for (size_t i = 0; i < g_Players.size(); ++i)
            if (int(i) != p && g_Players[i].stars > r.stars)
                ++k;
        // k counts the players with strictly more stars than p. Two give 80 and three give 100,
        // while none or one leaves 10.
        g = k >= 2 ? (k + 2) * 20.0 : 10.0;
    } else {
        g = room * 0.5 + 50.0;
    }
    return Chance(g);
}

bool Roswen(int32_t card, int p, const CInGamePlayer& r)
{
    double v = 0.0;
    for (size_t i = 0; i < g_Players.size(); ++i) {
        const CInGamePlayer& o = g_Players[i];
        if (int(i) == p || Match_IsKnockedOut(o) || (card == 2613 && !Match_IsSameTeam(r, int(i))))
            continue;
        if (!Rule_PanelsWithinSquare(r.panel, o.panel, 2))
            continue;
        // Within the square, unit 20006 pulls the score down by 20, while others add half their
        // battle rating, which lowers the score when that rating is negative.
        v += o.unitId == 20006 ? -20.0 : 0.5 * Rule_CpuRateBattle(p, int(i), false);
    }
    if (r.unitId == 20006)
        v += 10.0 * r.hp;
    return Chance(v);
}

bool SweetEater(int32_t card, int p, const CInGamePlayer& r)
{
    const SUnitDef* u = Unit(r);
    // Missing hit points are measured against the unit definition's maximum, not the player's own
    // maxHp. Without a definition the maximum counts as 0, so d cannot be positive.
    const int d = (u ? u->maxHp : 0) - r.hp;
    int k = 0, s = 0, m = 9999;
    for (size_t i = 0; i < g_Players.size(); ++i) {
        const CInGamePlayer& o = g_Players[i];
        if (int(i) == p || o.hp == 0 || (card == 2639 && Match_IsSameTeam(r, int(i))))
            continue;
        ++k;
        s += o.hp;
        m = std::min(m, o.hp);
    }
    float v = 0.0f;
    // The score needs d to cover at least the lowest hit points among the counted players. With 4
    // missing and others at 2, 3 and 5, it is 4 / 10 * 99 = 39.6. Testing s first also avoids a
    // division by zero.
    if (s > 0 && d > 0 && d >= m)
        v = (float(d) / float(s)) * (33.0f * float(k));
    return Chance(double(v));
}

bool Ottoline(int32_t card, const CInGamePlayer& r)
{
    // The card that matches the variant of 755 reaches range 1 and hit points up to 4; the others
    // handled here use range 0 and a limit of 2. No roll is involved: one player within the limit
    // is enough.
    const bool isTrue = card == Db_GetCoopCardVariant(755, true);
    const int range = isTrue ? 1 : 0;
    const int t = isTrue ? 4 : 2;
    for (int32_t i : Match_ListPlayersInRange(r, range, true, false)) {
        const CInGamePlayer* o = Match_GetPlayer(i);
        if (!o || (card == 2620 && Match_IsSameTeam(r, i)))
            continue;
        if (o->hp >= 0 && o->hp <= t)
            return true;
    }
    return false;
}

bool Nemeth(int32_t card, int p, const CInGamePlayer& r)
{
    int s = 0;
    for (size_t i = 0; i < g_Players.size(); ++i)
        if (int(i) != p && !(card == 2612 && Match_IsSameTeam(r, int(i))))
            s += g_Players[i].hp;
    const bool star = HasStarGoal(r);
    // The other players' summed hit points choose which kind of goal suits the card. At level 2 a
    // sum of 7 or more wants a star goal, and 6 or less wants any other kind.
    return s - 3 > r.level + 1 ? star : !star;
}

// The goal test of card 1001 as if its base cost had been paid.
bool GoalMetAfterPaying(int p, int32_t card)
{
    const SCardDef* def = Db_FindCard(card);
    // An unknown card or a cost that is not positive counts as free, so the goal is then tested on
    // the unchanged stars.
    const int cost = def && def->starCost > 0 ? def->starCost : 0;
    std::vector<int32_t> saved;
    for (const CInGamePlayer& r : g_Players)
        saved.push_back(r.stars);
    // Lowered as the star loss with team sharing would lower them, then put back exactly.
    CInGamePlayer& r = g_Players[size_t(p)];
    // The player pays first and teammates cover the rest in index order. For a cost of 20 with 12
    // own stars and a teammate holding 15, the player drops to 0 and the teammate to 7. A
    // remainder nobody can cover is dropped, and no count goes below zero through this.
    int left = cost;
    const int own = std::min(r.stars, left);
    r.stars -= own;
    left -= own;
    for (size_t i = 0; i < g_Players.size() && left > 0; ++i) {
        if (int(i) == p || !Match_IsSameTeam(r, int(i)))
            continue;
        const int take = std::min(g_Players[i].stars, left);
        g_Players[i].stars -= take;
        left -= take;
    }
    // The goal query takes a player index and no star count, so it has to run while the records
    // are lowered. Any return added between the lowering and the restore loop would leave players
    // short of stars.
    const bool met = Match_IsNormaReached(r.normaType, p, true);
    for (size_t i = 0; i < g_Players.size(); ++i)
        g_Players[i].stars = saved[i];
    return met;
}

bool SolitaryWagon(int p, const CInGamePlayer& r)
{
    // Each hit point above 3 adds 10 and each one below takes 10 away. With a cost room of 50 and
    // 5 hit points this gives 10 + 5 + 20 = 35, or 65 if the goal would be met after paying and is
    // not a star goal.
    double v = Rule_CpuRateCostRoom(p, 1001) * 0.2 + 5.0 + (r.hp - 3) * 10.0;
    if (r.hp > 2 && GoalMetAfterPaying(p, 1001)) {
        if (!Rule_CpuHasStarGoal(p))
            v += 30.0;
        else if (r.hp > 3)
            v += 20.0;
        else
            v += 5.0;
    }
    return PositiveChance(v);
}

bool Ambush(int p, const CInGamePlayer& r)
{
    double v = 0.0;
    for (size_t i = 0; i < g_Players.size(); ++i) {
        const CInGamePlayer& o = g_Players[i];
        if (int(i) == p || o.hp <= 0 || Match_IsSameTeam(r, int(i)) || o.panel != r.panel)
            continue;
        const double rating = Rule_CpuRateBattle(p, int(i), true);
        // One opponent rated below -20 vetoes the card, however good the others are. Otherwise the
        // ratings add up and must exceed 15 before the roll: 10 and 8 give 18.
        if (rating < -20.0)
            return false;
        v += rating;
    }
    return v > 15.0 && Chance(v);
}

// Judges the card by the dearest other card in hand that p could use. Cards 251 and 1004 are left
// out of that comparison.
bool President(int p, const CInGamePlayer& r)
{
    if (Rule_RecordHasStatus(r, 1004) || r.hand.empty())
        return false;
    const int32_t ambush = Db_GetCoopCardVariant(1002, true);
    int m = 0;
    for (const SHandCard& c : r.hand) {
        const int32_t card = c.cardId;
        if (card == 251 || card == 1004 || !Rule_CanUseCard(card, p, true, true))
            continue;
        // These two must also pass their own rating, which can roll the dice, so their share in
        // the result may change from call to call.
        if ((card == 1001 || card == ambush) && !Rule_RateCardForCpu(card, p))
            continue;
        m = std::max(m, Rule_GetCardStarCost(card, p));
    }
    // A cost of 15 is the least that counts and gives a score of 45; from 69 up the roll cannot
    // fail.
    return m >= 15 && PositiveChance(m + 30.0);
}

bool Mimic(int p, const CInGamePlayer& r)
{
    if (CountClass2(r) == 0)
        return false;
    int c1 = 0, c2 = 0;
    for (int i = 0; i < 4 && i < int(g_Players.size()); ++i) {
        const CInGamePlayer& o = g_Players[size_t(i)];
        const SUnitDef* u = Unit(o);
        // The unit pointer is tested before its hyperCard is read, so a player without a unit
        // definition is passed over.
        if (Match_IsKnockedOut(o) || i == p || o.hand.empty() || !u || u->hyperCard == 0 ||
            !(Match_IsSameTeam(r, i) || Match_IsPlayerTargetable(o)))
            continue;
        for (size_t k = 0; k < o.hand.size(); ++k)
            if (Rule_CardClass(o.hand[k].cardId) == CARD_CLASS_HYPER && Match_IsHandCardVisible(p, i, int(k)))
                ++c1;
        c2 += int(o.hand.size());
    }
    // c1 counts the hyper cards p can see in the others' hands, c2 all the cards there. With none
    // visible, 5 cards give 10 and 7 cards give 50.
    const int v = (c1 == 1 || c2 > 6) ? 50 : c1 >= 2 ? 80 : 2 * c2;
    if (v <= 0 || std::rand() % 100 > v)
        return false;
    // Passing this roll is not enough: the hand must also hold a card dear enough for President,
    // which makes a roll of its own.
    return President(p, r);
}

// Compares the player's own stars or wins with the amount for the current goal.
bool GoalAmountReached(const CInGamePlayer& r)
{
    const int amount = Match_GetNormaAmount(r, r.normaType);
    return HasStarGoal(r) ? r.stars >= amount : r.wins >= amount;
}

} // namespace

// A player index without a record and a card without a case both answer true, so a new card counts
// as worth playing until it gets a case here.
bool Rule_RateCardForCpu(int32_t cardId, int player)
{
    const CInGamePlayer* rp = Match_GetPlayer(player);
    if (!rp)
        return true;
    const CInGamePlayer& r = *rp;
    const int p = player;
    switch (cardId) {
    case 756:
        return false;
    case 102: case 2607: {
        size_t total = 0;
        for (const CInGamePlayer& o : g_Players)
            total += o.hand.size();
        return total <= 8;
    }
    case 111:
        return KnockOutBalance(p, [](const CInGamePlayer& o) { return o.hp >= o.maxHp; });
    case 143: case 2615:
        return KnockOutBalance(p, [](const CInGamePlayer& o) { return o.hp == 1; });
    case 126:
        // Two rolls in a row: 11 of 100 get past the first, and only then does LootBandit make its
        // own.
        return std::rand() % 100 <= 10 && LootBandit(p, r);
    case 1042:
        return LootBandit(p, r);
    case 147: {
        const int traps = Match_CountHandCardsOfKind(r, CARD_KIND_TRAP);
        // No trap and one trap both score 30; three score 90, and four or more always pass.
        return Chance(traps > 0 ? 30.0 * traps : 30.0);
    }
    case 251:
        for (size_t i = 0; i < g_Players.size(); ++i)
            if (int(i) != p && g_Players[i].hp > 0)
                return true;
        return false;
    case 115: case 200: case 201: case 202: case 203: case 204: case 205: case 206: case 207: case 208:
    case 209: case 210: case 211: case 212: case 1008: case 1010: case 1021: case 1026: case 1044: case 1049:
        return TrapRule(cardId, p, r);
    case 119: case 2613:
        return Roswen(cardId, p, r);
    case 133:
        return r.unitId != 20030 && PositiveChance(10.0 * double(r.hand.size()));
    case 2618:
        return true;
    case 136: case 1043: case 1045: case 2608:
        return r.unitId != 20030;
    case 148: case 2638:
        return Chance(r.unitId == 20024 ? 94.0 : r.unitId == 20030 ? 0.0 : 10.0);
    case 149: case 2639:
        return SweetEater(cardId, p, r);
    case 754: case 755: case 2620: case 2621:
        return Ottoline(cardId, r);
    case 757: case 2622: {
        int sum = 0;
        for (const CInGamePlayer& o : g_Players)
            if (o.hp > 0 && o.hp < o.maxHp)
                sum += std::min(o.maxHp - o.hp, r.level + 1) * 5;
        // Each wounded player still standing is worth 5 per hit point regained, capped at level +
        // 1 points. At level 2, players missing 5 and 1 give 15 + 5 = 20, which must exceed the
        // card's cost.
        return sum > Rule_GetCardStarCost(cardId, p);
    }
    case 758: {
        double v = 20.0 * double(r.hand.size());
        // Takes off 20 when paying would leave fewer stars than the current goal's amount, so
        // three cards in hand score 40 instead of 60.
        if (r.stars - Rule_GetCardStarCost(758, p) < Match_GetNormaAmount(r, r.normaType))
            v -= 20.0;
        return PositiveChance(v);
    }
    case 759:
        return !HasStarGoal(r) || r.stars >= Match_GetNormaAmount(r, r.normaType);
    case 761: case 2612:
        return Nemeth(cardId, p, r);
    case 1001:
        return SolitaryWagon(p, r);
    case 1002: case 2603:
        return Ambush(p, r);
    case 1003: {
        double v = Rule_CpuRateHandRoom(p, 1003) * 0.4 + 50.0 - 20.0 * CountClass2(r);
        bool stacked = false;
        for (const CInGamePlayer& o : g_Players)
            for (const SStatusEffect& e : o.statusEffects)
                stacked = stacked || (e.cardId == 1003 && e.stacks > 1);
        // A stack of card 1003 above 1 on any player, p included, costs 48 points.
        return PositiveChance(stacked ? v - 48.0 : v);
    }
    case 1004:
        return President(p, r);
    case 1006:
        return Chance(GoalMet(p, r) && Rule_IsBoardEventActive(6) ? 70.0 : 8.0);
    case 1007: {
        int s = 0;
        for (size_t i = 0; i < g_Players.size(); ++i)
            if (int(i) != p)
                s += Match_GetHandLimit(g_Players[i]) - int(g_Players[i].hand.size());
        // s is the free hand space of all the others together, and a hand over its limit reduces
        // it. At least 4 is needed, which scores 40; 10 or more always passes.
        return s >= 4 && Chance(10.0 * s);
    }
    case 1009:
        return Mimic(p, r);
    case 1022:
        return PositiveChance(10.0 * r.trapHits);
    case 1024: case 2602: {
        int b = 0;
        for (size_t i = 0; i < g_Players.size(); ++i) {
            const CInGamePlayer& o = g_Players[i];
            if (int(i) == p || o.hp < o.maxHp || Match_IsSameTeam(r, int(i)))
                continue;
            // Only the best opponent at full hit points counts, not the sum. The rating is cut to
            // a whole number first, so 55.7 becomes 35; at 20 or less the card is refused.
            b = std::max(b, int(Rule_CpuRateBattle(p, int(i), true)) - 20);
        }
        return b > 0 && std::rand() % 100 <= b;
    }
    case 1025:
        return std::rand() % 100 <= 45;
    case 1028: {
        if (r.hand.empty())
            return false;
        double v = 0.0;
        for (const SHandCard& c : r.hand) {
            const SCardDef* d = Db_FindCard(c.cardId);
            if (d)
                v += d->cardClass == CARD_CLASS_HYPER ? -20.0 : 20.0;
        }
        return PositiveChance(v);
    }
    case 1029: {
        double v = 0.0;
        for (const CPanel& panel : g_Board.panels) {
            if (panel.card.cardId == 0)
                continue;
            const int owner = panel.card.owner;
            // A card laid by an opponent adds 10; one laid by p, a teammate or no valid player
            // takes off 20. Three from opponents and one of p's own leave 10. The owner index is
            // checked before the team query uses it.
            v += Match_IsValidPlayerIndex(owner) && owner != p && !Match_IsSameTeam(r, owner) ? 10.0 : -20.0;
        }
        return PositiveChance(v);
    }
    case 1030:
        // At level 3 the line is 20 stars: below it the score is 90, from there on 40.
        return r.unitId != 20030 && Chance(r.stars < (r.level + 1) * 5 ? 90.0 : 40.0);
    case 1031:
        return r.unitId != 20030 && GoalMet(p, r) && Chance(95.0);
    case 1048:
        return !HasStarGoal(r);
    case 1050:
        return GoalAmountReached(r);
    case 1051:
        return r.unitId != 20019 && r.hp > 2;
    case 1100:
        return Chance(3.0);
    case 2637: {
        const int mates = Match_CountTeammates(r);
        if (mates == 0)
            return false;
        int k = 0;
        for (size_t i = 0; i < g_Players.size(); ++i)
            if (Match_IsSameTeam(r, int(i)) && Match_IsKnockedOut(g_Players[i]))
                ++k;
        // With one or two teammates a single knock-out is enough; with more, two are needed.
        return mates <= 2 ? k >= 1 : k >= 2;
    }
    default:
        return true;
    }
}
