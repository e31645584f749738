/*
 * Predicts battles for computer players and turns the prediction into scores, one for starting a
 * fight and one for playing a battle card. Rule_CpuRateBattle builds both sides from the player
 * records, applies their statuses and then compares them. Rule_ChooseCpuBattleCard instead copies
 * the live combatants and has each usable card rated on fresh copies. Both paths rest on
 * Rule_CpuChooseDefence, which weighs defending against evading by counting die outcomes. Survival
 * chances are percentages, and trial changes to a side's values go into the copies, not the live
 * combatants.
 */
#include "rules/cpu_battle_model.h"

#include <algorithm>
#include <cstdlib>

#include "board/field_info.h"
#include "database/card_def.h"
#include "match/state/card_id_mappings.h"
#include "database/unit_def.h"
#include "match/state/field_npc.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/norma_goals.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "rules/battle_values.h"
#include "rules/card_use_rules.h"
#include "rules/field_effects.h"
#include "rules/status_effects.h"

namespace {

double Clamp(double v, double lo, double hi)
{
    return std::min(hi, std::max(lo, v));
}

const CInGamePlayer* PlayerOf(const SBattleCombatant& c)
{
    return Rule_GetCombatantPlayer(c);
}

int32_t Level(const SBattleCombatant& c)
{
    const CInGamePlayer* p = PlayerOf(c);
    return p ? p->level : 0;
}

int32_t Stars(const SBattleCombatant& c)
{
    if (const CInGamePlayer* p = PlayerOf(c))
        return p->stars;
    if (const SFieldNpc* n = Rule_GetParticipantNpc(c.participant))
        return n->stars;
    return 0;
}

int32_t HandCount(const SBattleCombatant& c)
{
    const CInGamePlayer* p = PlayerOf(c);
    return p ? int32_t(p->hand.size()) : 0;
}

bool Holds(const SBattleCombatant& c, int32_t status)
{
    return Rule_IsPlayerParticipant(c.participant) && Rule_HasStatusEffect(c.participant, status);
}

int32_t StarGoalAmount(int p)
{
    const CInGamePlayer* r = Match_GetPlayer(p);
    // The player's star goal at factor 1, or 0 for an index without a player.
    return r ? Match_GetStarNormaAmount(r->normaType, 1.0f) : 0;
}

bool GoalReached(int p)
{
    const CInGamePlayer* r = Match_GetPlayer(p);
    return r && Match_IsNormaReached(r->normaType, p, true);
}

// The card's star cost for the player.
int32_t CardCost(int32_t card, int p)
{
    return Rule_GetCardStarCost(card, p);
}

int32_t BaseCost(int32_t card)
{
    const SCardDef* def = Db_FindCard(card);
    return def && def->starCost > 0 ? def->starCost : 0;
}

void AddAll(SBattleCombatant& c, int32_t v)
{
    c.attack += v;
    c.defence += v;
    c.evasion += v;
}

} // namespace

// Hit points are fixed in the copy, with values below 0 stored as 0, so a trial can lower them
// without touching the live side.
SBattleCombatant Rule_CpuEstimateCopy(const SBattleCombatant& c)
{
    SBattleCombatant copy = c;
    copy.estimateHp = std::max(0, Rule_GetCombatantHp(c));
    copy.voiceList.reset();
    return copy;
}

void Rule_CpuBuildEstimate(SBattleCombatant& out, int p, int q, bool noPassives)
{
    // Starting afresh clears whatever the caller's object held. An index without a player leaves a
    // side with 0 hit points and no base values.
    out = SBattleCombatant();
    out.participant = p;
    const CInGamePlayer* r = Match_GetPlayer(p);
    if (!r) {
        out.estimateHp = 0;
        return;
    }
    out.unitId = r->unitId;
    out.estimateHp = std::max(0, r->hp);
    out.handSize = int32_t(r->hand.size());
    out.knockOutWins = 2;
    if (const SUnitDef* def = Db_FindUnit(r->unitId)) {
        out.attack = def->attack;
        out.defence = def->defence;
        out.evasion = def->evasion;
    }
    // Entries 3, 4 and 5 of the record's die biases belong to attack, defence and evasion.
    out.attackDieBias = r->dieBias[3];
    out.defenceDieBias = r->dieBias[4];
    out.evasionDieBias = r->dieBias[5];
    out.mayAttack = out.mayDefend = out.mayEvade = out.mayPlayBattleCard = 1;
    // The base values and permissions must be filled in first, as the modifiers work on them. The
    // ban on battle cards for unit 10021 follows, so it holds whatever the modifiers did.
    Rule_ApplyUnitBattleModifiers(out, p, q, false, noPassives, true);
    if (out.unitId == 10021)
        out.mayPlayBattleCard = 0;
}

