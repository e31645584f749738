/*
 * Answers the board decisions of a computer player from the live match state, mixing fixed scores
 * with random numbers so that equal situations can end differently. Card targets are mostly found
 * by scoring each record and taking the highest score. A move is planned in two steps that share
 * the record's cpuDestination: Rule_ChooseCpuDestination stores one panel, and
 * Rule_ChooseCpuNextPanel later walks back from it to pick a branch. Both read
 * g_PanelRouteRecords, so the route search for the move has to be done before them.
 */
#include "rules/cpu_turn_choices.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "board/field_info.h"
#include "board/highlight_groups.h"
#include "database/card_def.h"
#include "match/state/card_id_mappings.h"
#include "database/unit_def.h"
#include "engine/random.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/norma_goals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/route_records.h"
#include "rules/card_use_rules.h"
#include "rules/cpu_battle_model.h"
#include "rules/cpu_card_ratings.h"
#include "rules/cpu_panel_weights.h"
#include "rules/status_effects.h"

namespace {

int32_t CardAt(const CInGamePlayer& r, int index)
{
    // The negative test must come before the cast to size_t, which would turn -1 into a huge
    // index.
    return index >= 0 && size_t(index) < r.hand.size() ? r.hand[size_t(index)].cardId : 0;
}

const SCardDef* Def(int32_t card)
{
    return Db_FindCard(card);
}

// An id without a definition counts as not healing.
bool IsHealing(int32_t card)
{
    const SCardDef* d = Def(card);
    return d && d->effectCategory == 7;
}

} // namespace

// Works in three stages. At 1 hit point the first usable healing card wins outright. Without
// status 1004 a single random card is tried, and any failed test ends the call with -1. With
// status 1004 all usable cards costing 15 or more are gathered and the dearest is favoured.
int Rule_ChooseCpuHandCard(int player)
{
    const CInGamePlayer* rp = Match_GetPlayer(player);
    if (!rp)
        return -1;
    const CInGamePlayer& r = *rp;
    const int n = int(r.hand.size());
    if (n == 0)
        return -1;
    // This pass asks only whether the card can be used; neither the chance below nor
    // Rule_RateCardForCpu can hold healing back here.
    if (r.hp == 1)
        for (int i = 0; i < n; ++i)
            if (IsHealing(CardAt(r, i)) && Rule_CanUseCard(CardAt(r, i), player, true, true))
                return i;
    // The fuller the hand, the likelier a card is played: with two cards, 60 of the 100 remainders
    // go on to the pick.
    const int chance = n == 1 ? 30 : n == 2 ? 60 : n == 3 ? 90 : 95;
    int j1004 = -1;
    for (int i = 0; i < n && j1004 < 0; ++i)
        if (CardAt(r, i) == 1004)
            j1004 = i;
    if (!Rule_RecordHasStatus(r, 1004)) {
        if (std::rand() % 100 >= chance)
            return -1;
        int pick = std::rand() % n;
        // A pick that costs 20 stars or more gives way to card 1004 when the hand holds one, and
        // the tests below then apply to 1004.
        if (Rule_GetCardStarCost(CardAt(r, pick), player) >= 20 && j1004 >= 0)
            pick = j1004;
        const int32_t card = CardAt(r, pick);
        if (!Rule_CanUseCard(card, player, true, true) || !Rule_RateCardForCpu(card, player))
            return -1;
        if (r.hp < r.maxHp)
            return pick;
        // At full hit points a healing card is kept, and no other card is tried in its place.
        return IsHealing(card) ? -1 : pick;
    }
    const int32_t ambush = Db_GetCoopCardVariant(1002, true);
    std::vector<int> candidates;
    for (int i = 0; i < n; ++i) {
        const int32_t card = CardAt(r, i);
        if (!Rule_CanUseCard(card, player, true, true) || card == 251 || card == 756 || card == 1004 ||
            Rule_GetCardStarCost(card, player) < 15)
            continue;
        // In this branch only these two ids go through the rating; the other cards are judged by
        // use and cost alone.
        if ((card == 1001 || card == ambush) && !Rule_RateCardForCpu(card, player))
            continue;
        candidates.push_back(i);
    }
    if (candidates.empty())
        return -1;
    int best = candidates[0];
    // The strict comparison keeps the lowest hand index among equal costs.
    for (int i : candidates)
        if (Rule_GetCardStarCost(CardAt(r, i), player) > Rule_GetCardStarCost(CardAt(r, best), player))
            best = i;
    if (std::rand() % 100 < 70)
        return best;
    // The remaining 30 in 100 draw evenly from all candidates, so the dearest card can come up
    // here too.
    return candidates[size_t(std::rand()) % candidates.size()];
}

