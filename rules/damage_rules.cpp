/*
 * Turns a raw hit into its final effect along two separate paths. Rule_DamagePlayer takes hit
 * points from a player record at once and then handles knock-out, reflection and healing of the
 * attacker. Rule_AdjustBattleDamage only works out the number for a battle side and returns it,
 * though on the way it uses up shields and statuses and moves stars and chips. Both share the
 * damage cut and feed the achievement counters in g_DamageCounters.
 */
#include "rules/damage_rules.h"

#include <algorithm>
#include <cstdlib>

#include "match/presentation/match_pickup_view.h"
#include "match/presentation/match_popup_view.h"
#include "match/state/battle_state.h"
#include "match/state/coop_boss_controller.h"
#include "match/state/match_achievements.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/unit_motions.h"
#include "online/steam/steam_services.h"
#include "rules/knock_out_hooks.h"
#include "rules/status_effects.h"
#include "shell/base/display_state.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"

SDamageCounters g_DamageCounters;

namespace {

constexpr int32_t kNoDamage = 146;
constexpr int32_t kDamageCut = 2528;
constexpr int32_t kDamageCutSpent = 2544;
constexpr int32_t kAbsorb = 2651;
constexpr int32_t kReflect = 2541;
constexpr int32_t kBloodlust = 1051;
constexpr int kShieldSound = 38;

bool IsLocalHuman(int player)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    return p && p->controllerKind == kControllerLocalHuman;
}

// The cut of 2528: (n - 1) / 3 + 1, paid in as many stacks; 2544 for 6 turns once it is gone.
// True when the cut ran out.
bool ApplyDamageCut(int player, int32_t& n, bool quiet)
{
    // This is a third rounded up: 7 becomes 3. Callers must pass n above 0, since 0 would turn
    // into 1.
    n = (n - 1) / 3 + 1;
    if (!quiet)
        Snd_PlayEffect(kShieldSound);
    Rule_ConsumeStatusStacks(player, kDamageCut, n);
    if (Rule_HasStatusEffect(player, kDamageCut))
        return false;
    Rule_ApplyStatusEffect(Rule_MakeStatusEffect(kDamageCutSpent, 6, player, -1, 1), player, false, 999);
    return true;
}

void PlayMotion(int player, int32_t kind)
{
    Match_SetPlayerMotion(player, kind, -1, 1.0f, 1.0f, 1.0f, 1.0f);
}

} // namespace