void Rule_CpuApplyStatusesToEstimate(SBattleCombatant& e)
{
    const CInGamePlayer* r = PlayerOf(e);
    if (!r)
        return;
    if (Rule_IsFieldEffectActive(253))
        e.mayPlayBattleCard = 0;
    // List order matters because 116 swaps the values reached so far. From attack 2 and defence 0,
    // status 132 before 116 ends at 0 and 3, while after it the result is 1 and 2.
    for (const SStatusEffect& s : r->statusEffects) {
        switch (s.cardId) {
        case 103: case 105: case 126: AddAll(e, 3); break;
        case 124: AddAll(e, -3); break;
        case 2537: AddAll(e, 4); break;
        case 116: std::swap(e.attack, e.defence); break;
        case 132: e.attack += 1; break;
        case 134: e.attack += s.stacks; break;
        case 135: e.defence += 2; break;
        case 206: e.defence -= 2; break;
        case 257: e.attack += 2; break;
        default: break;
        }
    }
    // Held cards are counted after the loop, so the swap of 116 does not move their amounts to the
    // other value.
    e.attack += Match_CountCardInHand(*r, Db_GetCoopCardVariant(148, true));
    e.defence -= Match_CountCardInHand(*r, Db_GetCoopCardVariant(1050, true));
}

int32_t Rule_CpuAttackDiceCount(const SBattleCombatant& a)
{
    return Holds(a, 103) ? 2 : 1;
}

int32_t Rule_CpuCardBonusGuess(int viewer, const SBattleCombatant& a)
{
    const CInGamePlayer* r = PlayerOf(a);
    if (!r)
        return 0;
    // A possible battle card is guessed as 1 point, however many cards are held, and as 0 when
    // none can be played.
    const int32_t h = a.mayPlayBattleCard && a.unitId != 10021 && !r->hand.empty() ? 1 : 0;
    if (Match_IsHandCardVisible(viewer, a.participant, 0))
        return h;
    int32_t bonus = h;
    for (const SStatusEffect& s : r->statusEffects) {
        if (s.cardId == 105 || s.cardId == 126)
            bonus += 3;
        else if (s.cardId == 124)
            bonus -= 3;
        else if (s.cardId == 2537)
            bonus += 4;
    }
    return bonus;
}

namespace {

// Every attack total from k + n + attack to k + 6n + attack once, against the defender's faces
// 1 to 6; the share of cases that do not knock the defender out, in percent.
template <typename KnocksOut>
double SurvivalCount(const SBattleCombatant& a, int32_t bonus, int32_t dice, KnocksOut knocksOut)
{
    // A count below 1 has no dice to roll; a negative one would also leave the loops empty and
    // divide by zero.
    if (dice < 1)
        return 0.0;
    // One die makes 36 cases and two make 66. If 9 of 36 knock the defender out, the survival is
    // 75.
    int cases = 0, outs = 0;
    for (int32_t t = bonus + dice + a.attack; t <= bonus + 6 * dice + a.attack; ++t)
        for (int32_t f = 1; f <= 6; ++f) {
            ++cases;
            outs += knocksOut(t, f) ? 1 : 0;
        }
    return 100.0 - 100.0 * (double(outs) / double(cases));
}

} // namespace

double Rule_CpuDefendSurvival(const SBattleCombatant& d, const SBattleCombatant& a, int32_t bonus, int32_t dice)
{
    const int32_t hp = Rule_GetCombatantHp(d);
    // Damage is the total less defence and the face, and it knocks out on reaching the hit points.
    // With 3 hit points, defence 0, an attack of 1, one die and no bonus, 10 of 36 cases do so,
    // leaving about 72.
    return SurvivalCount(a, bonus, dice, [&](int32_t t, int32_t f) { return t >= hp + d.defence + f; });
}