namespace {

bool UsableTarget(const CInGamePlayer& r)
{
    return r.hp >= 1 && !Match_IsKnockedOut(r) && Match_IsPlayerTargetable(r);
}

// Adds to the battle rating a bonus for level and stars. For level 3 and 50 stars with a = 4 and b
// = 10 it is 10 + 12 + 5 = 27. Both factors are drawn again on each call, so two targets are not
// weighed alike.
int BattleScore(int p, int i)
{
    const CInGamePlayer& o = g_Players[size_t(i)];
    const int a = Eng_RandomInt(3, 6);
    const int b = Eng_RandomInt(6, 12);
    return int(Rule_CpuRateBattle(p, i, true)) + 10 + a * o.level + o.stars / b;
}

// The score -999 marks a record that is ruled out. The first of equal scores wins. The fallback 0
// is also a valid record index, so a caller cannot tell "nobody" from record 0.
int HighestScore(const std::vector<int>& scores)
{
    int best = 0;
    for (size_t i = 1; i < scores.size(); ++i)
        if (scores[i] > scores[size_t(best)])
            best = int(i);
    return scores.empty() || scores[size_t(best)] == -999 ? 0 : best;
}

int RandomCandidate(int p, bool bossesOnly)
{
    std::vector<int> candidates;
    // With bossesOnly the records below index 4 are passed over.
    for (size_t i = 0; i < g_Players.size(); ++i)
        if (int(i) != p && UsableTarget(g_Players[i]) && (!bossesOnly || i >= 4))
            candidates.push_back(int(i));
    return candidates.empty() ? 0 : candidates[size_t(std::rand()) % candidates.size()];
}

// Considers only the first four records, and only those with cards in hand and a unit that has a
// hyper card. It mostly favours the hand showing the most hyper cards to player p.
int MimicTarget(int p)
{
    std::vector<int> candidates;
    std::vector<int> visible;
    for (int i = 0; i < 4 && i < int(g_Players.size()); ++i) {
        const CInGamePlayer& o = g_Players[size_t(i)];
        const SUnitDef* unit = Db_FindUnit(o.unitId);
        if (Match_IsKnockedOut(o) || i == p || o.hand.empty() || !unit || unit->hyperCard == 0 ||
            !Match_IsPlayerTargetable(o))
            continue;
        int h = 0;
        for (size_t k = 0; k < o.hand.size(); ++k) {
            const SCardDef* d = Def(o.hand[k].cardId);
            // Only cards that player p can see are counted, so a hidden hyper card does not sway
            // the choice.
            if (d && d->cardClass == CARD_CLASS_HYPER && Match_IsHandCardVisible(p, i, int(k)))
                ++h;
        }
        candidates.push_back(i);
        visible.push_back(h);
    }
    if (candidates.empty())
        return -1;
    // The two differ in kind: v is a position in candidates and visible, which run in parallel,
    // while w is a player index. Mixing them up would read the wrong record.
    int v = -1, w = candidates[0];
    for (size_t k = 0; k < candidates.size(); ++k) {
        if (visible[k] >= 1 && (v < 0 || visible[k] > visible[size_t(v)]))
            v = int(k);
        if (g_Players[size_t(candidates[k])].hand.size() > g_Players[size_t(w)].hand.size())
            w = candidates[k];
    }
    // When no hyper card is visible, v stays -1 and the largest hand stands in for it.
    if (std::rand() % 100 < 90)
        return v >= 0 ? candidates[size_t(v)] : w;
    return candidates[size_t(std::rand()) % candidates.size()];
}

} // namespace