// Returns the hit points really lost: 5 against a target with 3 left gives 3. bypassModifiers
// skips the target's protective statuses and the attacker's card healing, but not reflection.
int32_t Rule_DamagePlayer(int attacker, int target, int32_t amount, bool bypassModifiers, bool showPopup,
                          bool playMotion, bool playVoice, bool quiet)
{
    CInGamePlayer* t = Match_GetPlayer(target);
    if (!t || t->hp <= 0)
        return 0;
    int32_t n = amount;
    if (!bypassModifiers) {
        // At most one protection applies, in this order, so a target without damage does not spend
        // its cut or its absorption.
        if (Rule_HasStatusEffect(target, kNoDamage)) {
            if (n >= t->hp && t->controllerKind == kControllerLocalHuman && t->unitId == 20022)
                Net_UnlockAchievement(109);
            n = 0;
        } else if (Rule_HasStatusEffect(target, kDamageCut) && n > 0) {
            ApplyDamageCut(target, n, quiet);
        } else if (const int32_t s = Rule_SumStatusStacks(target, kAbsorb); s > 0) {
            Snd_PlayEffect(kShieldSound);
            // The whole status goes even when the hit is smaller: 2 against 5 stacks leaves n at
            // -3, which the clamp below turns into 0.
            n -= s;
            Rule_RemoveStatusEffect(target, kAbsorb);
        }
    }
    const int32_t dealt = std::clamp(n, 0, t->hp);
    t->hp -= dealt;

    if (showPopup) {
        SVector3 pos = Board_Vector(0.0f, 0.0f, 0.0f);
        Match_ComputePlayerUnitPos(target, pos);
        Match_PopupView().AddPopup(1, dealt, target, Board_Vector(pos.x, pos.y, pos.z), 1, 200, false);
    }
    if (dealt > 0) {
        // A boss that hurts one of the players outside a battle loses the ball's spotless-victory
        // achievement.
        if (g_GameMode == GameModeCoopBoss && Match_IsValidPlayerIndex(attacker) &&
            Match_IsCoopBoss(g_Players[size_t(attacker)]) && !Match_IsCoopBoss(*t))
            g_CoopBossController.bossHurtOutsideBattle = 1;
        if (t->hp == 0) {
            if (playMotion)
                PlayMotion(target, 2);
            if (target == g_LocalPlayer)
                g_MatchAchievements.unit20022CleanBattles = -1;
            if (t->unitId == 30003 && Match_IsValidPlayerIndex(attacker)) {
                Match_AddStars(attacker, 25, 2, -1, false, false);
                Match_AddPlayerWins(g_Players[size_t(attacker)], 3, false);
            }
            Rule_KnockOutPlayer(target, 0);
        } else {
            if (playMotion)
                PlayMotion(target, dealt > 2 ? 16 : 5);
            if (playVoice)
                Snd_PlayCharacterVoice(t->unitId, 8, t->controllerKind, target, -1, nullptr, -1.0f, false);
        }
        // The target's record may have moved (a knock-out can end the turn); look it up again.
        if (attacker >= 0 && attacker != target && Rule_HasStatusEffect(target, kReflect)) {
            // Passing -1 as attacker keeps the reflected hit from being reflected again when both
            // sides have the status. It carries the damage dealt, not the amount first asked for.
            Rule_DamagePlayer(-1, attacker, dealt, bypassModifiers, showPopup, true, true, false);
            Snd_PlayEffect(kShieldSound);
        }
        if (Match_IsValidPlayerIndex(attacker) && !bypassModifiers && attacker != target) {
            const CInGamePlayer& a = g_Players[size_t(attacker)];
            const int u = Match_CountCardInHand(a, kBloodlust);
            if (a.unitId != 20030 && u > 0) {
                // Each copy of the card in hand heals the full damage again: 3 dealt with two
                // copies heals 6.
                const int healed = Match_HealPlayer(attacker, dealt * u, false, showPopup, false);
                if (IsLocalHuman(attacker)) {
                    g_DamageCounters.card1051Healing += healed;
                    if (g_DamageCounters.card1051Healing >= 10)
                        Net_UnlockAchievement(169);
                }
            }
        }
        if (g_GameMode == GameModeCoopBoss && g_CoopBossController.bossType == 1 &&
            Match_IsValidPlayerIndex(attacker) && !Match_IsCoopBoss(g_Players[size_t(attacker)]) &&
            Match_IsValidPlayerIndex(target) && Match_IsCoopBoss(g_Players[size_t(target)]))
            g_DamageCounters.coopBossHurt = 1;
    } else if (Rule_HasStatusEffect(target, kNoDamage) && !quiet) {
        Snd_PlayEffect(kShieldSound);
    }
    return dealt;
}