double Rule_CpuEvadeSurvival(const SBattleCombatant& d, const SBattleCombatant& a, int32_t bonus, int32_t dice)
{
    const int32_t hp = Rule_GetCombatantHp(d);
    // A tie still hits, and a hit deals the whole total. The same sides with evasion 0 lose 24 of
    // 36 cases, leaving about 33.
    return SurvivalCount(a, bonus, dice, [&](int32_t t, int32_t f) { return t >= d.evasion + f && t >= hp; });
}

bool Rule_CpuHasStarGoal(int p)
{
    const CInGamePlayer* r = Match_GetPlayer(p);
    // Goal types below 6 count as star goals; a participant without a player record has none.
    return r && r->normaType < 6;
}

// Returns true for defending and false for evading, and hands back the survival chance of the
// option chosen.
bool Rule_CpuChooseDefence(const SBattleCombatant& d, const SBattleCombatant& a, double& survival)
{
    const int32_t k = Rule_CpuCardBonusGuess(d.participant, a);
    const int32_t n = Rule_CpuAttackDiceCount(a);
    double D = Rule_CpuDefendSurvival(d, a, k, n);
    double E = Rule_CpuEvadeSurvival(d, a, k, n);
    // Status 146 counts as certain survival either way. The tie then falls through to evading,
    // with a chance of 100.
    if (Holds(d, 146))
        D = E = 100.0;
    // At 1 hit point evading is chosen even when defending has the better chance.
    if (Rule_GetCombatantHp(d) == 1 || D < E) {
        survival = E;
        return false;
    }
    // A small lead for defending is enough only while evading looks risky. With 75 for defending
    // and 60 for evading, a player with a star goal defends, and one without evades.
    const double T = Rule_CpuHasStarGoal(d.participant) ? 70.0 : 40.0;
    if (D - E >= 20.0 || E <= T) {
        survival = D;
        return true;
    }
    survival = E;
    return false;
}

double Rule_CpuSurvivalChance(const SBattleCombatant& d, const SBattleCombatant& a)
{
    double s = 0.0;
    Rule_CpuChooseDefence(d, a, s);
    return s;
}

double Rule_CpuThreatLevel(const SBattleCombatant& e, double survival)
{
    double r = 100.0 - survival;
    // Without a star goal a fair chance of survival eases the threat: survival 70 gives 10 instead
    // of 30. Survival 85 keeps its 15, since only threats above 20 are lowered.
    if (survival >= 50.0 && !Rule_CpuHasStarGoal(e.participant) && r > 20.0)
        r -= 20.0;
    return Clamp(r, -100.0, 100.0);
}

int32_t Rule_CpuStarsAtStake(const SBattleCombatant& e)
{
    // A player risks half their stars, rounded down, or none under the spoils guard; a field unit
    // risks all it has.
    if (const CInGamePlayer* r = PlayerOf(e))
        return e.spoilsGuard ? 0 : r->stars / 2;
    if (const SFieldNpc* n = Rule_GetParticipantNpc(e.participant))
        return n->stars;
    return 0;
}

double Rule_CpuRateCostRoom(int p, int32_t card)
{
    const CInGamePlayer* r = Match_GetPlayer(p);
    if (!r)
        return 0.0;
    if (Match_CountCardInHand(*r, 1004) > 0)
        return 100.0;
    const double S = r->stars;
    const double C = CardCost(card, p);
    double v;
    if (Rule_CpuHasStarGoal(p)) {
        const double G = StarGoalAmount(p);
        // What is left above the goal after paying. With 50 stars, a goal of 30 and a price of 10,
        // the rest is 10 and the rating 5.
        const double rest = S - G - C;
        v = rest >= 1.0 ? rest * 0.5 : (S - G + C) * 0.5;
    } else {
        v = (S - C) * 0.5;
    }
    return Clamp(v, -100.0, 100.0);
}