int Rule_ChooseCpuCardTarget(int player, int32_t cardId)
{
    const CInGamePlayer* up = Match_GetPlayer(player);
    if (!up)
        return 0;
    const CInGamePlayer& u = *up;
    const int count = int(g_Players.size());
    std::vector<int> s(size_t(count), 0);
    int maxLevel = 0, maxStars = 0;
    // The maxima cover all records, the player's own and knocked-out ones included.
    for (const CInGamePlayer& r : g_Players) {
        maxLevel = std::max(maxLevel, r.level);
        maxStars = std::max(maxStars, r.stars);
    }
    auto teammate = [&](int i) { return Match_IsSameTeam(u, i); };
    switch (cardId) {
    case 110:
        return RandomCandidate(player, false);
    case 2626:
        return RandomCandidate(player, true);
    case 1009:
        return MimicTarget(player);
    case 132: case 1024: case 2602:
        for (int i = 0; i < count; ++i) {
            const CInGamePlayer& o = g_Players[size_t(i)];
            // Card 132 accepts any standing target, while 1024 and 2602 rule out everyone below
            // full hit points.
            const bool out = cardId == 132 ? (Match_IsKnockedOut(o) || o.hp < 1) : o.hp < o.maxHp;
            s[size_t(i)] = out || i == player || !Match_IsPlayerTargetable(o) || teammate(i) ? -999
                                                                                              : BattleScore(player, i);
        }
        return HighestScore(s);
    case 153: case 106: case 2619:
        for (int i = 0; i < count; ++i) {
            const CInGamePlayer& o = g_Players[size_t(i)];
            int v = 10;
            if (Match_IsKnockedOut(o) || i == player) {
                v = -999;
            } else {
                if (cardId == 153) {
                    v += o.hp == 2 ? 10 : 0;
                    v += o.hp == 1 ? 5 : 0;
                } else {
                    // With the user at level 3, a target with 5 hit points gains 10 and one with 4
                    // or fewer gains 5.
                    v += o.hp == u.level + 2 ? 10 : 0;
                    v += o.hp <= u.level + 1 ? 5 : 0;
                }
                // Both differences are zero or negative, so the leader is preferred: two levels
                // and 40 stars behind cost 10 + 4 points.
                v += (o.level - maxLevel) * 5 + (o.stars - maxStars) / 10 + std::rand() % 5;
                // Taking 100 off, unlike -999, leaves the record in the running when the others
                // are worse.
                if (Rule_RecordHasStatus(o, 146) || !Match_IsPlayerTargetable(o))
                    v -= 100;
            }
            s[size_t(i)] = teammate(i) ? -999 : v;
        }
        return HighestScore(s);
    case 145: case 1047:
        for (int i = 0; i < count; ++i) {
            const CInGamePlayer& o = g_Players[size_t(i)];
            if (Match_IsKnockedOut(o) || !Match_IsPlayerTargetable(o) || (g_GameMode == 3 && teammate(i))) {
                s[size_t(i)] = -999;
                continue;
            }
            const int kind = o.panel >= 0 && o.panel < int(g_Board.panels.size())
                                 ? g_Board.panels[size_t(o.panel)].GetBaseKind()
                                 : 0;
            // The player's own score is the negated panel weight and everyone else's has the sign
            // turned back. On a panel of weight 20 the player scores -20 and another unit 20.
            int v = -Rule_CpuPanelKindWeight(o.unitId, kind);
            if (Rule_CpuStandsOnHomePanel(i) && Match_IsNormaReached(o.normaType, i, true))
                v += 100;
            s[size_t(i)] = i == player ? v : -v;
        }
        return HighestScore(s);
    case 1108: case 2648: case 2658: case 2659:
        for (int i = 0; i < count; ++i) {
            const CInGamePlayer& o = g_Players[size_t(i)];
            const SUnitDef* unit = Db_FindUnit(o.unitId);
            // Only teammates with no hit points left qualify, and the sturdier unit wins: 5
            // maximum hit points, 1 defence and 1 attack make 100 + 20 + 15 = 135.
            s[size_t(i)] = i == player || o.hp > 0 || !teammate(i)
                               ? -999
                               : o.maxHp * 20 + (unit ? unit->defence * 20 + unit->attack * 15 : 0);
        }
        return HighestScore(s);
    case 2651:
        for (int i = 0; i < count; ++i) {
            const CInGamePlayer& o = g_Players[size_t(i)];
            if (i == player || o.hp <= 0 || !teammate(i) || Rule_RecordHasStatus(o, 2651)) {
                s[size_t(i)] = -999;
                continue;
            }
            const int role = Match_GetCoopRole(o);
            const SUnitDef* unit = Db_FindUnit(o.unitId);
            // A role 0 unit with defence 1 that has lost 2 hit points scores 100 - 15 + 50 = 135.
            // Lost points are counted from the unit definition's maxHp, not the record's.
            s[size_t(i)] = (role == 0 ? 100 : role == 2 ? 80 : 0) - 15 * (unit ? unit->defence : 0) +
                           25 * ((unit ? unit->maxHp : 0) - o.hp);
        }
        return HighestScore(s);
    case 2686:
        for (int i = 0; i < count; ++i) {
            const CInGamePlayer& o = g_Players[size_t(i)];
            // Each free hand slot is worth 20. A full hand scores 0, which still beats a record
            // that is ruled out.
            s[size_t(i)] = i == player || Match_IsKnockedOut(o) || !teammate(i)
                               ? -999
                               : (Match_GetHandLimit(o) - int(o.hand.size())) * 20;
        }
        return HighestScore(s);
    default:
        return 0;
    }
}

namespace {

// The search's arrival steps at the panel and whether a route of the move ends there.
const std::vector<int32_t>& ArrivalSteps(int panel)
{
    // The result is a reference, so the empty list must outlive the call.
    static const std::vector<int32_t> none;
    return panel >= 0 && size_t(panel) < g_PanelRouteRecords.size() ? g_PanelRouteRecords[size_t(panel)].arrivalSteps
                                                                    : none;
}

bool IsDestination(int panel)
{
    return panel >= 0 && size_t(panel) < g_PanelRouteRecords.size() &&
           g_PanelRouteRecords[size_t(panel)].isDestination == 1;
}

int FindPredecessor(int panel, int steps)
{
    return Match_FindPredecessorPanel(panel, steps);
}

} // namespace

