/*
 * Picks the reply of a computer-controlled defender by reading the live battle record of its side
 * and of the opponent. Permissions settle the matter first, then estimates for a unit taking
 * revenge or a shielded unit in co-op. Otherwise the gap between attack total and evasion is held
 * against what the dice can reach, and a random number decides the middle range.
 */
#include "rules/cpu_defend_or_evade.h"

#include "engine/random.h"
#include "match/state/battle_state.h"
#include "match/state/player_queries.h"
#include "rules/cpu_battle_model.h"

namespace {

constexpr int kDefend = 0;
constexpr int kEvade = 1;

} // namespace

int Rule_CpuChooseDefendOrEvade(int32_t a, int side)
{
    if (side < 0 || side > 1)
        return kDefend;
    const SBattleCombatant& self = g_Battle.combatants[side];
    const SBattleCombatant& other = g_Battle.combatants[1 - side];
    if (!self.mayEvade)
        return kDefend;
    if (!self.mayDefend)
        return kEvade;
    const int32_t n = g_Battle.diceCount[side];
    // Estimates on copies with their own hit points: the live sides stay as they are.
    const SBattleCombatant d = Rule_CpuEstimateCopy(self);
    const SBattleCombatant attacker = Rule_CpuEstimateCopy(other);
    const bool isPlayer = Rule_IsPlayerParticipant(self.participant);
    if (isPlayer && self.revenge == 1) {
        const int32_t dice = Rule_CpuAttackDiceCount(attacker);
        const int32_t bonus = Rule_CpuCardBonusGuess(self.participant, attacker);
        const double defend = Rule_CpuDefendSurvival(d, attacker, bonus, dice);
        const double evade = Rule_CpuEvadeSurvival(d, attacker, bonus, dice);
        return evade <= defend ? kEvade : kDefend;
    }
    if (Match_IsCoopMode() && self.damageShield > 0) {
        const int32_t dice = Rule_CpuAttackDiceCount(attacker);
        const int32_t bonus = Rule_CpuCardBonusGuess(self.participant, attacker);
        // Each shield point lowers the estimate needed to defend by 10: one point asks for 50, two
        // for 40. Below that the ordinary rules decide.
        if (Rule_CpuDefendSurvival(d, attacker, bonus, dice) >= (6 - self.damageShield) * 10)
            return kDefend;
    }
    const int32_t h = Rule_GetCombatantHp(self);
    const int32_t e = self.evasion;
    if (h == 1 || a == 1)
        return kEvade;
    const int32_t gap = a - e;
    if (gap <= 0)
        return kEvade;
    const int32_t f = g_Battle.forcedFace[side];
    if (f > 0)
        return f * n > gap ? kEvade : kDefend;
    // Evading needs more than the gap, so one die against a gap of 6 can at best tie.
    if (gap >= 6 * n)
        return kDefend;
    if (e + 3 * n > a)
        return kEvade;
    const int k = Eng_RandomInt(0, 4);
    // An attack that would knock the unit out makes evading less likely.
    const int32_t x = h > a ? gap : gap + 2;
    // With two dice and a gap of 6, a hit the unit would outlive needs k of 3 to evade; a lethal
    // one makes x 8 and needs 4.
    return x <= k * n ? kEvade : kDefend;
}