double Rule_CpuRateHandRoom(int p, int32_t card)
{
    const CInGamePlayer* r = Match_GetPlayer(p);
    if (!r)
        return 0.0;
    const int m = int(r->hand.size());
    const int limit = Match_GetHandLimit(*r);
    // The last card in hand is held back by a negative rating, while a hand over its limit makes
    // playing any card look good.
    if (m <= 1)
        return -40.0;
    if (m > limit)
        return 100.0;
    // A hand exactly at the limit is treated like an overfull one when side 0 stands on a panel of
    // base kind 4 in this battle state.
    if (g_Battle.state == 150 && g_Battle.combatants[0].participant == p && m == limit &&
        r->panel >= 0 && size_t(r->panel) < g_Board.panels.size() && g_Board.panels[size_t(r->panel)].GetBaseKind() == 4)
        return 100.0;
    const SCardDef* def = Db_FindCard(card);
    if (!def)
        return 0.0;
    // The rated card counts itself if it is in the hand, so one more card of its kind is enough
    // for 50.
    int same = 0;
    for (const SHandCard& h : r->hand) {
        const SCardDef* other = Db_FindCard(h.cardId);
        same += other && other->kind == def->kind;
    }
    return same >= 2 ? 50.0 : 0.0;
}

bool Rule_CpuStandsOnHomePanel(int p)
{
    const CInGamePlayer* r = Match_GetPlayer(p);
    if (!r)
        return false;
    // Any player's home panel counts here, not just the player's own.
    for (const CInGamePlayer& other : g_Players)
        if (other.homePanel >= 0 && other.homePanel == r->panel)
            return true;
    return false;
}

bool Rule_CpuIsHomeNormaBattle(int a, int b)
{
    // The arguments are not interchangeable: a must be side 1 and stand on a home panel, and b
    // must be the one whose goal is reached.
    return Match_IsValidPlayerIndex(a) && Match_IsValidPlayerIndex(b) && g_Battle.combatants[1].participant == a &&
           Rule_CpuStandsOnHomePanel(a) && GoalReached(b);
}

double Rule_CpuRateDamage(int32_t n, const SBattleCombatant& own, const SBattleCombatant& other, int32_t card)
{
    const double cr = Rule_CpuRateCostRoom(own.participant, card) * 0.3;
    const double hr = Rule_CpuRateHandRoom(own.participant, card) * 0.3;
    const int32_t otherHp = Rule_GetCombatantHp(other);
    // Against a field unit only a knockout has value, and the cost and hand ratings are left out.
    if (!Rule_IsPlayerParticipant(other.participant))
        return otherHp <= n ? 10.0 : 0.0;
    double v;
    if (otherHp <= n) {
        if (Rule_CpuIsHomeNormaBattle(own.participant, other.participant))
            v = Level(other) < Level(own) ? hr + 70.0 + cr * 0.5 : 100.0;
        else
            v = other.mayAttack ? hr + 60.0 + cr : 0.0;
    } else if (!other.mayAttack || (n < 2 && Rule_CpuStandsOnHomePanel(own.participant))) {
        // Damage short of a knockout is worth nothing against a side that cannot attack, or when
        // it is under 2 points and dealt from a home panel.
        v = 0.0;
    } else {
        // A side behind in level values each point more: 2 damage with both ratings at 0 scores 60
        // when behind and 20 otherwise.
        v = hr + (Level(own) < Level(other) ? n * 30.0 + cr * 0.5 : n * 10.0 + cr);
    }
    return Clamp(v, -100.0, 100.0);
}

double Rule_CpuRateGoalReward(const SBattleCombatant& own, const SBattleCombatant& other, double x, bool)
{
    if (!own.mayAttack)
        return 0.0;
    double P = 0.0, w = 1.0;
    if (const CInGamePlayer* o = PlayerOf(other)) {
        P = o->stars / 2;
        w = 2.0;
    } else if (const SFieldNpc* n = Rule_GetParticipantNpc(other.participant)) {
        P = n->stars;
        w = n->isBoss ? 3.0 : 1.0;
    }
    const CInGamePlayer* self = PlayerOf(own);
    double v;
    if (!self || !Rule_CpuHasStarGoal(own.participant)) {
        // Victory over a player has weight 2. With x at 50 that scores 80 while the goal is open
        // and 40 once it is reached, then 0 when the wins already cover goal type 9.
        if (self && GoalReached(own.participant))
            v = self->wins >= Match_GetWinNormaAmount(9, 1.0f) ? 0.0 : w * 10.0 + x * 0.4;
        else
            v = w * 20.0 + x * 0.8;
    } else {
        const int32_t G = StarGoalAmount(own.participant);
        const double share = G > 0 ? double(int32_t(P) / G) : 0.0;
        // Guarded spoils bring no stars, so they do nothing for a star goal.
        if (other.spoilsGuard)
            v = 0.0;
        else if (!GoalReached(own.participant))
            v = (share + 0.8) * x;
        else
            v = self->stars >= Match_GetStarNormaAmount(5, 1.0f) ? 0.0 : (share + 0.6) * x;
    }
    return Clamp(v, 0.0, 100.0);
}