void Rule_ChooseCpuDestination(int player)
{
    CInGamePlayer* rp = Match_GetPlayer(player);
    if (!rp)
        return;
    CInGamePlayer& r = *rp;
    r.cpuDestination.clear();
    const bool goal = Match_IsNormaReached(r.normaType, player, true);
    std::vector<int32_t> candidates;
    for (size_t p = 0; p < g_Board.panels.size(); ++p) {
        const int n = int(p);
        if (n == r.panel)
            continue;
        // The home panel also counts when the move merely reaches it on the way, without a route
        // ending there.
        if (IsDestination(n) || (n == r.homePanel && !ArrivalSteps(n).empty()))
            candidates.push_back(n);
    }
    // Standing still is the fallback; it also makes sure that scored.back() below has an element.
    if (candidates.empty())
        candidates.push_back(r.panel);
    std::vector<SCpuDestination> scored;
    for (int32_t n : candidates) {
        const bool onBoard = n >= 0 && n < int(g_Board.panels.size());
        const int kind = onBoard ? g_Board.panels[size_t(n)].GetBaseKind() : 0;
        int score = Rule_CpuPanelKindWeight(r.unitId, kind) + Eng_RandomInt(-5, 5);
        if (kind == PanelHome) {
            // 99 outranks every panel of another kind, whose best is 20 + 5 + 20 = 45. Even after
            // the 20 points a card on the panel can cost, 79 remain.
            if (goal)
                score = 99;
            if (r.hp == 1)
                score += 5;
        } else if (kind == PanelEncounter && r.hp == 1) {
            score -= 5;
        }
        if (onBoard) {
            const CPanel& panel = g_Board.panels[size_t(n)];
            // Card objects take precedence: a panel that has them gains 20 even if its card field
            // is set as well.
            if (!panel.GetCardObjects().empty())
                score += 20;
            else if (panel.card.cardId != 0)
                score -= 20;
        }
        scored.push_back({n, score});
    }
    // Sorting upwards puts the best entry last; being stable, it lets the later panel in board
    // order win a tie.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const SCpuDestination& a, const SCpuDestination& b) { return a.score < b.score; });
    r.cpuDestination.push_back(scored.back());
}

int32_t Rule_ChooseCpuNextPanel(int player, const std::vector<int32_t>& candidates)
{
    const CInGamePlayer* r = Match_GetPlayer(player);
    if (candidates.empty())
        return -1;
    if (r && !r->cpuDestination.empty()) {
        int32_t d = r->cpuDestination[0].panel;
        const std::vector<int32_t>& steps = ArrivalSteps(d);
        int32_t s = steps.empty() ? 99 : *std::min_element(steps.begin(), steps.end());
        // When the stored destination is the panel the player stands on there is no way to trace,
        // and the random choice below applies.
        if (d != r->panel) {
            // Steps back one predecessor at a time, with s rising by one each time, until a panel
            // offered at the fork turns up. That panel is the branch leading to the destination. A
            // result of -1 ends the trace.
            while (d != -1) {
                if (std::find(candidates.begin(), candidates.end(), d) != candidates.end())
                    return d;
                d = FindPredecessor(d, s);
                ++s;
            }
        }
    }
    return candidates[size_t(std::rand()) % candidates.size()];
}

int32_t Rule_ChooseCpuNormaGoal(int player)
{
    const CInGamePlayer* r = Match_GetPlayer(player);
    if (!r)
        return 1;
    // The clamp keeps the index within the five lists 0 to 4 for any level.
    const int level = std::clamp(r->level, 0, 4);
    const std::vector<int32_t>& list = g_NormaChoices[level];
    const int32_t star = list.empty() ? 1 : list.front();
    const int32_t win = list.size() > 1 ? list[1] : star;
    // A win goal that is already met is taken at once, whatever the unit's style.
    if (r->level < 5 && Match_IsNormaReached(win, player, true))
        return win;
    const SUnitDef* unit = Db_FindUnit(r->unitId);
    switch (unit ? unit->cpuNormaStyle : 0) {
    case 2:
        return win;
    case 3:
        // Searching from the back prefers the later entries of the list among the goals already
        // met.
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (Match_IsNormaReached(*it, player, true))
                return *it;
        return star;
    case 4:
        // With 3 wins the limit is 48 stars: 47 choose the win goal, 48 the star goal. Style 5
        // works the same way with a limit of 30.
        return r->stars < r->wins * 16 ? win : star;
    case 5:
        return r->stars >= r->wins * 10 ? star : win;
    default:
        return star;
    }
}