// Side k takes the hit as c, and o is the side dealing it. The steps depend on their order, since
// each one works on the number left by the one before.
int32_t Rule_AdjustBattleDamage(int k, bool defended, int32_t hits)
{
    if (k < 0 || k > 1)
        return 0;
    SBattleCombatant& c = g_BattleCombatants[k];
    SBattleCombatant& o = g_BattleCombatants[1 - k];
    int32_t n = hits * c.damageFactor;
    if (c.damageCharge >= 0) {
        // The charge soaks up to 2 points. From charge 0 with the last check at 0, a hit of 3
        // raises it to 2 and leaves 3 + 0 - 2 = 1. A negative charge switches this off.
        c.damageCharge = int16_t(std::min(c.damageCharge + n, 2));
        n = n + c.chargeAtLastCheck - c.damageCharge;
    }
    n += c.flatDamageBonus;
    if (c.damageShield > 0) {
        n -= c.damageShield;
        // The shield is spent by one hit, however small. n may fall below zero here, so the later
        // steps guard against that.
        c.damageShield = 0;
        Snd_PlayEffect(kShieldSound);
    }
    const bool isPlayer = Rule_IsPlayerParticipant(c.participant);
    if (isPlayer && n > 0 && Rule_HasStatusEffect(c.participant, kDamageCut)) {
        if (ApplyDamageCut(c.participant, n, false)) {
            c.defence -= 2;
            c.evasion -= 2;
        }
    }
    if (c.unitId == 20022 && defended)
        n = std::min(n, 2);
    // Stands before the theft steps, so a protected player loses neither stars nor chips.
    if (isPlayer && Rule_HasStatusEffect(c.participant, kNoDamage))
        n = 0;

    if (c.starStealFactor > 0) {
        int32_t taken = 0;
        // Damage turns into stars: 3 points with a factor of 10 ask for 30, limited by what the
        // side owns.
        const int32_t want = std::max(0, n) * c.starStealFactor;
        if (isPlayer) {
            taken = Match_RemoveStars(c.participant, want, c.participant < 4);
        } else if (SFieldNpc* npc = Rule_GetParticipantNpc(c.participant)) {
            taken = std::min(want, std::max(0, npc->stars));
            npc->stars -= taken;
        }
        int receiver = o.participant;
        // Stars won by unit 30003 go to the first record from index 4 on that has unit 10028;
        // without one they stay with 30003.
        if (o.unitId == 30003 && g_Players.size() > 4) {
            for (size_t i = 4; i < g_Players.size(); ++i)
                if (g_Players[i].unitId == 10028) {
                    receiver = int(i);
                    break;
                }
        }
        if (taken > 0) {
            if (Rule_IsPlayerParticipant(receiver))
                Match_AddStars(receiver, taken, 4, k, false, false);
            else if (SFieldNpc* npc = Rule_GetParticipantNpc(receiver))
                npc->stars = std::min(kCounterCap, npc->stars + taken);
        }
        if (IsLocalHuman(o.participant)) {
            g_DamageCounters.battleStarsStolen += taken;
            if (g_DamageCounters.battleStarsStolen >= 50)
                Net_UnlockAchievement(111);
        }
        // Stolen stars replace the damage, and with n at 0 the chip theft below takes nothing
        // either.
        n = 0;
    }
    if (c.chipTheft) {
        int32_t carried = 0;
        CInGamePlayer* cp = Rule_GetParticipantPlayer(c.participant);
        SFieldNpc* cn = Rule_GetParticipantNpc(c.participant);
        carried = cp ? cp->chipsCarried : cn ? cn->chips : 0;
        // Each point of damage takes 200 chips at most: 2 points against 300 carried chips take
        // 300. Unlike star theft, this leaves the damage in place.
        const int32_t stolen = std::clamp(std::max(0, n) * 200, 0, std::max(0, carried));
        if (cp)
            cp->chipsCarried -= stolen;
        else if (cn)
            cn->chips -= stolen;
        if (CInGamePlayer* op = Rule_GetParticipantPlayer(o.participant))
            op->chipsCarried = std::min(kCounterCap, op->chipsCarried + stolen);
        if (stolen > 0) {
            // Side 0 gets its pickups 250 to the left of the screen's centre, side 1 250 to the
            // right.
            const float x = float(g_ResolutionWidth) / 2.0f + 500.0f * float(k) - 250.0f;
            const float y = float(g_ResolutionHeight) / 2.0f;
            const int owner = Rule_IsPlayerParticipant(o.participant) ? o.participant : -1;
            for (int32_t i = 0; i < stolen / 10 + 1; ++i)
                Match_SpawnPickup(300, owner, x, y, 1 + std::rand() % 6);
        }
    }
    // A shield or a negative bonus can leave n below zero, which must not reach the caller as
    // healing.
    return std::max(n, 0);
}