double Rule_CpuRateStarReward(const SBattleCombatant& own, const SBattleCombatant& other, double x, bool flag)
{
    if (!own.mayAttack)
        return 0.0;
    const bool otherStarGoal = Rule_CpuHasStarGoal(other.participant);
    double b;
    if (!flag && x > 60.0 && Rule_CpuIsHomeNormaBattle(own.participant, other.participant))
        b = x * (Level(other) < Level(own) ? 0.85 : 0.95);
    else if (Level(own) < Level(other))
        b = x * (otherStarGoal ? 0.8 : 0.6);
    else
        b = x * (otherStarGoal ? 0.6 : 0.4);
    // The level part fills at most half of the score; the other half is kept for opponents with a
    // star goal of their own.
    const double c = Clamp(b, 0.0, 50.0);
    if (!otherStarGoal)
        return c;
    const double G = StarGoalAmount(other.participant);
    // Adding 1 keeps the division defined for a goal of 0. An opponent with 100 stars and a goal
    // of 99 adds 25 when x is 50.
    const double y = (100.0 - (Stars(other) * 0.5 / (G + 1.0)) * 100.0) * (x / 100.0);
    return y > 50.0 ? c + 50.0 : c + std::max(y, 0.0);
}

double Rule_CpuRateBattleReward(const SBattleCombatant& own, const SBattleCombatant& other, double x, bool flag)
{
    if (!own.mayAttack)
        return 0.0;
    if (!other.mayAttack)
        return 100.0;
    return Clamp(0.4 * Rule_CpuRateGoalReward(own, other, x, flag) + 0.6 * Rule_CpuRateStarReward(own, other, x, flag),
                 0.0, 100.0);
}

double Rule_CpuRateBattle(int p, int q, bool flag)
{
    SBattleCombatant A, B;
    Rule_CpuBuildEstimate(A, p, q, false);
    Rule_CpuBuildEstimate(B, q, p, false);
    // Unit 10023 loses its attack, and its opponent the battle card, when it is p with the flag
    // clear or q with the flag set.
    if (!flag && A.unitId == 10023) {
        A.mayAttack = 0;
        B.mayPlayBattleCard = 0;
    }
    if (flag && B.unitId == 10023) {
        A.mayPlayBattleCard = 0;
        B.mayAttack = 0;
    }
    // Statuses change attack, defence and evasion, so they must be in place before either side
    // chooses its defence.
    Rule_CpuApplyStatusesToEstimate(A);
    Rule_CpuApplyStatusesToEstimate(B);
    double sA = 0.0, sB = 0.0;
    const bool aDefends = Rule_CpuChooseDefence(A, B, sA);
    const bool bDefends = Rule_CpuChooseDefence(B, A, sB);
    const double mA = aDefends ? A.defence - B.attack : (sA <= 50.0 ? B.attack : 0);
    const double mB = bDefends ? B.defence - A.attack : (sB <= 50.0 ? A.attack : 0);
    const double m = mA - mB;
    const double tA = Rule_CpuThreatLevel(A, sA);
    const double tB = Rule_CpuThreatLevel(B, sB);
    double v;
    // When both sides will probably survive, the margin counts double and the threats are left
    // out.
    if (sA > 60.0 && sB > 60.0)
        v = m * 20.0 + (B.attack < A.attack && Rule_GetCombatantHp(A) > 2 ? 30.0 : 15.0);
    else
        v = m * 10.0 + (tB - tA);
    if (Rule_GetCombatantHp(B) == 1)
        v += 20.0;
    // The fight itself stays within 70 either way and the reward adds at most 30, so the result
    // lies between -70 and 100.
    v = Clamp(v, -70.0, 70.0);
    return v + 0.3 * Rule_CpuRateBattleReward(A, B, tB, flag);
}

double Rule_RateCpuBattleCard(int32_t card, const SBattleCombatant& ownLive, const SBattleCombatant& otherLive,
                              double sO, double sT)
{
    // Each rating starts from fresh copies, so one card's trial changes cannot leak into the
    // rating of the next.
    SBattleCombatant own = Rule_CpuEstimateCopy(ownLive);
    SBattleCombatant other = Rule_CpuEstimateCopy(otherLive);
    const int p = own.participant;
    double Bb = 0.0;
    // Bb is a bonus many cases share. Status 1004 adds 30 because the card is free, except for 138
    // and 2624, whose strength comes from the stars spent.
    if (Holds(own, 1004) && card != 138 && card != 2624)
        Bb += 30.0;
    if (own.unitId == 20016 && Rule_GetMaxStatusStacks(p, 3000) < 3)
        Bb += 25.0;
    const double threat = Rule_CpuThreatLevel(own, sO);
    const double hand = Rule_CpuRateHandRoom(p, card);
    const double costRoom = Rule_CpuRateCostRoom(p, card);
    auto surv = [](const SBattleCombatant& d, const SBattleCombatant& a) { return Rule_CpuSurvivalChance(d, a); };
    // Must be called after the case has changed the copies, because it measures the other side's
    // survival again and compares it with sT.
    auto gain = [&]() {
        const double n = surv(other, own);
        if (sT < 30.0 && hand < 0.0)
            return n - sT;
        const double d = n - sT;
        return d >= 15.0 ? 100.0 - n : 2.0 * d;
    };
    // Asks again with the changed values, since the card itself can turn the better choice from
    // evading to defending.
    auto ownDefends = [&]() {
        double s = 0.0;
        return Rule_CpuChooseDefence(own, other, s);
    };
    // Taken before a case alters the copy, so later tests see the hit points without the card's
    // effect.
    const int32_t ownHp = Rule_GetCombatantHp(own);
    const int32_t otherHp = Rule_GetCombatantHp(other);
    const bool starGoal = Rule_CpuHasStarGoal(p);
    // A card without a case below keeps this 20, which is enough to pass the thresholds in
    // Rule_ChooseCpuBattleCard.
    double v = 20.0;
    switch (card) {
    case 100: {
        own.attack += 2;
        const double n = surv(other, own);
        v = Bb + threat + (sT < 50.0 ? (sT - n > 20.0 ? 80.0 - n : n - sT) : 0.0);
        break;
    }
    case 108: {
        // The card being rated still counts as part of the hand: three cards held mean 4 more
        // attack and defence and 4 less evasion.
        const int32_t h = HandCount(own);
        own.attack += 1 + h;
        own.defence += 1 + h;
        own.evasion -= 1 + h;
        v = gain();
        break;
    }
    case 112: {
        const CInGamePlayer* r = PlayerOf(own);
        // Each missing hit point adds one to all three values, so at full health the card is rated
        // 0.
        const int32_t m = r ? r->maxHp - ownHp : 0;
        if (m > 0) {
            AddAll(own, m);
            const double n = surv(other, own);
            double x = (surv(own, other) - sO) + (n - sT);
            if (n < 30.0)
                x *= 2.0;
            v = x + Bb;
        } else {
            v = 0.0;
        }
        break;
    }
    case 113:
        AddAll(own, 2);
        v = threat + gain() + (100.0 - sT);
        break;
    case 121:
    case 2605:
        v = Bb;
        break;
    case 126: {
        const double a0 = surv(own, other);
        AddAll(own, 3);
        const double a1 = surv(own, other);
        const double s = Rule_CpuStarsAtStake(other);
        const double C = BaseCost(126);
        // Below 40 survival, the stars own side stands to lose, less the card's table price, count
        // in its favour.
        const double b = a0 >= 40.0 ? Bb + (a1 - a0) : Bb + (Rule_CpuStarsAtStake(own) - C) + (a1 - 1.5 * a0);
        if (sT < 50.0) {
            const double n = surv(other, own);
            const double c2 = b + (sT - n <= 20.0 ? n - sT : 80.0 - n);
            v = C < s ? (starGoal ? (s - C) * 1.5 : (s - C)) + c2 : c2;
        } else {
            v = b;
        }
        break;
    }
    case 131:
    case 1027:
        // At a survival of 20 or less the card gets nothing beyond the shared bonus.
        v = sO > 20.0 ? (100.0 - sO) + Bb : Bb;
        break;
    case 138:
    case 2624: {
        // Under status 1004 no stars are spent, so they add no strength. Otherwise 45 stars raise
        // card 138 to 3 points.
        int32_t k = Holds(own, 1004) ? 0 : Stars(own);
        int32_t plus;
        if (card == 138) {
            plus = 1 + k / 20;
        } else {
            // The cap keeps attack from ending above 9: at attack 3, at most 50 stars count and
            // give 6 points.
            k = std::min(k, (8 - own.attack) * 10);
            plus = 1 + k / 10;
        }
        own.attack += plus;
        own.defence += plus;
        // Spending stars works against a star goal, hence the 50 taken off.
        v = gain() - (starGoal ? 50.0 : 0.0);
        break;
    }
    case 142:
    case 2636: {
        int32_t k = 0;
        if (card == 142) {
            if (!Rule_IsPlayerParticipant(other.participant)) {
                v = 0.0;
                break;
            }
            k = HandCount(other);
        } else if (const CInGamePlayer* r = PlayerOf(own)) {
            // Each teammate's hand is halved on its own, so hands of 3 and 5 cards give 3.
            for (size_t i = 0; i < g_Players.size(); ++i)
                if (int(i) != p && Match_IsSameTeam(*r, int(i)))
                    k += int32_t(g_Players[i].hand.size()) / 2;
        }
        if (k > 0) {
            own.attack += k;
            own.defence += k;
            own.evasion -= k;
            v = gain();
        } else {
            v = 0.0;
        }
        break;
    }
    case 162: {
        own.attack += 1;
        own.defence -= 1;
        const double n = surv(other, own);
        const double d = n - sT;
        v = ownDefends() ? d - (surv(own, other) - sO) : 2.0 * d;
        if (n < 30.0)
            v += 30.0;
        break;
    }
    case 163:
        if (ownHp <= 1) {
            v = 0.0;
            break;
        }
        own.defence += 2;
        // The added defence has value only if own side would then choose to defend.
        v = ownDefends() ? Bb + threat + 20.0 : 0.0;
        break;
    case 164: {
        own.evasion += 2;
        own.defence -= 1;
        const double k = Rule_CpuCardBonusGuess(p, other) + other.attack;
        if (sO <= 50.0) {
            const double b = Bb + (ownHp < 2 ? 30.0 : 0.0);
            // The change in survival counts only when own side would evade, scaled by the attack
            // expected from the other side.
            v = !ownDefends() ? k * (surv(own, other) - sO) + b : b;
        } else {
            v = costRoom > 30.0 && hand > 30.0 ? Bb + k * 10.0 : Bb;
        }
        break;
    }
    case 165: {
        // The copy's hit points only: the live side keeps its own.
        own.estimateHp = std::max(0, ownHp - 1);
        own.attack += 2;
        const double n = surv(other, own);
        // A net loss of survival is cut off at 0, so it cannot eat into the shared bonus.
        v = Bb + std::max(0.0, (surv(own, other) - sO) + (n - sT)) + (n < 30.0 ? 30.0 : 0.0);
        break;
    }
    case 166:
        if (ownHp <= 1) {
            v = 0.0;
            break;
        }
        if (sO < 60.0) {
            const double k = Rule_CpuCardBonusGuess(p, other);
            // Read before the defence is raised, so this is the margin without the card.
            const double m = own.defence - other.attack;
            own.defence += 3;
            const double gainOwn = surv(own, other) - sO;
            v = ownDefends() && gainOwn > 20.0 ? (m + k) * 15.0 + gainOwn + Bb : Bb;
        } else {
            v = costRoom > 30.0 && hand > 30.0 ? Bb + 10.0 : Bb;
        }
        break;
    case 167: {
        const double s = Rule_CpuStarsAtStake(other);
        const double C = BaseCost(167);
        // Worth more only when the other side is the likelier one to fall. Stakes of 30, survivals
        // of 70 and 40 and a price of 10 give 50 before the shared bonus.
        if (sT < sO)
            v = !starGoal || C <= s ? s + (sO - sT) - C + Bb : sO - 2.0 * sT + Bb;
        else
            v = Bb;
        break;
    }
    case 168: {
        // Both sides are flipped, so both survival chances have to be measured again below.
        for (SBattleCombatant* c : {&own, &other}) {
            c->attack = -c->attack;
            c->defence = -c->defence;
            c->evasion = -c->evasion;
        }
        const double b = Bb + (100.0 - sO) * (sT <= sO ? 0.25 : 0.5);
        const double mine = surv(own, other), theirs = surv(other, own);
        v = sO < sT && theirs < mine ? b + (mine - theirs) : b;
        break;
    }
    case 1000: {
        const double s = Rule_CpuStarsAtStake(own);
        const double L = Level(own) + 1;
        const double b = Bb + threat;
        if (s < 5.0 * L)
            v = Rule_CpuHasStarGoal(other.participant) ? 0.0 : b + 10.0;
        else
            v = b + (s - 5.0 * L);
        if (threat < 60.0 && ownHp > 2 && otherHp < 3)
            v = 0.0;
        const CInGamePlayer* r = PlayerOf(own);
        // This test comes last and overrides the others: at full health the card scores -60, which
        // can never be chosen.
        if (r && r->maxHp <= ownHp)
            v = -60.0;
        break;
    }
    case 1005: {
        // The target's own attack less its own defence, and at least 1 point.
        const int32_t dmg = std::max(1, other.attack - other.defence);
        v = Rule_CpuRateDamage(dmg, own, other, 1005) + Bb + threat;
        if (threat < 60.0 && ownHp > 2 && otherHp < 3)
            v = 0.0;
        break;
    }
    case 1020:
        AddAll(own, 3);
        v = gain();
        break;
    case 1023:
        v = threat * 0.4 + Bb + hand * 0.1;
        break;
    case 1046:
        // Low hit points are tested first and outrank the signs of the three values.
        if (ownHp == 1)
            v = 100.0;
        else if (ownHp == 2)
            v = 80.0;
        else if (own.attack < 0 && own.defence < 0 && own.evasion < 0)
            v = 80.0;
        else if (own.attack > 0 && own.defence > 0 && own.evasion > 0)
            v = 20.0;
        else
            v = 30.0;
        break;
    default:
        break;
    }
    return Clamp(v, -100.0, 100.0);
}

int32_t Rule_ChooseCpuBattleCard(int p, const SBattleCombatant& own, const SBattleCombatant& other, bool)
{
    const CInGamePlayer* r = Match_GetPlayer(p);
    if (!r)
        return 99;
    const SBattleCombatant ownCopy = Rule_CpuEstimateCopy(own);
    const SBattleCombatant otherCopy = Rule_CpuEstimateCopy(other);
    // Both chances are taken without a card and serve as the baseline for every rating in the
    // loop.
    const double sO = Rule_CpuSurvivalChance(ownCopy, otherCopy);
    const double sT = Rule_CpuSurvivalChance(otherCopy, ownCopy);
    int best = -1;
    double bestScore = 0.0;
    for (size_t i = 0; i < r->hand.size(); ++i) {
        const int32_t card = r->hand[i].cardId;
        const SCardDef* def = Db_FindCard(card);
        if (!def || (def->useTiming != 2 && def->useTiming != 3) || !Rule_CanUseCard(card, p, true, true))
            continue;
        const double score = Rule_RateCpuBattleCard(card, ownCopy, otherCopy, sO, sT);
        // Strictly greater keeps the earlier card on a tie and leaves out scores of 0 or less.
        if (score > bestScore) {
            bestScore = score;
            best = int(i);
        }
    }
    if (best < 0)
        return 99;
    // A free card is played outright above 10. Otherwise the score must exceed 15 and then match
    // or beat a random draw, so 60 is played on draws 0 to 60; 99 means no card.
    if (bestScore > 10.0 && Rule_HasStatusEffect(p, 1004))
        return best;
    if (bestScore > 15.0)
        return bestScore >= double(std::rand() % 100) ? best : 99;
    return 99;
}
